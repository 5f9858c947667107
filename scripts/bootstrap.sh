#!/usr/bin/env bash
# Installs what Tipor3 needs from Debian, builds it, then starts it ("run"),
# runs every test ("test": the Linux build's, then the Windows build's under
# Wine, then the web page's in the browsers), builds the Windows archive
# ("windows") or the web page's static site ("web").  Safe to repeat: it
# installs only what is missing, and builds the toolkit for Windows once.
set -euo pipefail

usage() { echo "usage: $0 run|test|windows|web" >&2; exit 2; }
[ $# -eq 1 ] || usage
mode=$1
case "$mode" in run|test|windows|web) ;; *) usage ;; esac

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${TIPOR3_BUILD_DIR:-$root/build}
windows_build=${TIPOR3_WINDOWS_BUILD_DIR:-$root/build-windows}
web_build=${TIPOR3_WEB_BUILD_DIR:-$root/build-web}

run_packages=(
    cmake ninja-build g++ pkg-config
    qt6-base-dev libxcb1-dev libfontconfig-dev
    python3 python3-fonttools fonts-dejavu-core fonts-liberation2 qt6-wayland
)
test_packages=(
    libgtest-dev libgmock-dev libbenchmark-dev libxkbcommon-dev libxcb-xtest0-dev libxcb-damage0-dev libxcb-shm0-dev
    xkb-data x11-xkb-utils xvfb xauth xdotool x11-utils x11-xserver-utils imagemagick
    openbox xfwm4 mutter kwin-x11 kwin-style-breeze wmctrl dbus-daemon dbus-x11 weston xwayland adwaita-icon-theme
    desktop-file-utils appstream dpkg-dev lintian file fontconfig valgrind
    binutils-mingw-w64-x86-64 mingw-w64-x86-64-dev icoutils libxml2-utils
)
windows_packages=(
    cmake ninja-build dpkg-dev qt6-base-dev python3 python3-fonttools fonts-liberation2
    g++-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64 mingw-w64-x86-64-dev googletest
    wine wine64 xvfb xauth xdotool x11-utils imagemagick openbox wmctrl dbus-daemon libxcb1-dev pkg-config
    g++ libfontconfig-dev
)
web_packages=(
    cmake ninja-build emscripten python3 python3-fonttools python3-brotli fonts-liberation2
)
web_test_packages=(chromium chromium-driver python3-selenium firefox-esr fontconfig fonts-dejavu-core)
packages=("${run_packages[@]}")
case $mode in
    test) packages+=("${test_packages[@]}" "${windows_packages[@]}" "${web_packages[@]}" "${web_test_packages[@]}") ;;
    windows) packages=("${windows_packages[@]}") ;;
    web) packages=("${web_packages[@]}") ;;
esac

install_missing() {
    if ! command -v dpkg-query >/dev/null 2>&1 || ! command -v apt-get >/dev/null 2>&1; then
        echo "Tipor3 builds on Debian-like systems; elsewhere install the equivalents of: ${packages[*]}" >&2
        exit 1
    fi
    local missing=()
    for p in "${packages[@]}"; do
        dpkg-query -W -f='${Status}\n' "$p" 2>/dev/null | grep -q '^install ok installed$' || missing+=("$p")
    done
    [ ${#missing[@]} -eq 0 ] && return
    local sudo=()
    [ "$(id -u)" -eq 0 ] || sudo=(sudo)
    echo "Installing: ${missing[*]}"
    "${sudo[@]}" apt-get update -qq
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

configure_and_build() {
    local tests=OFF
    [ "$mode" = test ] && tests=ON
    # shellcheck disable=SC2086 # TIPOR3_CMAKE_ARGS holds several arguments
    cmake -S "$root" -B "$build" -G Ninja -DBUILD_TESTING=$tests ${TIPOR3_CMAKE_ARGS:-}
    cmake --build "$build" --parallel
}

# The Windows build: the toolkit from its cache (built on first use), then
# Tipor3 against it, with Wine running what the build runs.
build_for_windows() {
    local qt tests=OFF linux_build=
    [ "$mode" = test ] && tests=ON linux_build=$build
    qt=$("$root/scripts/windows_toolkit.sh" | tail -n1)
    mkdir -p "$windows_build"
    # The tools the build runs are built for this machine.
    cmake -S "$root" -B "$windows_build/host-tools" -G Ninja -DBUILD_TESTING=OFF >"$windows_build/host-tools.log" 2>&1 \
        && cmake --build "$windows_build/host-tools" --target make_icons >>"$windows_build/host-tools.log" 2>&1 \
        || { cat "$windows_build/host-tools.log" >&2; exit 1; }
    cmake -S "$root" -B "$windows_build" -G Ninja \
        -DTIPOR3_HOST_TOOLS="$windows_build/host-tools/resources" \
        -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64-x86_64.cmake" \
        -DCMAKE_PREFIX_PATH="$qt" -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
        -DCMAKE_CROSSCOMPILING_EMULATOR="$root/windows/wine_run.sh;$windows_build/wine" \
        -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=$tests -DTIPOR3_LINUX_BUILD_DIR="$linux_build" \
        >"$windows_build/configure.log" 2>&1 \
        || { cat "$windows_build/configure.log" >&2; exit 1; }
    cmake --build "$windows_build" --parallel
}

# The web page: the core and the page's code built to WebAssembly with
# Debian's emscripten, which runs with Debian's node modules whichever node
# comes first on PATH.
build_for_web() {
    local tests=OFF
    [ "$mode" = test ] && tests=ON
    export NODE_PATH=/usr/share/nodejs
    mkdir -p "$web_build"
    emcmake cmake -S "$root" -B "$web_build" -G Ninja -DCMAKE_BUILD_TYPE=MinSizeRel -DBUILD_TESTING=$tests \
        >"$web_build/configure.log" 2>&1 || { cat "$web_build/configure.log" >&2; exit 1; }
    cmake --build "$web_build" --parallel
}

install_missing
case $mode in
    run)
        configure_and_build
        exec "$build/bin/tipor3"
        ;;
    test)
        configure_and_build
        ctest --test-dir "$build" --output-on-failure --parallel "$(nproc)"
        build_for_windows
        # Each widget test brings its own X server and Wine server.
        ctest --test-dir "$windows_build" --output-on-failure --parallel "$(nproc)"
        build_for_web
        ctest --test-dir "$web_build" --output-on-failure
        ;;
    windows)
        build_for_windows
        ls "$windows_build"/Tipor3-*-windows-x86_64.zip
        ;;
    web)
        build_for_web
        echo "$web_build/site"
        ;;
esac
