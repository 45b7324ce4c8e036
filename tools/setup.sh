#!/usr/bin/env bash
# SPDX-FileCopyrightText: The Krellum developers
# SPDX-License-Identifier: MIT

# Installs what building and testing Krellum needs on Debian 12 and configures a build.
# Usage: source from the other tools.
set -euo pipefail

packages=(build-essential git cmake qt6-base-dev qt6-multimedia-dev qt6-svg-dev libbenchmark-dev
          qt6-tools-dev qt6-l10n-tools qt6-translations-l10n
          desktop-file-utils appstream strace clang libclang-rt-14-dev groff-base man-db
          dpkg-dev debhelper lintian reuse debootstrap autopkgtest pulseaudio pulseaudio-utils libxcb1-dev xvfb
          weston qt6-wayland dbus-daemon
          at-spi2-core libglib2.0-bin imagemagick clang-tidy shellcheck)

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

# in_repository: whether the project's folder is the top of a git repository; a tree unpacked
# from the source package, or made by git archive, is not.
in_repository() {
    local prefix
    prefix=$(git -C "$root" rev-parse --show-prefix 2>/dev/null) && [ -z "$prefix" ]
}

# source_files: the project's source files, each followed by a null byte. In a repository,
# those that a commit of everything would hold now (tracked and new files, changes included);
# elsewhere every file but the builds' folders, the ones that .gitignore names.
source_files() {
    local file
    if ! in_repository; then
        (cd "$root" && find . \( -path ./.git -o -path ./build -o -path './obj-*' \) -prune -o \
            \( -type f -o -type l \) -printf '%P\0')
        return
    fi
    git -C "$root" ls-files -z --cached --others --exclude-standard | while IFS= read -r -d '' file; do
        [ -e "$root/$file" ] || [ -L "$root/$file" ] && printf '%s\0' "$file"
    done
}

# copy_source DIR: the source files, copied into DIR.
copy_source() {
    mkdir -p "$1"
    source_files | tar -C "$root" --null --files-from=- -cf - | tar -C "$1" -xf -
}

# The environment in which the game runs headless: no display, no session bus.
# shellcheck disable=SC2034 # for the tools that source this file
headless=(QT_QPA_PLATFORM=offscreen DBUS_SESSION_BUS_ADDRESS=unix:path=/nonexistent)

# lists_folder FOLDER COMMAND...: runs COMMAND, which starts the game and ends it within a
# bounded time, under strace, and succeeds when the game opened FOLDER to list it.
lists_folder() {
    local folder=$1 trace status=0
    shift
    trace=$(mktemp)
    strace -f -qq -o "$trace" -e trace=openat "$@" >/dev/null 2>&1 || true
    grep -Eq "openat\(AT_FDCWD, \"$folder\", [^)]*O_DIRECTORY[^)]*\) = [0-9]+" "$trace" || status=1
    rm -f "$trace"
    return "$status"
}

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
install_missing
