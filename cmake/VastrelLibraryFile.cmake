# File name, version and exported symbols of the shipped library.
if(WIN32)
  set_target_properties(vastrel PROPERTIES OUTPUT_NAME Vastrel PREFIX "" IMPORT_PREFIX "")
  # The .def makes VastrelGetInstance, undecorated, the only export, at ordinal 1.
  target_sources(vastrel PRIVATE "${CMAKE_CURRENT_SOURCE_DIR}/cmake/Vastrel.def"
                                 "${CMAKE_CURRENT_SOURCE_DIR}/cmake/Vastrel.rc")
else()
  set_target_properties(vastrel PROPERTIES
    OUTPUT_NAME vastrel
    VERSION ${PROJECT_VERSION}
    SOVERSION ${PROJECT_VERSION_MAJOR}
    LINK_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/cmake/vastrel.map")
  # VastrelGetInstance is the one symbol of ours that leaves the library.
  target_link_options(vastrel PRIVATE "LINKER:--version-script=${CMAKE_CURRENT_SOURCE_DIR}/cmake/vastrel.map")
  # A sanitized library takes its runtime from the executable that loads it.
  if(NOT VASTREL_SANITIZED)
    target_link_options(vastrel PRIVATE "LINKER:--no-undefined")
  endif()
endif()
