# Installs the library, its public headers (all but those in a folder named "internal"), a CMake package and a
# pkg-config file.
include(CMakePackageConfigHelpers)

set(package_dir ${CMAKE_INSTALL_LIBDIR}/cmake/CVFXSD32)

install(TARGETS CVFXSD32 EXPORT CVFXSD32)
install(DIRECTORY cvfxsd32 DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}
    FILES_MATCHING PATTERN "*.h" PATTERN "*.def" PATTERN "internal" EXCLUDE)

install(EXPORT CVFXSD32 NAMESPACE CVFXSD32:: FILE CVFXSD32Config.cmake DESTINATION ${package_dir})
write_basic_package_version_file(CVFXSD32ConfigVersion.cmake COMPATIBILITY SameMajorVersion)
install(FILES ${PROJECT_BINARY_DIR}/CVFXSD32ConfigVersion.cmake DESTINATION ${package_dir})

# The prefix is written relative to the file, so that it holds wherever the package is installed.
file(RELATIVE_PATH pkgconfig_to_prefix /${CMAKE_INSTALL_LIBDIR}/pkgconfig /)
configure_file(cmake/cvfxsd32.pc.in cvfxsd32.pc @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/cvfxsd32.pc DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig)
