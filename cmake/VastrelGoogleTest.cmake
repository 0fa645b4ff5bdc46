# GoogleTest for the test suites: the installed package natively; for a cross
# build, compiled from Debian's googletest sources with the same toolchain.
if(CMAKE_CROSSCOMPILING)
  set(VASTREL_GTEST_SOURCE_DIR "/usr/src/googletest" CACHE PATH "GoogleTest sources for cross builds")
  set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
  set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
  add_subdirectory("${VASTREL_GTEST_SOURCE_DIR}" "${PROJECT_BINARY_DIR}/googletest" EXCLUDE_FROM_ALL SYSTEM)
  # Its CMake names the targets GTest::gtest and GTest::gtest_main, as the package does.
else()
  find_package(GTest REQUIRED)
endif()
