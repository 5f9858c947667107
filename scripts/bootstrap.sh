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
cd "$root"

run_packages=(
    cmake ninja-build g++ pkg-config
    qt6-base-dev libxcb1-dev libfontconfig-dev
    python3 python3-fonttools fonts-dejavu-core fonts-liberation2 qt6-wayland
)
test_packages=(
    libgtest-dev libgmock-dev libbenchmark-dev libxkbcommon-dev libxcb-xtest0-dev libxcb-damage0-dev libxcb-shm0-dev
    xkb-data x11-xkb-utils xvfb xauth xdotool x11-utils x11-xserver-utils imagemagick
    openbox xfwm4 mutter kwin-x11 kwin-style-breeze kde-style-breeze qt6-gtk-platformtheme wmctrl dbus-daemon dbus-x11 weston xwayland adwaita-icon-theme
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
    g++ qt6-base-dev pkg-config libxcb1-dev libfontconfig-dev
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

# Each build is one of the presets in CMakePresets.json.
configure_and_build() {
    local preset=$1
    shift
    local log
    log=$(mktemp)
    cmake --preset "$preset" "$@" >"$log" 2>&1 || { cat "$log" >&2; rm -f "$log"; exit 1; }
    rm -f "$log"
    cmake --build --preset "$preset" --parallel
}

# The Windows build: the toolkit from its cache (built on first use), then
# Tipor3 against it, with Wine running what the build runs, and the tools
# the build runs built for this machine.
build_for_windows() {
    local tests=$1
    configure_and_build tools
    TIPOR3_WINDOWS_QT=$("$root/scripts/windows_toolkit.sh" | tail -n1)
    export TIPOR3_WINDOWS_QT
    configure_and_build windows -DBUILD_TESTING="$tests"
}

# The web page: the core and the page's code built to WebAssembly with
# Debian's emscripten, the page's document written by a tool built for
# this machine.
build_for_web() {
    local tests=$1
    configure_and_build tools
    configure_and_build web -DBUILD_TESTING="$tests"
}

install_missing
case $mode in
    run)
        configure_and_build linux -DBUILD_TESTING=OFF
        exec "$root/build/bin/tipor3"
        ;;
    test)
        configure_and_build linux -DBUILD_TESTING=ON
        ctest --preset linux --parallel "$(nproc)"
        build_for_windows ON
        # Each widget test brings its own X server and Wine server.
        ctest --preset windows --parallel "$(nproc)"
        build_for_web ON
        ctest --preset web
        ;;
    windows)
        build_for_windows OFF
        ls "$root"/build-windows/Tipor3-*-windows-x86_64.zip
        ;;
    web)
        build_for_web OFF
        echo "$root/build-web/site"
        ;;
esac
