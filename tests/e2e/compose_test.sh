#!/usr/bin/env bash
# Clicks Й, the space key and Я on screen and reads the title back from the X server.
source "${TIPOR3_E2E_LIB:-$(dirname "$0")/lib.sh}"

start_xvfb
start_program

expect_title "$MAIN_WINDOW" "tIPOR 3.0 BY MIRNEL"
pass "starts with the built-in caption"

click_twips $KEY_1_1    # Й
expect_title "$MAIN_WINDOW" "q"
click_twips $KEY_4_3    # space
click_twips $KEY_3_1    # Я
expect_title "$MAIN_WINDOW" "q  z"
pass "keys grow the keystroke text in the title"

click_twips $CLEAN_BUTTON    # CLEAN
expect_title "$MAIN_WINDOW" ""
pass "CLEAN empties the title"

close_window "$MAIN_WINDOW"
expect_program_exit
pass "closing the main window ends the program"
