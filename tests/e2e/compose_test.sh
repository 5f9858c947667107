#!/usr/bin/env bash
# Clicks Й, the space key and Я on screen and reads the title back from the
# X server; the pointer that clicks shows the desktop's arrow.
source "${TIPOR3_E2E_LIB:-$(dirname "$0")/lib.sh}"

start_xvfb
start_program

expect_title "$MAIN_WINDOW" "tIPOR 3.0 BY MIRNEL"
pass "starts with the built-in caption"

# Once the window is up, only the toolkit's own threads run beside the main
# one: each of those is named, where a thread of the program's would carry
# the program's name.
own=$(grep -lx tipor3 /proc/"$APP_PID"/task/*/comm | wc -l)
[ "$own" -eq 1 ] || fail "$own threads named tipor3 run once the window is up: $(cat /proc/"$APP_PID"/task/*/comm | tr '\n' ' ')"
pass "no thread of the program's own runs beside the main thread"

# On a bare X server the root window shows the server's own shape, which
# has no name: only the window's cursor, from the cursor theme, has one.
xdotool mousemove --window "$MAIN_WINDOW" 320 20
poll 20 cursor_is left_ptr || fail "the pointer over the main window is [$(cursor_name)], not the theme's left_ptr"
pass "the pointer over the window is the cursor theme's arrow"

click_twips $KEY_1_1    # Й
expect_title "$MAIN_WINDOW" "q"
click_twips $KEY_4_3    # space
click_twips $KEY_3_1    # Я
expect_title "$MAIN_WINDOW" "q  z"
pass "keys grow the keystroke text in the title"

click_twips $CLEAN_BUTTON    # CLEAN
expect_title "$MAIN_WINDOW" ""
pass "CLEAN empties the title"

# The menus from the keyboard, in the window the user is in: F10 opens the
# first menu, Escape closes it and then leaves the menu bar; Alt pressed and
# released alone selects the menu bar, where Down opens the menu.
click_twips $KEY_1_1    # Й, which keeps the focus
expect_title "$MAIN_WINDOW" "q"
wait_for_no_menu
xdotool key F10
poll 50 menu_is_open || fail "F10 opened no menu: $(program_state)"
xdotool key Escape
poll 50 no_menu_is_open || fail "Escape left the menu open: $(menu_windows)"
xdotool key Escape
xdotool key Alt_L
xdotool key Down
poll 50 menu_is_open || fail "Alt alone and then Down opened no menu: $(program_state)"
xdotool key Escape
poll 50 no_menu_is_open || fail "Escape left the menu open: $(menu_windows)"
xdotool key Escape
# Out of the menu bar, the keyboard is the keys' again: Space presses the
# focused key, Й.
xdotool key space
expect_title "$MAIN_WINDOW" "qq"
pass "F10 opens the first menu, Alt alone selects the menu bar and Down opens it, Escape leaves them"

close_window "$MAIN_WINDOW"
expect_program_exit
pass "closing the main window ends the program"
