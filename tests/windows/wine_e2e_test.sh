#!/usr/bin/env bash
# wine_e2e_test.sh FOLDER: the Windows program in FOLDER (the archive's
# Tipor3 folder), under Wine on an X server with a window manager, driven
# from outside as a user would: the main window, keys, CLEAN, both panels,
# the colour chooser, the usage-help window, About, one close; the key faces
# with font.ttf beside the program and without; and nothing kept afterwards.
folder=${1:?usage: $0 FOLDER}
source "${TIPOR3_E2E_LIB:?}" "$folder/Tipor3.exe"
WINE_RUN=${WINE_RUN:?}

start_xvfb
# How the Linux build shows the key Й, for comparison.
if [ -n "${TIPOR3_LINUX_PROGRAM:-}" ]; then
    PROGRAM=$TIPOR3_LINUX_PROGRAM
    start_program
    key_image "$WORK/key-on-linux.png"
    close_window "$MAIN_WINDOW"
    expect_program_exit
    PROGRAM=$folder/Tipor3.exe
fi
# A Wine prefix of this test's own, made before the program starts.
RUN_UNDER="$WINE_RUN $WORK/wine"
$WINE_RUN "$WORK/wine" cmd /c exit || fail "Wine does not start"
touch "$WORK/before-the-runs"

# probe TITLE: what Windows holds of the window titled TITLE (window_probe).
probe() { $WINE_RUN "$WORK/wine" "${WINDOW_PROBE:?}" "$1"; }
# field NAME LINE: one field of a probe's line.
field() { sed -n "s/.* $1=\([^ ]*\).*/\1/p; s/^$1=\([^ ]*\).*/\1/p" <<<"$2" | head -n1; }
# centred_by_windows TITLE: whether the window, with the frame Windows gives
# it, lies centred in the work area of its monitor, to a pixel.
centred_by_windows() {
    local line wx wy ww wh ax ay aw ah
    line=$(probe "$1") || return 1
    IFS=, read -r wx wy ww wh <<<"$(field window "$line")"
    IFS=, read -r ax ay aw ah <<<"$(field work "$line")"
    local dx=$(((wx - ax) - (ax + aw - wx - ww))) dy=$(((wy - ay) - (ay + ah - wy - wh)))
    ((dx >= -1 && dx <= 1 && dy >= -1 && dy <= 1))
}

start_program
expect_title "$MAIN_WINDOW" "tIPOR 3.0 BY MIRNEL"
# The program centres its window with the frame Windows gives it; under Wine
# the X window manager draws a frame of its own over it, whose size differs.
poll 50 centred_by_windows "tIPOR 3.0 BY MIRNEL" \
    || fail "the main window is not centred with the frame Windows gives it: $(probe "tIPOR 3.0 BY MIRNEL")"
pass "the main window is titled tIPOR 3.0 BY MIRNEL and centred"

# has_styles TITLE STYLE...: whether Windows gives the window titled TITLE
# every STYLE; lacks_styles, none of them.
declare -A style_bit=([THICKFRAME]=0x00040000 [MINIMIZEBOX]=0x00020000 [MAXIMIZEBOX]=0x00010000 [SYSMENU]=0x00080000)
window_style() { field style "$(probe "$1")"; }
has_styles() {
    local title=$1 style
    style=$(window_style "$title")
    shift
    for name in "$@"; do (((style & style_bit[$name]) != 0)) || return 1; done
}
lacks_styles() {
    local title=$1 style
    style=$(window_style "$title")
    shift
    for name in "$@"; do (((style & style_bit[$name]) == 0)) || return 1; done
}
has_styles "tIPOR 3.0 BY MIRNEL" MINIMIZEBOX SYSMENU && lacks_styles "tIPOR 3.0 BY MIRNEL" THICKFRAME MAXIMIZEBOX \
    || fail "the main window's frame is not fixed with a minimise box only: style $(window_style "tIPOR 3.0 BY MIRNEL")"
pass "the main window has a fixed frame with a minimise box, no resize border and no maximise box"

compose
click_twips $CLEAN_BUTTON    # CLEAN
expect_title "$MAIN_WINDOW" ""
pass "keys compose and re-title the window, and CLEAN empties the title"

background() { pixel "$MAIN_WINDOW" 4 $(($(client_top) + 50)); }
before=$(background)
click_twips $COLOUR_BUTTON    # COLOR
expect_panel_over_keys "COLOR"
colour_dialog_answer '^Color$' Escape
[ "$(background)" = "$before" ] || fail "cancelling the colour dialog turned the background $(background) from $before"
# OK takes the colour the chooser starts from: black, before the first choice.
colour_dialog_answer '^Color$' Return
expect_pixel "$MAIN_WINDOW" 4 $(($(client_top) + 50)) "#000000" "the background after OK"
click_twips $CLOSE_COLOUR_BUTTON    # ЗАКРЫТЬ
expect_keys_uncovered "ЗАКРЫТЬ"
pass "COLOR opens the colour panel, the colour dialog's cancel changes nothing and its OK sets the colour, ЗАКРЫТЬ closes it"

open_help_item 0   # What a...?
expect_panel_over_keys "What a...?"
click_twips $FONT_TEST_BUTTON
expect_keys_uncovered "the font-help panel's button"
pass "What a...? opens the font-help panel and its button closes it"

open_help_item 1   # Proga
help=$(wait_for_titled '^HELP!!!$') || fail "Proga shows no window titled HELP!!!"
has_styles "HELP!!!" THICKFRAME MINIMIZEBOX MAXIMIZEBOX SYSMENU \
    || fail "the usage-help window is not sizable with every box: style $(window_style "HELP!!!")"
# Its first place is where the window system puts new windows, not the
# middle of the screen, which the toolkit would choose, over the keys.
centred_by_windows "HELP!!!" && fail "the usage-help window opened in the middle of the screen: $(probe "HELP!!!")"
click_in "$help" $USAGE_HELP_OK_BUTTON   # OK
expect_untitled '^HELP!!!$'
open_help_item 1
[ "$(wait_for_titled '^HELP!!!$')" = "$help" ] || fail "the second Proga did not show the same window"
click_in "$help" $USAGE_HELP_OK_BUTTON
expect_untitled '^HELP!!!$'
pass "Proga shows HELP!!! where new windows open, sizable with every box; OK hides it and Proga shows it again"

open_help_item 2   # About
about=$(wait_for_titled '^About Tipor3$') || fail "About shows no window titled About Tipor3"
has_styles "About Tipor3" SYSMENU && lacks_styles "About Tipor3" THICKFRAME MINIMIZEBOX MAXIMIZEBOX \
    || fail "the About dialog's frame is not a fixed one with a close box only: style $(window_style "About Tipor3")"
poll 50 eval 'xprop -id "$about" _NET_WM_STATE | grep -q _NET_WM_STATE_SKIP_TASKBAR' \
    || fail "the About dialog has a taskbar entry: $(xprop -id "$about" _NET_WM_STATE)"
# The window manager offers minimise on it all the same; with no taskbar
# entry to bring it back, About does.
xdotool windowminimize "$about"
poll 50 eval 'xprop -id "$about" WM_STATE | grep -q "window state: Iconic"' || fail "openbox did not minimise About"
open_help_item 2   # About
about=$(wait_for_titled '^About Tipor3$') || fail "About did not bring the minimised dialog back"
[ "$(titled_windows '^About Tipor3$' --all | wc -l)" -eq 1 ] || fail "About made a second dialog"
click_in "$about" $ABOUT_OK_BUTTON   # OK
expect_untitled '^About Tipor3$'
[ -z "$(titled_windows '^About Tipor3$' --all)" ] || fail "OK left the About dialog behind"
pass "About opens with a fixed frame and a close box only, without a taskbar entry; minimised, About brings it back, and OK destroys it"

key_image "$WORK/key-with-font.png"
close_window "$MAIN_WINDOW"
expect_program_exit
pass "one close ends the program"

# Without font.ttf beside it the keys show the Windows-1252 letters of the codes.
mkdir -p "$WORK/alone"
cp -r "$folder"/. "$WORK/alone/"
rm "$WORK/alone/font.ttf"
PROGRAM=$WORK/alone/Tipor3.exe
start_program
key_image "$WORK/key-without-font.png"
same_image "$WORK/key-with-font.png" "$WORK/key-without-font.png" && fail "Й looks the same without font.ttf"
if [ -n "${TIPOR3_LINUX_PROGRAM:-}" ]; then
    why=$(looks_alike "$WORK/key-with-font.png" "$WORK/key-on-linux.png") || fail "Й under Wine does not look as on Linux: $why"
fi
pass "the key faces read as Cyrillic with font.ttf beside the program, and otherwise not"

# Copied into the Fonts folder, as the help text says, the font is taken
# while the program runs: no restart.
cp "$folder/font.ttf" "$WORK/wine/drive_c/windows/Fonts/font.ttf"
key_shows_font() { key_image "$WORK/key-now.png"; same_image "$WORK/key-now.png" "$WORK/key-with-font.png"; }
poll 100 key_shows_font || fail "Й did not turn Cyrillic once font.ttf was in the Fonts folder"
close_window "$MAIN_WINDOW"
expect_program_exit
rm "$WORK/wine/drive_c/windows/Fonts/font.ttf"
pass "font.ttf copied into the Fonts folder is taken without a restart"

# Nothing kept: neither the registry nor the user's folders hold anything of the runs.
WINEPREFIX=$WORK/wine wineserver -w
grep -il 'tipor3\|qtproject' "$WORK"/wine/*.reg && fail "the registry holds: $(grep -i 'tipor3\|qtproject' "$WORK"/wine/*.reg)"
written=$(find "$WORK/wine/drive_c/users" -type f -newer "$WORK/before-the-runs")
[ -z "$written" ] || fail "the runs wrote: $written"
pass "nothing of Tipor3 or the toolkit is in the registry or the user's folders"
