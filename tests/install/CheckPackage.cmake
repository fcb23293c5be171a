# cmake -DBUILD=folder -DROOT=folder -DEXAMPLE=script -P CheckPackage.cmake
# Makes the Debian package of the build with CPack, unpacks it with
# dpkg-deb -x into ROOT as a machine's root, and runs its maintainer scripts
# there as dpkg runs them (DPKG_ROOT), the system's registry redirected to a
# file of ROOT: after the installation the registry names the unpacked
# module and the unpacked duvo-run finds the control through it, saying
# nothing; after the removal's scripts the registry names it no more.
function(check what)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "${what} failed (${result}):\n${out}\n${err}")
  endif()
  set(OUT "${out}" PARENT_SCOPE)
  set(ERR "${err}" PARENT_SCOPE)
endfunction()

file(REMOVE_RECURSE "${ROOT}")
file(MAKE_DIRECTORY "${ROOT}/pack" "${ROOT}/root")
check("cpack" cpack -G DEB --config "${BUILD}/CPackConfig.cmake" -B "${ROOT}/pack"
      -D CPACK_DEBIAN_COMPRESSION_TYPE=gzip)
file(GLOB deb "${ROOT}/pack/*.deb")
if(NOT deb)
  message(FATAL_ERROR "cpack made no package")
endif()
check("dpkg-deb --field" dpkg-deb --field "${deb}" Package Depends)
if(NOT OUT MATCHES "Package: duvo\n" OR NOT OUT MATCHES "libcairo2")
  message(FATAL_ERROR "the package's fields:\n${OUT}")
endif()
set(root "${ROOT}/root")
check("dpkg-deb -x" dpkg-deb -x "${deb}" "${root}")
check("dpkg-deb -e" dpkg-deb -e "${deb}" "${ROOT}/control")
file(GLOB_RECURSE modules "${root}/libduvo.so")
list(LENGTH modules count)
if(NOT count EQUAL 1)
  message(FATAL_ERROR "the package holds ${count} modules: ${modules}")
endif()
file(GLOB_RECURSE run "${root}/duvo-run")

set(ENV{DPKG_ROOT} "${root}")
set(ENV{DUVO_REGISTRY} "${ROOT}/system-registry")
unset(ENV{DUVO_RUN_QUIET})
check("postinst configure" "${ROOT}/control/postinst" configure)
file(READ "${ROOT}/system-registry" registry)
string(FIND "${registry}" "@=\"${modules}\"" found)
if(found EQUAL -1)
  message(FATAL_ERROR "the registry does not name ${modules}:\n${registry}")
endif()
file(MAKE_DIRECTORY "${ROOT}/elsewhere")
execute_process(COMMAND "${run}" "${EXAMPLE}" WORKING_DIRECTORY "${ROOT}/elsewhere" RESULT_VARIABLE result
                OUTPUT_QUIET ERROR_VARIABLE error)
if(NOT result EQUAL 0 OR NOT error STREQUAL "")
  message(FATAL_ERROR "the installed duvo-run ended with ${result}, saying:\n${error}")
endif()

check("prerm remove" "${ROOT}/control/prerm" remove)
if(EXISTS "${ROOT}/control/postrm")
  check("postrm remove" "${ROOT}/control/postrm" remove)
endif()
file(READ "${ROOT}/system-registry" registry)
string(FIND "${registry}" "libduvo.so" found)
if(NOT found EQUAL -1)
  message(FATAL_ERROR "the registry still names the module:\n${registry}")
endif()
file(REMOVE_RECURSE "${ROOT}")
