#!/bin/sh
# The shipped DLL exports exactly one function: VastrelGetInstance, undecorated,
# at ordinal 1. Usage: check_dll_exports.sh OBJDUMP DLL
set -eu
objdump="$1"
dll="$2"
# objdump -p lists the export address table ("[ i] +base[ ordinal] rva") and
# the name table ("[ i] name", i being the ordinal less the base); both must
# hold one entry, and the name must lead to ordinal 1.
summary=$("$objdump" -p "$dll" | awk '
    /^Export Address Table -- Ordinal Base/ { table = "address"; next }
    /^\[Ordinal\/Name Pointer\] Table/ { table = "name"; next }
    /^[[:space:]]*$/ { table = ""; next }
    table == "address" { gsub(/[][]/, " "); print "address", $1, $3; next }
    table == "name" { gsub(/[][]/, " "); print "name", $1, $2; next }')
expected="address 0 1
name 0 VastrelGetInstance"
if [ "$summary" != "$expected" ]; then
    echo "unexpected export table of $dll:" >&2
    "$objdump" -p "$dll" | sed -n '/^The Export Tables/,/^PE File Base Relocations/p' >&2
    exit 1
fi
echo "exports of $(basename "$dll"): VastrelGetInstance at ordinal 1, nothing else"
