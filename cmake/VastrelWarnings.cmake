add_library(vastrel_warnings INTERFACE)
# No -Wnon-virtual-dtor: the service interface has no destructor by design.
if(CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
  target_compile_options(vastrel_warnings INTERFACE -Wall -Wextra -Wpedantic -Wshadow -Wcast-qual -Wold-style-cast -Wundef)
  if(VASTREL_WERROR)
    target_compile_options(vastrel_warnings INTERFACE -Werror)
  endif()
endif()
