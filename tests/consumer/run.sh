#!/bin/sh
# Installs the built library into a scratch prefix, then builds and runs a
# consumer through find_package and through pkg-config.
set -eu
build_dir="$1"
work="$2"
here=$(cd "$(dirname "$0")" && pwd)
rm -rf "$work"
mkdir -p "$work"
cmake --install "$build_dir" --prefix "$work/prefix" >/dev/null
cmake -S "$here" -B "$work/build" -DCMAKE_PREFIX_PATH="$work/prefix" >/dev/null
cmake --build "$work/build" >/dev/null
"$work/build/consumer"
libdir=$(ls -d "$work/prefix"/lib*/pkgconfig | head -n1)
PKG_CONFIG_PATH="$libdir" pkg-config --exists --print-errors "vastrel >= 1.1.0.10300"
# pkg-config's file carries the prefix configured at build time; point it here.
flags=$(PKG_CONFIG_PATH="$libdir" pkg-config --define-variable=prefix="$work/prefix" --cflags --libs vastrel)
# shellcheck disable=SC2086
c++ -std=c++17 "$here/main.cpp" $flags -o "$work/consumer-pc"
LD_LIBRARY_PATH="$(dirname "$libdir")" "$work/consumer-pc"
