#!/usr/bin/env bash
# Builds the Debian package and inspects its control data, its files and
# what lintian says of it.
#   deb_package_test.sh BUILD-DIR
set -euo pipefail
build=${1:?usage: $0 BUILD-DIR}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() { echo "FAIL: $*" >&2; exit 1; }
pass() { echo "ok: $*"; }

cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work" >"$work/cpack.log" 2>&1 || fail "cpack failed: $(cat "$work/cpack.log")"
deb=$work/tipor3_3.0.0_amd64.deb
[ -f "$deb" ] || fail "no $deb: $(ls "$work")"

field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = tipor3 ] || fail "package name $(field Package)"
[ "$(field Version)" = 3.0.0 ] || fail "version $(field Version)"
depends=$(field Depends)
for dependency in libqt6widgets6 libqt6gui6 libqt6core6 libc6 fonts-liberation2; do
    grep -Eq "(^|, )$dependency( |,|$)" <<<"$depends" || fail "Depends lacks $dependency: $depends"
done
[ "$(field Recommends)" = qt6-wayland ] || fail "Recommends is [$(field Recommends)], not Qt's Wayland plugin"
[ "$(field Description | wc -l)" -gt 2 ] || fail "the package has no extended description"
pass "control data: name, version, computed dependencies, the fonts and the Wayland plugin"

dpkg-deb -c "$deb" | awk '{print $6}' >"$work/files"
for file in ./usr/bin/tipor3 ./usr/share/applications/org.tipor3.Tipor3.desktop \
    ./usr/share/metainfo/org.tipor3.Tipor3.metainfo.xml ./usr/share/icons/hicolor/48x48/apps/org.tipor3.Tipor3.png \
    ./usr/share/fonts/truetype/tipor3/Zanesennyj.ttf ./usr/share/tipor3/font.ttf \
    ./usr/share/doc/tipor3/copyright ./usr/share/doc/tipor3/changelog.gz; do
    grep -qx -- "$file" "$work/files" || fail "the package lacks $file"
done
grep -Ev '^\./usr/(bin|share)/' "$work/files" | grep -v '^\./usr/$' && fail "the package puts files outside /usr/bin and /usr/share"
dpkg-deb -x "$deb" "$work/root"
file "$work/root/usr/bin/tipor3" | grep -q stripped || fail "the program is not stripped"
file "$work/root/usr/bin/tipor3" | grep -q "not stripped" && fail "the program is not stripped"
pass "the package holds the program, desktop files, icons, font and documents"

lintian --fail-on error "$deb" >"$work/lintian.log" 2>&1 || fail "lintian: $(cat "$work/lintian.log")"
grep -q '^E:' "$work/lintian.log" && fail "lintian: $(cat "$work/lintian.log")"
pass "lintian reports no error"
