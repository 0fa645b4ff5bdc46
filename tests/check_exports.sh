#!/bin/sh
# The shipped library defines exactly one dynamic symbol: VastrelGetInstance.
set -eu
library="$1"
symbols=$(nm -D --defined-only "$library" | awk '{print $NF}' | sort)
if [ "$symbols" != "VastrelGetInstance" ]; then
    echo "unexpected exported symbols in $library:" >&2
    echo "$symbols" >&2
    exit 1
fi
soname=$(objdump -p "$library" | awk '/SONAME/ {print $2}')
[ "$soname" = "libvastrel.so.1" ] || { echo "SONAME is '$soname'" >&2; exit 1; }
echo "exports: VastrelGetInstance only; SONAME $soname"
