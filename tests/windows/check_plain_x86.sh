#!/bin/sh
# Code outside the SIMD folders runs on every processor path, so it must hold
# no SSE or MMX instruction. Usage: check_plain_x86.sh OBJDUMP OBJECT_DIR
set -eu
objdump="$1"
dir="$2"
checked=0
failed=0
for object in $(find "$dir" -name '*.obj' | grep -vE '/primitives/(sse2|ssse3|sse41)/' | sort); do
    checked=$((checked + 1))
    if "$objdump" -d "$object" | grep -qE '%(xmm|mm)[0-9]'; then
        echo "SIMD instructions in $object:" >&2
        "$objdump" -d "$object" | grep -E '%(xmm|mm)[0-9]' | head -5 >&2
        failed=1
    fi
done
[ "$checked" -gt 0 ] || { echo "no objects under $dir" >&2; exit 1; }
[ "$failed" -eq 0 ] || exit 1
echo "$checked objects outside the SIMD folders: plain x86 and x87 only"
