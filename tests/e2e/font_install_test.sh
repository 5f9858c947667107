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
cp /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf "$fonts/"
sleep 1
key_image "$WORK/key-other.png"
same_image "$WORK/key-other.png" "$WORK/key-before.png" || fail "a font of another family changed the key"
pass "a font of another family is left alone"

cp "$font" "$fonts/zanesennyj.ttf"
for _ in $(seq 50); do
    key_image "$WORK/key-after.png"
    same_image "$WORK/key-after.png" "$WORK/key-with-font.png" && break
    sleep 0.2
done
same_image "$WORK/key-after.png" "$WORK/key-with-font.png" || fail "the key did not change to the display font"
text_image "$WORK/text-after.png"
same_image "$WORK/text-after.png" "$WORK/text-with-font.png" || fail "the composed text did not change to the display font"
pass "the installed font shows at once on the keys and in the composed text"

close_window "$MAIN_WINDOW"
expect_program_exit
