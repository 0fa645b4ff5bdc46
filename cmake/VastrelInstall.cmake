include(GNUInstallDirs)
include(CMakePackageConfigHelpers)

install(TARGETS vastrel EXPORT VastrelTargets
  LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}
  ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR}
  RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
if(WIN32)
  install(FILES ${VASTREL_RUNTIME_DLLS} DESTINATION ${CMAKE_INSTALL_BINDIR})
endif()
install(FILES include/vastrel.h DESTINATION ${CMAKE_INSTALL_INCLUDEDIR})

set(_config_dir "${CMAKE_INSTALL_LIBDIR}/cmake/Vastrel")
install(EXPORT VastrelTargets NAMESPACE Vastrel:: DESTINATION "${_config_dir}")
configure_package_config_file(cmake/VastrelConfig.cmake.in "${CMAKE_CURRENT_BINARY_DIR}/VastrelConfig.cmake"
  INSTALL_DESTINATION "${_config_dir}")
write_basic_package_version_file("${CMAKE_CURRENT_BINARY_DIR}/VastrelConfigVersion.cmake"
  COMPATIBILITY SameMajorVersion)
install(FILES "${CMAKE_CURRENT_BINARY_DIR}/VastrelConfig.cmake" "${CMAKE_CURRENT_BINARY_DIR}/VastrelConfigVersion.cmake"
  DESTINATION "${_config_dir}")

configure_file(cmake/vastrel.pc.in "${CMAKE_CURRENT_BINARY_DIR}/vastrel.pc" @ONLY)
install(FILES "${CMAKE_CURRENT_BINARY_DIR}/vastrel.pc" DESTINATION "${CMAKE_INSTALL_LIBDIR}/pkgconfig")
