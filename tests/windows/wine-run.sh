#!/bin/sh
# Runs one Windows program under Wine: the cross build's emulator, so ctest
# starts Wine and the build never does. The caller sets WINEPREFIX (the
# build's own prefix) and, to pick the emulated processor, QEMU_CPU.
set -u
: "${WINEPREFIX:?WINEPREFIX must name the build's Wine prefix}"
export WINEPREFIX WINEARCH=win32 WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=;winedbg.exe=d"
# Wine maps its shared user data high in the 32-bit space; qemu has to reserve
# just over 2 GiB of guest addresses for it (more works but runs far slower).
export QEMU_RESERVED_VA="${QEMU_RESERVED_VA:-0x80800000}"

# Wine's output goes to a file: a pipe can keep a console program waiting.
log=$(mktemp "${TMPDIR:-/tmp}/vastrel-wine.XXXXXX")
wine "$@" >"$log" 2>&1 </dev/null
status=$?
tr -d '\r' <"$log"
rm -f "$log"
exit "$status"
