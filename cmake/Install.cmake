# What `cmake --install` puts under CMAKE_INSTALL_PREFIX (GNUInstallDirs):
#   lib/libduvort.so.1          the runtime (SONAME libduvort.so.1), with
#                               libduvort.so for linking
#   lib/duvo/libduvo.so         the control module, which containers load
#   include/duvo/               the host API's headers
#   bin/                        the tools, each with its man page in
#                               share/man/man1/ (those built: a tool added to
#                               kDuvoTools below is installed once its target
#                               exists)
#   share/doc/duvo/examples/    the host scripts and the embedding example
#   lib/pkgconfig/duvo.pc       for pkg-config
#   lib/cmake/Duvo/             for find_package(Duvo): Duvo::runtime, which
#                               carries the include folder and C++20
# ("lib" is CMAKE_INSTALL_LIBDIR, lib/x86_64-linux-gnu for /usr on Debian.)
include(GNUInstallDirs)
include(CMakePackageConfigHelpers)

set(DUVO_MODULE_DIR ${CMAKE_INSTALL_LIBDIR}/duvo)

install(TARGETS duvort EXPORT DuvoTargets
  LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR} NAMELINK_COMPONENT Development)
install(FILES ${DUVO_HOST_HEADERS} DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/duvo)

# The module finds the runtime in the folder above its own.
set_target_properties(duvo PROPERTIES INSTALL_RPATH "$ORIGIN/..")
install(TARGETS duvo LIBRARY DESTINATION ${DUVO_MODULE_DIR})

set(kDuvoTools duvo-run duvo-regsvr duvo-view)
file(RELATIVE_PATH _duvo_bin_to_lib /${CMAKE_INSTALL_BINDIR} /${CMAKE_INSTALL_LIBDIR})
foreach(tool ${kDuvoTools})
  if(TARGET ${tool})
    set_target_properties(${tool} PROPERTIES INSTALL_RPATH "$ORIGIN/${_duvo_bin_to_lib}")
    install(TARGETS ${tool} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
    install(FILES ${PROJECT_SOURCE_DIR}/docs/man/${tool}.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
  endif()
endforeach()

install(DIRECTORY ${PROJECT_SOURCE_DIR}/examples/ DESTINATION ${CMAKE_INSTALL_DOCDIR}/examples)

# pkg-config: the prefix found from where the file lies, so that the
# package means the prefix it was installed into (cmake --install --prefix).
file(RELATIVE_PATH DUVO_PC_TO_PREFIX /${CMAKE_INSTALL_LIBDIR}/pkgconfig /)
string(REGEX REPLACE "/$" "" DUVO_PC_TO_PREFIX "${DUVO_PC_TO_PREFIX}")
configure_file(${PROJECT_SOURCE_DIR}/cmake/duvo.pc.in ${CMAKE_BINARY_DIR}/install/duvo.pc @ONLY)
install(FILES ${CMAKE_BINARY_DIR}/install/duvo.pc DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig)

install(EXPORT DuvoTargets NAMESPACE Duvo:: DESTINATION ${CMAKE_INSTALL_LIBDIR}/cmake/Duvo)
configure_package_config_file(${PROJECT_SOURCE_DIR}/cmake/DuvoConfig.cmake.in
  ${CMAKE_BINARY_DIR}/install/DuvoConfig.cmake INSTALL_DESTINATION ${CMAKE_INSTALL_LIBDIR}/cmake/Duvo)
write_basic_package_version_file(${CMAKE_BINARY_DIR}/install/DuvoConfigVersion.cmake
  COMPATIBILITY SameMajorVersion)
install(FILES ${CMAKE_BINARY_DIR}/install/DuvoConfig.cmake ${CMAKE_BINARY_DIR}/install/DuvoConfigVersion.cmake
  DESTINATION ${CMAKE_INSTALL_LIBDIR}/cmake/Duvo)
