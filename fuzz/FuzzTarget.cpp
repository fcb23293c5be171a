// The libFuzzer entry point: each input is one session (Session.h).
#include <cstddef>
#include <cstdint>

#include "Session.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    duvo::fuzz::RunSession(data, size);
    return 0;
}
