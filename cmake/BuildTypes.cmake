# Build types. "Asan" is what `make test` uses: AddressSanitizer (with its
# leak checker) and UndefinedBehaviorSanitizer, every finding fatal, so a
# test that triggers undefined behaviour fails instead of printing and passing.
set(_duvo_sanitize "-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer")
set(CMAKE_CXX_FLAGS_ASAN "-O1 -g ${_duvo_sanitize}" CACHE STRING "C++ flags of the Asan build" FORCE)
set(CMAKE_C_FLAGS_ASAN "-O1 -g ${_duvo_sanitize}" CACHE STRING "C flags of the Asan build" FORCE)
set(CMAKE_EXE_LINKER_FLAGS_ASAN "${_duvo_sanitize}" CACHE STRING "" FORCE)
set(CMAKE_SHARED_LINKER_FLAGS_ASAN "${_duvo_sanitize}" CACHE STRING "" FORCE)
set(CMAKE_MODULE_LINKER_FLAGS_ASAN "${_duvo_sanitize}" CACHE STRING "" FORCE)

if(NOT CMAKE_BUILD_TYPE AND NOT CMAKE_CONFIGURATION_TYPES)
  set(CMAKE_BUILD_TYPE Asan CACHE STRING "Debug, Release, RelWithDebInfo or Asan" FORCE)
endif()
