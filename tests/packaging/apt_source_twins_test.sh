#!/usr/bin/env bash
# The Windows toolkit's source comes from the deb-src twins of the machine's
# own apt sources: both formats, their options and keyrings kept, disabled
# and source-only entries left out.
set -euo pipefail
script=${1:?usage: $0 apt_source_twins.py}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

mkdir -p "$work/etc/sources.list.d"
cat >"$work/etc/sources.list" <<'LIST'
# the machine's mirror
deb [arch=amd64 signed-by=/usr/share/keyrings/mirror.gpg] http://mirror.test/debian stable main contrib
deb-src http://mirror.test/debian stable main
deb http://mirror.test/security stable-security main # with a comment
LIST
cat >"$work/etc/sources.list.d/derivative.sources" <<'LIST'
Types: deb
URIs: http://archive.derivative.test/ubuntu
Suites: jammy jammy-updates
Components: main universe
Signed-By:
 -----BEGIN PGP PUBLIC KEY BLOCK-----
 .
 mQINBGAAAAA=
 -----END PGP PUBLIC KEY BLOCK-----

Types: deb
URIs: http://disabled.test/debian
Suites: stable
Components: main
Enabled: no

Types: deb-src
URIs: http://only-source.test/debian
Suites: stable
Components: main
LIST

/usr/bin/python3 "$script" "$work/etc" >"$work/out"
cat >"$work/expected" <<'LIST'
Types: deb-src
URIs: http://mirror.test/debian
Suites: stable
Components: main contrib
Signed-By: /usr/share/keyrings/mirror.gpg

Types: deb-src
URIs: http://mirror.test/security
Suites: stable-security
Components: main

Types: deb-src
URIs: http://archive.derivative.test/ubuntu
Suites: jammy jammy-updates
Components: main universe
Signed-By: 
 -----BEGIN PGP PUBLIC KEY BLOCK-----
 .
 mQINBGAAAAA=
 -----END PGP PUBLIC KEY BLOCK-----

LIST
diff -u "$work/expected" "$work/out" || fail "the twins differ from the sources"
echo "ok: both formats give their deb-src twins with their keyrings; disabled and source entries are left out"

mkdir -p "$work/empty/sources.list.d"
/usr/bin/python3 "$script" "$work/empty" >/dev/null && fail "no sources at all was taken as success"
echo "ok: a machine with no apt sources is told apart"
