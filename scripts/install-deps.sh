#!/bin/sh
# Installs the Debian packages a job needs, only those missing.
# Usage: scripts/install-deps.sh GROUP...
#   (build, example, bench, sanitize, emulate, windows, wine)
set -eu
# shellcheck source=scripts/toolchain.sh
. "$(dirname "$0")/toolchain.sh"

packages_for() {
    case "$1" in
        build) echo "cmake make g++ pkg-config libgtest-dev libgmock-dev binutils" ;;
        example) echo "libstb-dev" ;;
        bench) echo "libbenchmark-dev libyuv-dev libopencv-dev libpixman-1-dev libswscale-dev python3" ;;
        sanitize) echo "$vastrel_clang libclang-rt-$vastrel_clang_version-dev" ;;
        emulate) echo "qemu-user-static" ;;  # qemu-x86_64-static for the native suites per processor path
        windows) echo "g++-mingw-w64-i686-posix binutils-mingw-w64-i686 googletest" ;;
        wine) echo "wine wine32:i386 qemu-user-static" ;;  # needs the i386 architecture: scripts/setup-wine.sh
        *) return 1 ;;
    esac
}

missing=""
for group in "$@"; do
    # Asked here, outside the loop's word list, so that an unknown group stops
    # the script rather than the subshell.
    if ! packages=$(packages_for "$group"); then
        echo "install-deps.sh: unknown group '$group' (known: build example bench sanitize emulate windows wine)" >&2
        exit 2
    fi
    for package in $packages; do
        if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
            missing="$missing $package"
        fi
    done
done

if [ -n "$missing" ]; then
    echo "installing:$missing"
    SUDO=""
    [ "$(id -u)" -eq 0 ] || SUDO="sudo"
    $SUDO apt-get update -qq
    # shellcheck disable=SC2086
    DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends $missing
fi
