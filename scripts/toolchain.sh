# Sourced by the build and test scripts: the choices they share, made once.
#   vastrel_clang_version  the clang of the sanitizer and fuzz builds
#   jobs                   parallel build and test jobs: VASTREL_JOBS, or all cores
# shellcheck shell=sh disable=SC2034
vastrel_clang_version=14
vastrel_clang="clang-$vastrel_clang_version"
vastrel_clangxx="clang++-$vastrel_clang_version"
jobs=${VASTREL_JOBS:-$(nproc 2>/dev/null || echo 2)}
case "$jobs" in
    '' | *[!0-9]* | 0) echo "VASTREL_JOBS must be a positive number, not '$jobs'" >&2; exit 2 ;;
esac
