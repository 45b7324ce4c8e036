#!/usr/bin/env bash
# Installs what building and testing Krellum needs on Debian 12 and configures a build.
# Usage: source from tools/play or tools/test.
set -euo pipefail

packages=(build-essential cmake qt6-base-dev qt6-multimedia-dev qt6-svg-dev libbenchmark-dev
          desktop-file-utils appstream strace clang libclang-rt-14-dev libxcb1-dev xvfb
          weston qt6-wayland dbus-daemon at-spi2-core libglib2.0-bin imagemagick)

missing_packages() {
    local package
    for package in "${packages[@]}"; do
        dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' || echo "$package"
    done
}

install_missing() {
    local missing
    missing=$(missing_packages)
    [ -z "$missing" ] && return 0
    local sudo=()
    [ "$(id -u)" -ne 0 ] && sudo=(sudo)
    echo "Installing: $missing"
    "${sudo[@]}" apt-get update -qq
    # shellcheck disable=SC2086
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends $missing
}

# build DIR [cmake options...]: configures and builds the project into DIR.
build() {
    local dir=$1
    shift
    cmake -S "$root" -B "$dir" "$@" >/dev/null
    cmake --build "$dir" --parallel "$(nproc)"
}

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
install_missing
