#!/usr/bin/env bash
# Installs what Tipor3 needs from Debian, builds it, then starts it ("run")
# or runs every test ("test").  Safe to repeat: it installs only what is missing.
set -euo pipefail

usage() { echo "usage: $0 run|test" >&2; exit 2; }
[ $# -eq 1 ] || usage
mode=$1
case "$mode" in run|test) ;; *) usage ;; esac

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${TIPOR3_BUILD_DIR:-$root/build}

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
    binutils-mingw-w64-x86-64 mingw-w64-x86-64-dev
)
packages=("${run_packages[@]}")
[ "$mode" = test ] && packages+=("${test_packages[@]}")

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
    cmake -S "$root" -B "$build" -G Ninja -DTIPOR3_BUILD_TESTS=$tests ${TIPOR3_CMAKE_ARGS:-}
    cmake --build "$build" --parallel
}

install_missing
configure_and_build
if [ "$mode" = run ]; then
    exec "$build/bin/tipor3"
fi
ctest --test-dir "$build" --output-on-failure --parallel "$(nproc)"
