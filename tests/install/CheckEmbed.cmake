# cmake -DBUILD=folder -DPREFIX=folder -DCXX=compiler -DFLAGS=flags -P CheckEmbed.cmake
# Installs the build into PREFIX and checks what a program outside the tree
# meets there: the installed layout, then the embedding example copied from
# share/doc/duvo/examples/embed built against the prefix through
# find_package(Duvo) and through pkg-config, and run with the installed
# module registered by the installed duvo-regsvr, each writing its PNG.
# FLAGS are the build's own compile flags (its sanitizers), which a program
# linking this build's runtime needs too.
function(check what)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "${what} failed (${result}):\n${out}\n${err}")
  endif()
  set(OUT "${out}" PARENT_SCOPE)
endfunction()

file(REMOVE_RECURSE "${PREFIX}")
check("cmake --install" ${CMAKE_COMMAND} --install "${BUILD}" --prefix "${PREFIX}")
foreach(file lib/libduvort.so.1 lib/libduvort.so lib/duvo/libduvo.so include/duvo/Host.h include/duvo/Control.h
             include/duvo/Input.h include/duvo/Value.h bin/duvo-run bin/duvo-regsvr share/man/man1/duvo-run.1
             share/man/man1/duvo-regsvr.1 share/doc/duvo/examples/atelier.lua
             share/doc/duvo/examples/embed/main.cpp lib/pkgconfig/duvo.pc lib/cmake/Duvo/DuvoConfig.cmake)
  if(NOT EXISTS "${PREFIX}/${file}")
    message(FATAL_ERROR "not installed: ${file}")
  endif()
endforeach()
check("readelf" readelf -d "${PREFIX}/lib/libduvort.so.1")
if(NOT OUT MATCHES "SONAME\\)[^\n]*libduvort\\.so\\.1\\]")
  message(FATAL_ERROR "the runtime's SONAME is not libduvort.so.1:\n${OUT}")
endif()

set(ENV{DUVO_REGISTRY} "${PREFIX}/registry")
check("duvo-regsvr" "${PREFIX}/bin/duvo-regsvr" -s "${PREFIX}/lib/duvo/libduvo.so")
set(source "${PREFIX}/work/embed")
file(COPY "${PREFIX}/share/doc/duvo/examples/embed" DESTINATION "${PREFIX}/work")

# find_package(Duvo): Duvo::runtime brings the include folder and C++20.
check("configuring the example" ${CMAKE_COMMAND} -S "${source}" -B "${PREFIX}/work/cmake"
      "-DCMAKE_PREFIX_PATH=${PREFIX}" "-DCMAKE_CXX_COMPILER=${CXX}" "-DCMAKE_CXX_FLAGS=${FLAGS}"
      -DCMAKE_BUILD_TYPE=)
check("building the example" ${CMAKE_COMMAND} --build "${PREFIX}/work/cmake")
check("the example built by CMake" "${PREFIX}/work/cmake/embed" "${PREFIX}/work/cmake.png")

# pkg-config, as the example's comment says.
set(ENV{PKG_CONFIG_PATH} "${PREFIX}/lib/pkgconfig")
check("pkg-config" pkg-config --cflags --libs duvo)
separate_arguments(pc UNIX_COMMAND "${OUT}")
separate_arguments(flags UNIX_COMMAND "${FLAGS}")
check("compiling with pkg-config" ${CXX} ${flags} "${source}/main.cpp" ${pc} -o "${PREFIX}/work/embed-pc")
set(ENV{LD_LIBRARY_PATH} "${PREFIX}/lib")
check("the example built with pkg-config" "${PREFIX}/work/embed-pc" "${PREFIX}/work/pc.png")

foreach(png cmake.png pc.png)
  file(READ "${PREFIX}/work/${png}" head LIMIT 24 HEX)
  # The signature, IHDR, 800 x 300.
  if(NOT head STREQUAL "89504e470d0a1a0a0000000d49484452000003200000012c")
    message(FATAL_ERROR "${png} is no PNG of 800 x 300: ${head}")
  endif()
endforeach()
file(REMOVE_RECURSE "${PREFIX}")
