# Sanitizer and fuzzing builds. Everything compiled after this file (library,
# tests, examples, fuzz targets) gets the same instrumentation, so a report can
# come from any of them and the first one ends the run.
#   VASTREL_SANITIZE: a -fsanitize list, e.g. "address,undefined" or "thread".
#   VASTREL_BUILD_FUZZ: builds fuzz/ (clang only); adds coverage feedback to the
#     library and links each target with libFuzzer's driver.
set(VASTREL_SANITIZE "" CACHE STRING "Sanitizers for every target, as a -fsanitize list (empty: none)")
option(VASTREL_BUILD_FUZZ "Build the libFuzzer targets under fuzz/ (clang)" OFF)

set(_instrumentation "${VASTREL_SANITIZE}")
if(VASTREL_BUILD_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    message(FATAL_ERROR "VASTREL_BUILD_FUZZ needs clang (libFuzzer)")
  endif()
  if(_instrumentation STREQUAL "")
    set(_instrumentation "address,undefined")
  endif()
  set(_instrumentation "fuzzer-no-link,${_instrumentation}")
endif()

set(VASTREL_SANITIZED OFF)
if(NOT _instrumentation STREQUAL "")
  set(VASTREL_SANITIZED ON)
  add_compile_options("-fsanitize=${_instrumentation}" -fno-sanitize-recover=all -fno-omit-frame-pointer -g)
  add_link_options("-fsanitize=${_instrumentation}")
endif()
