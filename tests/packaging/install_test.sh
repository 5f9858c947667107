#!/usr/bin/env bash
# Installs into a temporary prefix, checks the tree and its desktop files,
# then starts the installed program, moved elsewhere, and sees it find its
# display font.
#   install_test.sh BUILD-DIR
source "${TIPOR3_E2E_LIB:?}" "${1:?usage: $0 BUILD-DIR}"
build=$1

DESTDIR="$WORK/stage" cmake --install "$build" --prefix /usr >"$WORK/install.log" || fail "install failed: $(cat "$WORK/install.log")"
root=$WORK/stage/usr
for file in \
    bin/tipor3 \
    share/applications/org.tipor3.Tipor3.desktop \
    share/metainfo/org.tipor3.Tipor3.metainfo.xml \
    share/icons/hicolor/16x16/apps/org.tipor3.Tipor3.png \
    share/icons/hicolor/32x32/apps/org.tipor3.Tipor3.png \
    share/icons/hicolor/48x48/apps/org.tipor3.Tipor3.png \
    share/fonts/truetype/tipor3/Zanesennyj.ttf \
    share/tipor3/font.ttf \
    share/tipor3/font-licence.txt \
    share/man/man1/tipor3.1.gz \
    share/doc/tipor3/copyright \
    share/doc/tipor3/changelog.gz; do
    [ -f "$root/$file" ] || fail "the install lacks $file"
done
[ -x "$root/bin/tipor3" ] || fail "bin/tipor3 is not executable"
for size in 16 32 48; do
    file "$root/share/icons/hicolor/${size}x${size}/apps/org.tipor3.Tipor3.png" | grep -q "PNG image data, $size x $size" \
        || fail "the ${size}px icon is not a ${size}px PNG"
done
fc-scan --format '%{family}\n' "$root/share/fonts/truetype/tipor3/Zanesennyj.ttf" | grep -qx Zanesennyj \
    || fail "the installed font is not of the family Zanesennyj"
grep -q "Reserved Font Name Liberation" "$root/share/tipor3/font-licence.txt" || fail "the font licence text is missing its copyright notice"
grep -q "SIL OPEN FONT LICENSE Version 1.1" "$root/share/tipor3/font-licence.txt" || fail "the font licence text is missing the OFL"
pass "the install puts every file in place"

desktop-file-validate "$root/share/applications/org.tipor3.Tipor3.desktop" || fail "desktop-file-validate rejects the desktop entry"
appstreamcli validate --no-net "$root/share/metainfo/org.tipor3.Tipor3.metainfo.xml" >"$WORK/appstream.log" 2>&1 \
    || fail "appstreamcli rejects the metainfo: $(cat "$WORK/appstream.log")"
grep -q '<release version="3.0.0"' "$root/share/metainfo/org.tipor3.Tipor3.metainfo.xml" || fail "the metainfo names no release 3.0.0"
exec_line=$(sed -n 's/^Exec=//p' "$root/share/applications/org.tipor3.Tipor3.desktop")
[ "$exec_line" = tipor3 ] || fail "the desktop entry runs [$exec_line]"
pass "the desktop entry and the metainfo validate"

# Unpacked somewhere else, the tree still finds its data beside itself.
mv "$WORK/stage/usr" "$WORK/elsewhere"
start_xvfb
PATH="$WORK/elsewhere/bin:$PATH"
PROGRAM=$(command -v "$exec_line")
[ "$PROGRAM" = "$WORK/elsewhere/bin/tipor3" ] || fail "the desktop entry's command is not the installed program"
start_program
expect_title "$MAIN_WINDOW" "tIPOR 3.0 BY MIRNEL"
key_image "$WORK/installed.png"
close_window "$MAIN_WINDOW"
expect_program_exit

# The same program without its font, for comparison.
rm "$WORK/elsewhere/share/tipor3/font.ttf"
start_program
key_image "$WORK/fontless.png"
close_window "$MAIN_WINDOW"
expect_program_exit

PROGRAM=$build/bin/tipor3
start_program
key_image "$WORK/built.png"
close_window "$MAIN_WINDOW"
expect_program_exit

same_image "$WORK/installed.png" "$WORK/built.png" || fail "the installed program draws the key differently from the built one"
same_image "$WORK/installed.png" "$WORK/fontless.png" && fail "the installed program draws the key as it does without its font"
pass "the installed program, moved elsewhere, draws its keys in the display font"
