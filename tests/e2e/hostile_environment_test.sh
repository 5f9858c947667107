#!/usr/bin/env bash
# What a user's odd machine may do to the program: no display, a platform the
# toolkit lacks, a broken font file, a home folder that is missing or
# read-only, an unusual locale, little address space, no threads to spare,
# a pipe in the folder it is started from.
source "${TIPOR3_E2E_LIB:-$(dirname "$0")/lib.sh}"

# No display: one line naming the problem, and a failure status.  The
# display named is one no server runs on here: the first from :97 on that
# has no server's socket or lock (Xvfb -displayfd counts up from :0).
absent=97
while [ -e "/tmp/.X11-unix/X$absent" ] || [ -e "/tmp/.X$absent-lock" ]; do absent=$((absent + 1)); done
for display in "" ":$absent"; do
    status=0
    env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM DISPLAY="$display" "$PROGRAM" >"$WORK/out" 2>"$WORK/err" || status=$?
    [ "$status" -ne 0 ] || fail "with DISPLAY=[$display] the program exited with success"
    [ "$status" -lt 128 ] || fail "with DISPLAY=[$display] the program died of signal $((status - 128))"
    [ "$(wc -l <"$WORK/err")" -eq 1 ] || fail "with DISPLAY=[$display] it said: $(cat "$WORK/err")"
    grep -qi "display" "$WORK/err" || fail "with DISPLAY=[$display] it did not name the display: $(cat "$WORK/err")"
    [ -s "$WORK/out" ] && fail "with DISPLAY=[$display] it wrote to standard output"
done
pass "without a display it says so in one line and fails"

start_xvfb

# Every other problem is the toolkit's to tell, in its own words.
status=0
env -u WAYLAND_DISPLAY QT_QPA_PLATFORM=nosuch "$PROGRAM" >"$WORK/out" 2>"$WORK/err" || status=$?
[ "$status" -ne 0 ] || fail "with an unknown platform the program exited with success"
grep -q 'Could not find the Qt platform plugin "nosuch"' "$WORK/err" || fail "the toolkit's message was not passed on: $(cat "$WORK/err")"
grep -q "cannot open" "$WORK/err" && fail "an unknown platform was reported as a display that cannot be opened"
pass "the toolkit's own message about an unknown platform reaches the user unchanged"

# How the program looks and behaves at home, for comparison.
reference_images

# A corrupt or truncated font.ttf where the program looks for it is passed over.
alone=$(program_alone)
key_image_without_font=
for damage in truncated garbage damaged glyphs loca cmap; do
    case $damage in
        glyphs | loca | cmap) cp "$DAMAGED_FONTS/$damage.ttf" "$WORK/alone/font.ttf" ;;
        truncated) head -c 3000 "$(dirname "$PROGRAM")/font.ttf" >"$WORK/alone/font.ttf" ;;
        garbage) head -c 45000 /dev/urandom >"$WORK/alone/font.ttf" ;;
        damaged)
            # 4,000 bytes in the middle, the table directory left intact.
            cp "$(dirname "$PROGRAM")/font.ttf" "$WORK/alone/font.ttf"
            size=$(stat -c %s "$WORK/alone/font.ttf")
            head -c 4000 /dev/urandom | dd of="$WORK/alone/font.ttf" bs=1 seek=$((size / 2)) conv=notrunc status=none
            ;;
    esac
    PROGRAM_SAVED=$PROGRAM
    PROGRAM=$alone
    start_program
    compose
    key_image "$WORK/key-$damage.png"
    same_image "$WORK/key-$damage.png" "$WORK/key-with-font.png" && fail "a $damage font file drew like the display font"
    [ -z "$key_image_without_font" ] || same_image "$WORK/key-$damage.png" "$key_image_without_font" \
        || fail "a $damage font file did not leave the fallback font in use"
    key_image_without_font=$WORK/key-$damage.png
    close_window "$MAIN_WINDOW"
    expect_program_exit
    PROGRAM=$PROGRAM_SAVED
done
pass "a truncated, garbage or damaged font.ttf, also one damaged behind matching checksums, is ignored whole" \
    "and the program works with the fallback"

# A damaged copy installed for the user is passed over for the one beside the program.
for damage in glyphs loca cmap; do
    mkdir -p "$WORK/home/.local/share/fonts"
    cp "$DAMAGED_FONTS/$damage.ttf" "$WORK/home/.local/share/fonts/zanesennyj.ttf"
    start_program
    compose
    key_image "$WORK/key-installed-$damage.png"
    same_image "$WORK/key-installed-$damage.png" "$WORK/key-with-font.png" \
        || fail "with a copy damaged in its $damage installed, the key is not drawn in the display font beside the program"
    close_window "$MAIN_WINDOW"
    expect_program_exit
    rm -f "$WORK/home/.local/share/fonts/zanesennyj.ttf"
done
pass "a damaged copy of the display font installed for the user is passed over for the copy beside the program"

# A home folder that does not exist, one that is empty and ones that cannot be
# written: read-only, and (since root writes anywhere) a plain file.
mkdir -p "$WORK/empty-home" "$WORK/locked-home"
chmod 555 "$WORK/locked-home"
: >"$WORK/home-is-a-file"
for home in "$WORK/no-such-home" "$WORK/empty-home" "$WORK/locked-home" "$WORK/home-is-a-file" ""; do
    mkdir -p "$WORK/home"
    env HOME="$home" XDG_RUNTIME_DIR="$WORK" "$PROGRAM" >"$WORK/program.log" 2>&1 &
    APP_PID=$!
    MAIN_WINDOW=$(wait_for_window --class tipor3) || fail "with HOME=[$home] no window: $(cat "$WORK/program.log")"
    wait_for_paint "$MAIN_WINDOW" 20 9
    compose
    close_window "$MAIN_WINDOW"
    expect_program_exit
done
pass "a missing, empty, read-only or unset home folder changes nothing"

# Unusual locales change none of the texts.
for locale in C ru_RU.KOI8-R POSIX; do
    start_program LANG="$locale" LC_ALL="$locale"
    compose
    key_image "$WORK/key-$locale.png"
    text_image "$WORK/text-$locale.png"
    same_image "$WORK/key-$locale.png" "$WORK/key-with-font.png" || fail "under $locale the key looks different"
    same_image "$WORK/text-$locale.png" "$WORK/text-with-font.png" || fail "under $locale the composed text looks different"
    close_window "$MAIN_WINDOW"
    expect_program_exit
done
pass "LANG=C, KOI8-R and POSIX leave the glyph text, keystroke text and title as they are"

# starts_and_works [ENV=VALUE ...]: the program starts, composes and ends as
# at home.  RUN_UNDER holds the limit it runs under.
starts_and_works() {
    start_program "$@"
    compose
    close_window "$MAIN_WINDOW"
    expect_program_exit
}

# works_throughout [ENV=VALUE ...]: as starts_and_works, through both panels
# and both secondary windows, each drawn.
works_throughout() {
    start_program "$@"
    compose
    click_twips $COLOUR_BUTTON
    expect_panel_over_keys "COLOR"
    click_twips $CLOSE_COLOUR_BUTTON
    expect_keys_uncovered "ЗАКРЫТЬ"
    open_help_item 0  # What a...?
    expect_panel_over_keys "What a...?"
    click_twips $FONT_TEST_BUTTON
    expect_keys_uncovered "the font-help panel's button"
    open_help_item 1  # Proga
    local help
    help=$(wait_for_titled '^HELP!!!$') || fail "Proga showed no usage-help window"
    click_in "$help" $USAGE_HELP_OK_BUTTON
    poll 50 is_gone "$help" || fail "the usage-help window's OK did not put it away"
    open_help_item 2  # About
    local about
    about=$(wait_for_titled '^About Tipor3$') || fail "About showed no dialog"
    click_in "$about" $ABOUT_OK_BUTTON
    poll 50 is_gone "$about" || fail "About's OK did not close it"
    close_window "$MAIN_WINDOW"
    expect_program_exit
}

# A limit on the address space that the least Qt program of the same window
# starts under.
if [ -n "${TIPOR3_SANITIZED:-}" ]; then
    echo "skip: a program built with the sanitizers reserves terabytes of address space for their shadow"
else
    RUN_UNDER="prlimit --as=$((125 * 1024 * 1024))" starts_and_works
    pass "under an address-space limit of 125 MiB the program starts and works"
    # Where the toolkit cannot start, one line says so, never a signal.
    for mib in 100 102; do
        status=0
        prlimit --as=$((mib * 1024 * 1024)) "$PROGRAM" >"$WORK/out" 2>"$WORK/err" || status=$?
        [ "$status" -ne 0 ] || fail "under $mib MiB of address space the program exited with success"
        [ "$status" -lt 128 ] || fail "under $mib MiB of address space the program died of signal $((status - 128))"
        [ "$(wc -l <"$WORK/err")" -eq 1 ] && grep -q "address space" "$WORK/err" \
            || fail "under $mib MiB of address space it said: $(cat "$WORK/err")"
    done
    pass "under 100 and 102 MiB of address space it says in one line that it cannot start, and fails"
fi

# A pipe in the folder the program is started from, at a name a library
# might look up relative to it, is never opened: opening it would wait for
# a writer for good.
mkdir -p "$WORK/cwd/:"
mkfifo "$WORK/cwd/:/non-existent"
(cd "$WORK/cwd" && starts_and_works)
pass "a pipe in the working folder does not hold the start"

# Threads: where the system lets the user start too few for the toolkit,
# the program says so in one line and fails; with enough, it starts and
# works through every panel and window.  A thread another library keeps in
# the program holds its start for no more than a moment.  The limit binds
# only an unprivileged user, so the program runs as one.
if [ -n "${TIPOR3_SANITIZED:-}" ]; then
    echo "skip: the sanitizers' leak check starts a thread of its own at the end"
elif [ "$(id -u)" -ne 0 ]; then
    echo "skip: the thread limit rows need root, to run the program as another, unprivileged user"
elif ! id nobody >/dev/null 2>&1; then
    echo "skip: the thread limit rows need the unprivileged user nobody"
else
    chmod 755 "$WORK"
    mkdir -p "$WORK/nobody-home" && chown nobody "$WORK/nobody-home"
    # The limit counts every task the user runs, this program's included.
    others=$({ ps -L -u nobody --no-headers 2>/dev/null || true; } | wc -l)
    as_nobody() { echo "prlimit --nproc=$(($1 + others)) setpriv --reuid=nobody --regid=nogroup --clear-groups"; }
    for tasks in 2 3; do
        status=0
        env HOME="$WORK/nobody-home" XDG_RUNTIME_DIR= $(as_nobody $tasks) "$PROGRAM" >"$WORK/out" 2>"$WORK/err" \
            || status=$?
        [ "$status" -ne 0 ] || fail "with room for $tasks tasks the program exited with success"
        [ "$status" -lt 128 ] || fail "with room for $tasks tasks the program died of signal $((status - 128))"
        [ "$(wc -l <"$WORK/err")" -eq 1 ] || fail "with room for $tasks tasks it said: $(cat "$WORK/err")"
        grep -q "thread" "$WORK/err" || fail "with room for $tasks tasks it did not name the threads: $(cat "$WORK/err")"
    done
    RUN_UNDER=$(as_nobody 11) works_throughout HOME="$WORK/nobody-home" XDG_RUNTIME_DIR=
    # The library goes into the program alone: setpriv refuses to run with a thread.
    RUN_UNDER="$(as_nobody 12) env LD_PRELOAD=$FOREIGN_THREAD" works_throughout HOME="$WORK/nobody-home" \
        XDG_RUNTIME_DIR=
    pass "with too few threads to spare the program says so in one line; with enough it works through every" \
        "panel and window, also with a thread of another library in it"
fi
