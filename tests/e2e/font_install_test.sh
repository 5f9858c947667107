#!/usr/bin/env bash
# Starts the program with no display font anywhere, installs the font into
# the user's font folder while it runs, and watches the keys and the composed
# text turn Cyrillic without a restart.
source "${TIPOR3_E2E_LIB:-$(dirname "$0")/lib.sh}"

font=$(dirname "$PROGRAM")/font.ttf
[ -f "$font" ] || fail "no display font beside $PROGRAM"
start_xvfb

reference_images

# The same program alone in a folder: no font beside it, none installed.
PROGRAM=$(program_alone)
start_program
compose
key_image "$WORK/key-before.png"
same_image "$WORK/key-before.png" "$WORK/key-with-font.png" && fail "the key is drawn in the display font before it is installed"
pass "without the font the key shows its fallback letter"

fonts=$WORK/home/.local/share/fonts
mkdir -p "$fonts"
# A font of another family first: the program must pass it over and keep
# watching, so the first change the key shows is to the display font.
cp /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf "$fonts/"
cp "$font" "$fonts/zanesennyj.ttf"
key_changed() {
    key_image "$WORK/key-after.png"
    ! same_image "$WORK/key-after.png" "$WORK/key-before.png"
}
poll 100 key_changed || fail "the key did not change once the display font was installed"
same_image "$WORK/key-after.png" "$WORK/key-with-font.png" || fail "the key changed, but not to the display font"
text_in_display_font() {
    text_image "$WORK/text-after.png"
    same_image "$WORK/text-after.png" "$WORK/text-with-font.png"
}
poll 50 text_in_display_font || fail "the composed text did not change to the display font"
pass "the installed font shows at once on the keys and in the composed text; another family is passed over"

close_window "$MAIN_WINDOW"
expect_program_exit
