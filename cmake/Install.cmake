# The installed tree: bin, lib, include, and the CMake package with the toolchain files.

include(CMakePackageConfigHelpers)

set(package lib/cmake/Keelhall)

set_target_properties(Keelhall PROPERTIES EXPORT_NAME Library)
set_target_properties(KeelhallRuntime PROPERTIES EXPORT_NAME Runtime)
set_target_properties(keelhall_interfaces PROPERTIES EXPORT_NAME Interfaces)
set_target_properties(keelhall_host PROPERTIES EXPORT_NAME Host)

# As if --strip were always given.
install(CODE "set(CMAKE_INSTALL_DO_STRIP TRUE)")
install(TARGETS Keelhall KeelhallRuntime keelhall_interfaces keelhall_host EXPORT KeelhallTargets
  INCLUDES DESTINATION include)
foreach(dll IN LISTS KEELHALL_TOOLCHAIN_DLLS)
  install(PROGRAMS ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/${dll} DESTINATION bin)
endforeach()
install(DIRECTORY include/keelhall src/runtime/ src/host DESTINATION include FILES_MATCHING PATTERN "*.h")

configure_package_config_file(cmake/KeelhallConfig.cmake.in package/KeelhallConfig.cmake
  INSTALL_DESTINATION ${package} NO_SET_AND_CHECK_MACRO NO_CHECK_REQUIRED_COMPONENTS_MACRO)
# The runtime's classes are compiled into the host, and their layout may change with any minor version.
write_basic_package_version_file(package/KeelhallConfigVersion.cmake COMPATIBILITY SameMinorVersion)
install(EXPORT KeelhallTargets NAMESPACE Keelhall:: DESTINATION ${package})
install(DIRECTORY cmake/package/ ${PROJECT_BINARY_DIR}/package/ DESTINATION ${package})
install(FILES cmake/mingw.cmake ${CMAKE_TOOLCHAIN_FILE} DESTINATION ${package})
