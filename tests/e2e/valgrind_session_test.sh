#!/usr/bin/env bash
# A scripted session under valgrind's memcheck: composing, clearing, every
# panel and window, closing, under a window manager as users run it (on a
# bare server nothing hands the focus back when a window closes).  Any
# error outside the system libraries named in the suppression file fails it.
source "${TIPOR3_E2E_LIB:-$(dirname "$0")/lib.sh}"
suppressions=$(cd "$(dirname "$TIPOR3_E2E_LIB")/../support" && pwd)/valgrind.supp

SLOW=6
RUN_UNDER="valgrind --tool=memcheck --error-exitcode=99 --leak-check=no --track-origins=yes \
    --suppressions=$suppressions --gen-suppressions=all --log-file=$WORK/valgrind.log"
start_xvfb
# GLib's dispatcher and a session bus only add noise of their own.
start_program QT_NO_GLIB=1 DBUS_SESSION_BUS_ADDRESS=unix:path=/nonexistent
expect_title "$MAIN_WINDOW" "tIPOR 3.0 BY MIRNEL"

compose
pass "composed"
click_twips $CLEAN_BUTTON    # CLEAN
expect_title "$MAIN_WINDOW" ""
expect_keys_uncovered "at start"
click_twips $COLOUR_BUTTON    # COLOR
expect_panel_over_keys "COLOR"
colour_dialog_answer '^Select Color$' Escape
click_twips $CLOSE_COLOUR_BUTTON    # ЗАКРЫТЬ
expect_keys_uncovered "ЗАКРЫТЬ"
pass "colour panel and colour dialog"
open_help_item 0                # What a...?
expect_panel_over_keys "What a...?"
click_twips $FONT_TEST_BUTTON    # the panel's own button
expect_keys_uncovered "the font-help panel's button"
pass "font-help panel"
open_help_item 1                # Proga
help=$(wait_for_titled '^HELP!!!$') || fail "no usage-help window"
click_in "$help" $USAGE_HELP_OK_BUTTON
expect_untitled '^HELP!!!$'
pass "usage-help window"
open_help_item 2                # About
about=$(wait_for_titled '^About Tipor3$') || fail "no About dialog"
click_in "$about" $ABOUT_OK_BUTTON
expect_untitled '^About Tipor3$'
pass "About dialog"
open_help_item 1
wait_for_titled '^HELP!!!$' >/dev/null || fail "no usage-help window the second time"
close_window "$MAIN_WINDOW"

status=0
poll 600 program_ended || fail "the program did not end under valgrind"
wait "$APP_PID" || status=$?
APP_PID=
[ "$status" -eq 0 ] || fail "valgrind reports errors (status $status):
$(grep -v '^==[0-9]*== *$' "$WORK/valgrind.log" | head -120)"
grep -q "ERROR SUMMARY: 0 errors" "$WORK/valgrind.log" || fail "no clean error summary: $(tail -5 "$WORK/valgrind.log")"
pass "memcheck finds no error in a whole session"
