// Every operator new and delete of the benchmark binary goes through a
// counter of the bytes asked for and not yet given back: what the program
// allocates, before malloc's own headers and rounding.
#pragma once

#include <cstdint>

namespace bench {

// Bytes asked of operator new by blocks not yet deleted.
std::int64_t LiveHeapBytes();
// Calls of operator new so far.
std::int64_t Allocations();

}  // namespace bench
