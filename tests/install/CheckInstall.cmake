# cmake -DBUILD=folder -DPREFIX=folder -DEXAMPLE=script -P CheckInstall.cmake
# Installs the build into PREFIX, then runs the installed duvo-run from
# another folder with an empty registry: it finds the module in its
# $ORIGIN/../lib/duvo, before the build's own; then registers the installed
# module with the installed duvo-regsvr and runs again, saying nothing.
file(REMOVE_RECURSE "${PREFIX}")
execute_process(COMMAND ${CMAKE_COMMAND} --install "${BUILD}" --prefix "${PREFIX}"
                RESULT_VARIABLE result OUTPUT_QUIET ERROR_VARIABLE error)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${error}")
endif()
file(MAKE_DIRECTORY "${PREFIX}/elsewhere")
set(ENV{DUVO_REGISTRY} "${PREFIX}/registry")
unset(ENV{DUVO_RUN_QUIET})

execute_process(COMMAND "${PREFIX}/bin/duvo-run" "${EXAMPLE}" WORKING_DIRECTORY "${PREFIX}/elsewhere"
                RESULT_VARIABLE result OUTPUT_QUIET ERROR_VARIABLE error)
set(expected "duvo-run: DUVO.DUVOCtrl.1 is not registered; using ${PREFIX}/lib/duvo/libduvo.so for this run only\n")
if(NOT result EQUAL 0 OR NOT error STREQUAL expected)
  message(FATAL_ERROR "the installed duvo-run ended with ${result}, saying:\n${error}\nrather than:\n${expected}")
endif()

execute_process(COMMAND "${PREFIX}/bin/duvo-regsvr" -s "${PREFIX}/lib/duvo/libduvo.so" RESULT_VARIABLE result)
execute_process(COMMAND "${PREFIX}/bin/duvo-run" "${EXAMPLE}" WORKING_DIRECTORY "${PREFIX}/elsewhere"
                RESULT_VARIABLE run OUTPUT_QUIET ERROR_VARIABLE error)
file(READ "${PREFIX}/registry" registry)
string(FIND "${registry}" "@=\"${PREFIX}/lib/duvo/libduvo.so\"" found)
if(NOT result EQUAL 0 OR NOT run EQUAL 0 OR NOT error STREQUAL "" OR found EQUAL -1)
  message(FATAL_ERROR "registered: duvo-regsvr ended with ${result}, duvo-run with ${run} saying:\n${error}")
endif()
file(REMOVE_RECURSE "${PREFIX}")
