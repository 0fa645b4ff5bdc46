#!/bin/sh
# Objects of two different processor-path folders must define no symbol in
# common: the linker keeps one copy of a symbol that several objects define
# (an inline function, a template instance), so code compiled for SSE4.1
# could serve the SSE2 or generic path. Weak and COMDAT definitions count;
# undefined and local symbols do not, nor do typeinfo objects and their names
# (UBSan's function check emits one per function type), constant data that no
# instruction-set flag changes.
# Usage: check_path_symbols.sh NM BUILD_DIR [FOLDER]
#   Path objects are those under FOLDER/<path>/ (FOLDER defaults to
#   primitives; path is generic, sse2, ssse3 or sse41), anywhere in BUILD_DIR.
set -eu
nm="$1"
dir="$2"
folder="${3:-primitives}"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# A renamed target or a removed source leaves its old objects behind; only
# those that the build's current rules still make count: build.ninja, or the
# build.make of each target directory that the last configure listed. A
# directory without rules (not a build's top) has every object counted.
rules=""
if [ -f "$dir/build.ninja" ]; then
    rules="$dir/build.ninja"
elif [ -f "$dir/CMakeFiles/TargetDirectories.txt" ]; then
    rules=$(while read -r target; do
        if [ -f "$target/build.make" ]; then echo "$target/build.make"; fi
    done <"$dir/CMakeFiles/TargetDirectories.txt")
fi

find "$dir" -type f \( -name '*.o' -o -name '*.obj' \) | grep -E "/$folder/(generic|sse2|ssse3|sse41)/" | sort \
    >"$work/found"
stale=0
: >"$work/symbols"
while read -r object; do
    # shellcheck disable=SC2086
    if [ -n "$rules" ] && ! grep -qF "${object#"$dir"/}" $rules; then
        stale=$((stale + 1))
        continue
    fi
    path=$(echo "$object" | sed -E "s#.*/$folder/(generic|sse2|ssse3|sse41)/.*#\\1#")
    # POSIX format puts the name first: "name type value [size]".
    "$nm" -P -g --defined-only "$object" |
        awk -v path="$path" -v object="$object" '$1 !~ /^_?_ZT[IS]/ { print $1, path, object }' >>"$work/symbols"
done <"$work/found"
sort -o "$work/symbols" "$work/symbols"
objects=$(awk '{ print $3 }' "$work/symbols" | sort -u | wc -l)
[ "$objects" -gt 0 ] || { echo "no objects under $dir/**/$folder/<path>/ define any symbol" >&2; exit 1; }
note=""
[ "$stale" -eq 0 ] || note=" ($stale objects that the build no longer makes skipped)"

# Grouped by symbol, then by path: one report for each symbol of two paths.
report=$(awk '
    function flush() {
        if (count > 1) printf "%s is defined by objects of %d paths (%s):%s\n", symbol, count, paths, objects
    }
    $1 != symbol { flush(); symbol = $1; count = 0; paths = ""; last = ""; objects = "" }
    $2 != last { paths = paths (count ? ", " : "") $2; count++; last = $2 }
    { objects = objects "\n    " $3 }
    END { flush() }' "$work/symbols")
if [ -n "$report" ]; then
    # Demangled for reading; mingw prefixes C++ names with one more underscore.
    if command -v c++filt >/dev/null 2>&1; then
        echo "$report" | sed -E 's/(^| )__Z/\1_Z/' | c++filt >&2
    else
        echo "$report" >&2
    fi
    [ -z "$note" ] || echo "${note# }" >&2
    echo "symbols defined in two path folders: $(echo "$report" | grep -c '^[^ ]')" >&2
    exit 1
fi
echo "$objects path objects: no symbol defined in two path folders$note"
