# `make package`: a Debian package made by CPack from a Release tree
# configured for /usr. Its dependencies come from the shared libraries it
# holds (dpkg-shlibdeps); after installing it registers the module into the
# system's registry (duvo-regsvr --system) and before removal unregisters it
# (cmake/debian/postinst, prerm).
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME duvo)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "DUVO developers <duvo@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "planning chart control for Linux, its runtime and its tools")
set(CPACK_DEBIAN_PACKAGE_SECTION libs)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The staging folder is DESTDIR: what is installed names the real prefix.
set(CPACK_SET_DESTDIR ON)
set(CPACK_PACKAGING_INSTALL_PREFIX ${CMAKE_INSTALL_PREFIX})
include(GNUInstallDirs)
set(DUVO_INSTALLED_REGSVR ${CMAKE_INSTALL_FULL_BINDIR}/duvo-regsvr)
set(DUVO_INSTALLED_MODULE ${CMAKE_INSTALL_FULL_LIBDIR}/duvo/libduvo.so)
foreach(script postinst prerm)
  configure_file(${PROJECT_SOURCE_DIR}/cmake/debian/${script}.in ${CMAKE_BINARY_DIR}/debian/${script} @ONLY
                 FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ
                                  WORLD_EXECUTE)
endforeach()
set(CPACK_DEBIAN_PACKAGE_CONTROL_EXTRA ${CMAKE_BINARY_DIR}/debian/postinst ${CMAKE_BINARY_DIR}/debian/prerm)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
include(CPack)
