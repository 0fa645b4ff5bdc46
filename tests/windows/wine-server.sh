#!/bin/sh
# Starts (start) or stops (stop) the wineserver of the build's Wine prefix.
# A server kept running makes each later program start take seconds, not most
# of a minute; the prefix is created the first time (about a minute more).
set -eu
: "${WINEPREFIX:?WINEPREFIX must name the build's Wine prefix}"
export WINEPREFIX WINEARCH=win32 WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=;winedbg.exe=d"
export QEMU_RESERVED_VA="${QEMU_RESERVED_VA:-0x80800000}"
log="$WINEPREFIX.log"

# One try at a running server with a ready prefix, each step time-limited.
start_once() {
    mkdir -p "$WINEPREFIX"
    : >"$log"
    # Output to a file: the server outlives this script and must not hold
    # ctest's pipe open.
    wineserver -p >>"$log" 2>&1 </dev/null || true
    if [ ! -f "$WINEPREFIX/system.reg" ]; then
        timeout 240 wineboot -i >>"$log" 2>&1 </dev/null || return 1
    fi
    # The first program after the server starts brings up Wine's own services
    # (most of a minute under emulation): pay that here, once, rather than in
    # whichever tests start first.
    timeout 180 wine cmd.exe /c exit 0 >>"$log" 2>&1 </dev/null || return 1
}

case "$1" in
    start)
        # Wine under qemu now and then crashes or hangs while it sets up a
        # prefix or brings up its services; a clean retry gets past that.
        for attempt in 1 2 3; do
            if start_once; then
                echo "wineserver running for $WINEPREFIX (attempt $attempt)"
                exit 0
            fi
            echo "Wine start attempt $attempt failed:"
            tr -d '\r' <"$log" | tail -n 5
            wineserver -k >/dev/null 2>&1 </dev/null || true
            rm -rf "$WINEPREFIX"
        done
        exit 1
        ;;
    stop)
        wineserver -k >/dev/null 2>&1 </dev/null || true
        echo "wineserver stopped for $WINEPREFIX"
        ;;
    *)
        echo "usage: $0 start|stop" >&2
        exit 2
        ;;
esac
