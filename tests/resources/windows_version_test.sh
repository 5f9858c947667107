#!/usr/bin/env bash
# Reads the version information and the icon back from the Windows
# resources: from the resource script compiled as a Windows build does, or
# from the built executable itself.
set -euo pipefail
input=${1:?usage: $0 RC-FILE|EXE-FILE}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() { echo "FAIL: $*" >&2; exit 1; }

case $input in
    *.exe)
        x86_64-w64-mingw32-windres -i "$input" -O rc -o "$work/decoded.rc" || fail "no resources in $input"
        ;;
    *)
        x86_64-w64-mingw32-windres --preprocessor=cpp --preprocessor-arg=-DRC_INVOKED -D_WIN32 -D_WIN64 \
            -I/usr/x86_64-w64-mingw32/include -c 65001 -i "$input" -O res -o "$work/tipor3.res" \
            || fail "windres rejects $input"
        x86_64-w64-mingw32-windres -J res -i "$work/tipor3.res" -O rc -o "$work/decoded.rc"
        ;;
esac
decoded=$(tr -d '\r' <"$work/decoded.rc")

expect() { grep -qF -- "$1" <<<"$decoded" || fail "the compiled resource lacks: $1"; }
expect 'FILEVERSION 3, 0, 0, 0'
expect 'PRODUCTVERSION 3, 0, 0, 0'
grep -qi 'BLOCK "040904b0"' <<<"$decoded" || fail "the strings are not US English, Unicode"
expect 'VALUE "FileVersion", "3.00"'
expect 'VALUE "ProductVersion", "3.00"'
expect 'VALUE "ProductName", "Tipor3"'
expect 'VALUE "InternalName", "Tipor2"'
expect 'VALUE "OriginalFilename", "Tipor2.exe"'
expect 'VALUE "CompanyName", " Homepage"'
expect 'VALUE "Translation", 0x409, 1200'
grep -q 'VALUE "Comments", ".' <<<"$decoded" || fail "no Comments notice"

entries=$(grep -c '^ *VALUE "[A-Za-z]*", "' <<<"$decoded")
[ "$entries" -eq 7 ] || fail "expected seven string entries, found $entries"
grep -q 'RT_GROUP_ICON' <<<"$decoded" && grep -q 'Has 4 elements' <<<"$decoded" || fail "the icon is missing"
echo "ok: the resources of $(basename "$input") carry 3.0.0.0, the string entries and the icon"
