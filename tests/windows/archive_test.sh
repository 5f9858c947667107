#!/usr/bin/env bash
# archive_test.sh ARCHIVE: the Windows archive holds what the help text
# promises (a folder with Tipor3.exe and font.ttf), every library that the
# program or a plug-in imports is in it or part of Windows, the licence
# texts are there, and the program is a windowed one with its version and icon.
set -euo pipefail
archive=${1:?usage: $0 ARCHIVE}
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

(cd "$work" && unzip -q "$archive") || fail "$archive does not unpack"
[ "$(ls "$work")" = Tipor3 ] || fail "the archive holds more than the folder Tipor3: $(ls "$work")"
folder=$work/Tipor3
for file in Tipor3.exe font.ttf README.txt platforms/qwindows.dll \
    licences/LGPL-3.0-only.txt licences/Qt-copyright.txt licences/font-licence.txt \
    licences/GCC-runtime-copyright.txt licences/mingw-w64-copyright.txt; do
    [ -s "$folder/$file" ] || fail "the archive lacks Tipor3/$file"
done
echo "ok: Tipor3/ holds Tipor3.exe, font.ttf, the platform plug-in and the licence texts"

grep -q "apt-get source qt6-base" "$folder/README.txt" || fail "README.txt does not say where the toolkit's source is"
cmp -s "$folder/font.ttf" "$(dirname "$archive")/bin/font.ttf" || fail "font.ttf is not the display font the build made"
echo "ok: README.txt names the toolkit's source, and font.ttf is the display font"

# Windows' own libraries, and the API sets Windows resolves itself.
system='^(advapi32|authz|comdlg32|d3d9|d3d11|dwmapi|dwrite|dxgi|gdi32|imm32|kernel32|mpr|msvcrt|netapi32|ole32|oleaut32|shcore|shell32|shlwapi|user32|userenv|uxtheme|version|winmm|ws2_32|wtsapi32|api-ms-win-.*)\.dll$'
while IFS= read -r module; do
    while IFS= read -r import; do
        lower=$(tr '[:upper:]' '[:lower:]' <<<"$import")
        grep -Eq "$system" <<<"$lower" && continue
        [ -n "$(find "$folder" -maxdepth 1 -iname "$import")" ] || fail "$(basename "$module") imports $import, which is neither in the archive nor part of Windows"
    done < <(x86_64-w64-mingw32-objdump -p "$module" | sed -n 's/^\tDLL Name: //p')
done < <(find "$folder" -iname '*.exe' -o -iname '*.dll')
echo "ok: every library the program and its plug-ins import is in the archive or part of Windows"

headers=$(x86_64-w64-mingw32-objdump -p "$folder/Tipor3.exe")
grep -q 'Subsystem.*(Windows GUI)' <<<"$headers" || fail "Tipor3.exe would open a console window"
bash "$here/../resources/windows_version_test.sh" "$folder/Tipor3.exe"
echo "ok: Tipor3.exe is a windowed program"

# Its manifest: well-formed, common controls 6 and Windows 10 and 11, and
# no DPI awareness of its own (the toolkit sets that).
wrestool -x --raw -t 24 -n 1 "$folder/Tipor3.exe" >"$work/manifest.xml" 2>/dev/null || fail "Tipor3.exe carries no manifest"
xmllint --noout "$work/manifest.xml" || fail "the manifest is not well-formed XML"
grep -q 'name="Microsoft.Windows.Common-Controls" version="6.0.0.0"' "$work/manifest.xml" \
    || fail "the manifest does not ask for common controls 6"
grep -qi 'supportedOS Id="{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}"' "$work/manifest.xml" \
    || fail "the manifest does not name Windows 10 and 11"
grep -qi 'dpiAware' "$work/manifest.xml" && fail "the manifest declares a DPI awareness"
echo "ok: Tipor3.exe's manifest asks for common controls 6 and names Windows 10 and 11"

# Its icon: 16, 32, 48 and 256 pixels.
wrestool -x -t 14 "$folder/Tipor3.exe" >"$work/icon.ico" 2>/dev/null || fail "Tipor3.exe carries no icon"
sizes=$(icotool -l "$work/icon.ico" | sed -n 's/.*--width=\([0-9]*\).*/\1/p' | sort -n | tr '\n' ' ')
[ "$sizes" = "16 32 48 256 " ] || fail "the icon holds the sizes $sizes, not 16 32 48 256"
echo "ok: Tipor3.exe's icon holds 16, 32, 48 and 256 pixels"
