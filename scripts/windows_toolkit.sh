#!/usr/bin/env bash
# Builds Qt for 64-bit Windows from Debian's own qt6-base source package,
# with mingw-w64, once: the result is kept in a cache outside the checkout
# and reused while the version and options below stay the same.  Prints the
# toolkit's install prefix as its last line.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cache=${TIPOR3_WINDOWS_CACHE:-${XDG_CACHE_HOME:-${HOME:-/tmp}/.cache}/tipor3-windows}
toolchain=$root/cmake/mingw-w64-x86_64.cmake

# The host's Qt builds the tools (moc, rcc, uic) the cross build runs, so the
# two must be the same version.
version=$(dpkg-query -W -f='${Version}' qt6-base-dev)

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
key=$( { echo "$version"; printf '%s\n' "${options[@]}"; cat "$toolchain"; } | sha256sum | cut -c1-16)
prefix=$cache/qt-$key

if [ -f "$prefix/.complete" ]; then
    echo "$prefix"
    exit 0
fi

work=$cache/work-$key
rm -rf "$work"
mkdir -p "$work/apt/lists/partial" "$work/apt/archives/partial" "$work/apt/sources.list.d" "$work/src"

# The source package is fetched through a private sources list, lists and
# cache: the machine's own apt configuration stays as it is.
cat >"$work/apt/sources.list" <<LIST
deb-src [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] http://deb.debian.org/debian bookworm main
deb-src [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] http://deb.debian.org/debian bookworm-updates main
deb-src [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] http://deb.debian.org/debian-security bookworm-security main
LIST
apt_private=(
    -o "Dir::Etc::SourceList=$work/apt/sources.list"
    -o "Dir::Etc::SourceParts=$work/apt/sources.list.d"
    -o "Dir::State::Lists=$work/apt/lists"
    -o "Dir::Cache=$work/apt"
    -o "Dir::Cache::archives=$work/apt/archives"
    -o "APT::Sandbox::User=root"
)
apt-get "${apt_private[@]}" -qq update
(cd "$work/src" && apt-get "${apt_private[@]}" -qq source --download-only "qt6-base=$version")
dpkg-source --no-check -x "$work/src"/qt6-base_*.dsc "$work/src/qtbase" >/dev/null

cmake -S "$work/src/qtbase" -B "$work/build" -G Ninja \
    -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
    -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
    -DCMAKE_INSTALL_PREFIX="$prefix" \
    "${options[@]}" >"$work/configure.log" 2>&1 \
    || { tail -n 40 "$work/configure.log" >&2; exit 1; }
cmake --build "$work/build" --parallel >"$work/build.log" 2>&1 \
    || { grep -B5 -A20 -m3 'error' "$work/build.log" | head -n 80 >&2; exit 1; }
cmake --install "$work/build" >/dev/null
# The licence texts the toolkit's licence asks to pass on with it.
mkdir -p "$prefix/licences"
cp "$work/src/qtbase/LICENSES"/* "$prefix/licences/" 2>/dev/null || true
cp "$work/src/qtbase/debian/copyright" "$prefix/licences/debian-copyright"
echo "qt6-base $version" >"$prefix/source-version"
touch "$prefix/.complete"
rm -rf "$work"
echo "$prefix"
