# Build types of our own, each with its compile flags (C and C++) and its
# link flags (executables, shared and loadable libraries).
function(duvo_build_type name compile link)
  string(TOUPPER ${name} type)
  set(CMAKE_CXX_FLAGS_${type} "${compile}" CACHE STRING "C++ flags of the ${name} build" FORCE)
  set(CMAKE_C_FLAGS_${type} "${compile}" CACHE STRING "C flags of the ${name} build" FORCE)
  foreach(kind EXE SHARED MODULE)
    set(CMAKE_${kind}_LINKER_FLAGS_${type} "${link}" CACHE STRING "" FORCE)
  endforeach()
endfunction()

# "Asan" is what `make test` uses: AddressSanitizer (with its leak checker)
# and UndefinedBehaviorSanitizer, every finding fatal, so a test that
# triggers undefined behaviour fails instead of printing and passing.
set(_duvo_sanitize "-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer")
duvo_build_type(Asan "-O1 -g ${_duvo_sanitize}" "${_duvo_sanitize}")

# "Fuzz" is what `make fuzz` builds, with clang: the sanitizers of "Asan"
# and libFuzzer's coverage instrumentation, except in the loops listed in
# fuzz/coverage-ignore.txt. Only the fuzz target links the fuzzing engine.
set(_duvo_coverage "-fsanitize=fuzzer-no-link -fsanitize-coverage-ignorelist=${CMAKE_CURRENT_LIST_DIR}/../fuzz/coverage-ignore.txt")
duvo_build_type(Fuzz "-O2 -g ${_duvo_sanitize} ${_duvo_coverage}" "${_duvo_sanitize}")

if(NOT CMAKE_BUILD_TYPE AND NOT CMAKE_CONFIGURATION_TYPES)
  set(CMAKE_BUILD_TYPE Asan CACHE STRING "Debug, Release, RelWithDebInfo, Asan or Fuzz" FORCE)
endif()
