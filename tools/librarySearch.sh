# SPDX-FileCopyrightText: The Krellum developers
# SPDX-License-Identifier: MIT

# Checks of where the project's programs look for libraries. An empty or relative entry in an
# RPATH or RUNPATH is taken from the folder the program is started in, so a library planted
# there would run inside the game; the game links only system libraries and needs neither.
# Usage: source from the other tools.

# search_path FILE: the RPATH and RUNPATH of an ELF file as readelf shows them, one a line;
# nothing when it has neither.
search_path() {
    LC_ALL=C readelf -d -W "$1" | sed -n 's/^.*(\(RPATH\|RUNPATH\)) *Library r[a-z]*path: \[\(.*\)\]$/\2/p'
}

# check_no_search_path TOOL FILE...: fails, naming it, when a FILE has an RPATH or RUNPATH.
check_no_search_path() {
    local tool=$1 file path status=0
    shift
    for file in "$@"; do
        path=$(search_path "$file")
        [ -z "$path" ] || { echo "$tool: $file searches [$path] for libraries; it must search no folder of its own" >&2; status=1; }
    done
    return "$status"
}

# check_absolute_search_path TOOL FILE...: fails, naming it, when a FILE's RPATH or RUNPATH
# holds an empty or relative entry ($ORIGIN counts as relative).
check_absolute_search_path() {
    local tool=$1 file path entry status=0
    shift
    for file in "$@"; do
        path=$(search_path "$file")
        [ -n "$path" ] || continue
        while IFS= read -r -d : entry; do
            [[ $entry == /* ]] && continue
            echo "$tool: $file searches [$path] for libraries, an empty or relative entry among them" >&2
            status=1
            break
        done <<<"$path:"
    done
    return "$status"
}

# elf_files FOLDER: the ELF programs and libraries below FOLDER, one a line, leaving out
# CMake's own probes in its CMakeFiles folders.
elf_files() {
    local file
    find "$1" -name CMakeFiles -prune -o -type f \( -perm -u+x -o -name '*.so*' \) -print | while IFS= read -r file; do
        [ "$(head -c 4 "$file")" = $'\x7fELF' ] && echo "$file"
    done
}

# check_planted_library_ignored TOOL PROGRAM: starts PROGRAM (with --version, which needs no
# display but loads every library) from a folder that holds a copy of one of the libraries
# it links, and fails when the loader opened that copy or looked up any relative path.
check_planted_library_ignored() {
    local tool=$1 program=$2 folder trace planted status=0 opened
    folder=$(mktemp -d)
    trace=$(mktemp)
    planted=$(ldconfig -p | sed -n 's/^\s*libQt6Network\.so\.6 (libc6,x86-64) => //p' | head -n 1)
    # A real copy would be loaded had the loader looked; an empty file shows the look alike.
    if [ -n "$planted" ]; then cp "$planted" "$folder/libQt6Network.so.6"; else : >"$folder/libQt6Network.so.6"; fi
    program=$(realpath "$program")
    if ! (cd "$folder" && strace -f -qq -o "$trace" -e trace=%file "$program" --version >/dev/null 2>&1); then
        echo "$tool: $program --version, started in $folder under strace, failed" >&2
        status=1
    fi
    # The path a file call names: its first argument, or its second after AT_FDCWD.
    opened=$(grep -E "^[0-9]+ +[a-z0-9_]+\((AT_FDCWD, )?\"($folder/|[^/\"])" "$trace" || true)
    if [ -n "$opened" ]; then
        echo "$tool: $program, started in $folder, looked for files there:" >&2
        echo "$opened" | head -n 5 >&2
        status=1
    fi
    rm -rf "$folder" "$trace"
    return "$status"
}
