#!/usr/bin/env bash
# Builds Qt for 64-bit Windows from Debian's own qt6-base source package,
# with mingw-w64, and GoogleTest from Debian's googletest, once: the result is kept in a cache outside the checkout
# and reused while the version, the options below and the compiler stay the
# same.  Prints the toolkit's install prefix as its last line.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cache=${TIPOR3_WINDOWS_CACHE:-${XDG_CACHE_HOME:-${HOME:-/tmp}/.cache}/tipor3-windows}
toolchain=$root/cmake/mingw-w64-x86_64.cmake

# The host's Qt builds the tools (moc, rcc, uic) the cross build runs, so the
# two must be the same version.
version=$(dpkg-query -W -f='${Version}' qt6-base-dev)
# GoogleTest for the tests built for Windows, from Debian's source of it.
gtest_version=$(dpkg-query -W -f='${Version}' googletest)

# Only what Tipor3 and its tests use: Core, Gui, Widgets, Test and the
# windows platform plugin.  The +dfsg source lacks wintab (tablet events);
# with Direct2D off, DirectWrite 3 must be off too or the plugin fails to link.
options=(
    -DBUILD_SHARED_LIBS=ON
    -DCMAKE_BUILD_TYPE=Release
    -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF
    -DFEATURE_opengl=OFF -DINPUT_opengl=no
    -DFEATURE_tabletevent=OFF -DFEATURE_direct2d=OFF -DFEATURE_directwrite3=OFF
    -DFEATURE_network=OFF -DFEATURE_sql=OFF -DFEATURE_printsupport=OFF -DFEATURE_dbus=OFF
    -DFEATURE_concurrent=OFF -DFEATURE_xml=OFF -DFEATURE_vulkan=OFF
    -DFEATURE_testlib=ON -DFEATURE_widgets=ON
)
compiler=$(grep -o 'x86_64-w64-mingw32-g++[-a-z]*' "$toolchain" | head -n1)
compiler_version=$("$compiler" --version | head -n1)
key=$( { echo "$version"; echo "$gtest_version"; echo "$compiler_version"; printf '%s\n' "${options[@]}"; cat "$toolchain"; } \
    | sha256sum | cut -c1-16)
prefix=$cache/qt-$key

mkdir -p "$cache"
# One build at a time: a second run waits for the first, then finds its result.
exec 9>"$cache/lock"
flock 9
if [ -f "$prefix/.complete" ]; then
    echo "$prefix"
    exit 0
fi

work=$cache/work-$key
rm -rf "$work"
mkdir -p "$work/apt/lists/partial" "$work/apt/archives/partial" "$work/apt/sources.list.d" "$work/src"

# The source package comes from the archives this machine takes its
# packages from (its own mirror, or a derivative's archive): the deb-src
# twin of each of its apt sources, with the same keyrings, in a private
# list, lists and cache, so that the machine's apt configuration stays as
# it is.
: >"$work/apt/sources.list"
/usr/bin/python3 "$root/scripts/apt_source_twins.py" >"$work/apt/sources.list.d/twins.sources" \
    || { echo "windows_toolkit.sh: this machine's apt configuration names no archive to fetch the toolkit's source from" >&2; exit 1; }
apt_private=(
    -o "Dir::Etc::SourceList=$work/apt/sources.list"
    -o "Dir::Etc::SourceParts=$work/apt/sources.list.d"
    -o "Dir::State::Lists=$work/apt/lists"
    -o "Dir::Cache=$work/apt"
    -o "Dir::Cache::archives=$work/apt/archives"
    -o "APT::Sandbox::User=root"
)
# An archive of the machine's that keeps no sources fails its part of the
# update, which is no matter while another has the package.  apt checks
# what it downloads against the archive's signed index, with the keyring
# the machine's apt uses.
apt-get "${apt_private[@]}" -qq update >"$work/apt-update.log" 2>&1 || true
(cd "$work/src" && apt-get "${apt_private[@]}" -qq source --download-only "qt6-base=$version") \
    >"$work/apt-source.log" 2>&1 || {
    cat "$work/apt-update.log" "$work/apt-source.log" >&2
    echo "windows_toolkit.sh: could not download the source of qt6-base $version, the toolkit for Windows, from this machine's apt archives; check that the network reaches them (apt-get update), then run this again" >&2
    exit 1
}
# dpkg-source checks the files against the checksums of the package's .dsc,
# which apt has checked against the archive's signed index.  The .dsc's own
# signature is its uploader's, whom the archive keyring does not hold.
dpkg-source -x "$work/src"/qt6-base_*.dsc "$work/src/qtbase" >"$work/dpkg-source.log" 2>&1 \
    || { cat "$work/dpkg-source.log" >&2; exit 1; }

cmake -S "$work/src/qtbase" -B "$work/build" -G Ninja \
    -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
    -DCMAKE_INSTALL_PREFIX="$prefix" \
    "${options[@]}" >"$work/configure.log" 2>&1 \
    || { tail -n 40 "$work/configure.log" >&2; exit 1; }
cmake --build "$work/build" --parallel >"$work/build.log" 2>&1 \
    || { grep -B5 -A20 -m3 'error' "$work/build.log" | head -n 80 >&2; exit 1; }
cmake --install "$work/build" >/dev/null
cmake -S /usr/src/googletest -B "$work/googletest" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
    -DCMAKE_BUILD_TYPE=Release -DBUILD_GMOCK=OFF -DCMAKE_INSTALL_PREFIX="$prefix" >"$work/googletest.log" 2>&1 \
    && cmake --build "$work/googletest" --parallel >>"$work/googletest.log" 2>&1 \
    && cmake --install "$work/googletest" >>"$work/googletest.log" 2>&1 \
    || { tail -n 40 "$work/googletest.log" >&2; exit 1; }
# The licence texts the toolkit's licence asks to pass on with it, which the
# program's archive carries.
mkdir -p "$prefix/licences"
for licence in LGPL-3.0-only GPL-2.0-only GPL-3.0-only Qt-GPL-exception-1.0; do
    cp "$work/src/qtbase/LICENSES/$licence.txt" "$prefix/licences/" \
        || { echo "windows_toolkit.sh: the toolkit's source lacks its licence $licence" >&2; exit 1; }
done
cp "$work/src/qtbase/debian/copyright" "$prefix/licences/debian-copyright"
echo "qt6-base $version" >"$prefix/source-version"
touch "$prefix/.complete"
rm -rf "$work"
# Toolkits built for another version, options or compiler serve no longer.
for old in "$cache"/qt-* "$cache"/work-*; do
    [ "$old" = "$prefix" ] || rm -rf "$old"
done
echo "$prefix"
