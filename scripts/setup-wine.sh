#!/bin/sh
# Makes this machine run 32-bit Windows programs: the cross toolchain and
# GoogleTest sources, Wine for 32-bit programs, and qemu registered as the
# interpreter of 32-bit x86 Linux programs (Wine's own), for machines that
# cannot run them natively and to let tests pick the emulated processor.
# Safe to run again: it installs and registers only what is missing.
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
SUDO=""
[ "$(id -u)" -eq 0 ] || SUDO="sudo"

if ! dpkg --print-foreign-architectures | grep -qx i386; then
    $SUDO dpkg --add-architecture i386
    # New architecture: the package lists must be read again.
    $SUDO apt-get update -qq
fi
"$root/scripts/install-deps.sh" windows wine

binfmt=/proc/sys/fs/binfmt_misc
if [ ! -e "$binfmt/register" ]; then
    $SUDO mount -t binfmt_misc binfmt_misc "$binfmt"
fi
# A registration without flag F would look for the interpreter inside each
# program's mount namespace; replace it.
if [ -e "$binfmt/qemu-i386" ] && ! grep -q '^flags:.*F' "$binfmt/qemu-i386"; then
    echo -1 | $SUDO tee "$binfmt/qemu-i386" >/dev/null
fi
if [ ! -e "$binfmt/qemu-i386" ]; then
    # 32-bit little-endian x86 ELF executables and shared objects.
    magic='\x7fELF\x01\x01\x01\x00\x00\x00\x00\x00\x00\x00\x00\x00\x02\x00\x03\x00'
    mask='\xff\xff\xff\xff\xff\xfe\xfe\x00\xff\xff\xff\xff\xff\xff\xff\xff\xfe\xff\xff\xff'
    printf '%s' ":qemu-i386:M::$magic:$mask:/usr/bin/qemu-i386-static:F" | $SUDO tee "$binfmt/register" >/dev/null
fi
grep -q '^enabled' "$binfmt/qemu-i386"
echo "wine: $(QEMU_RESERVED_VA=0x80800000 wine --version 2>/dev/null), 32-bit programs through qemu-i386-static"
