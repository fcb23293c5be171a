// Every operator new and delete of the benchmark binary goes through a
// counter of the bytes the heap holds for it (the usable size malloc gives,
// which is what a block really costs, less malloc's own header).
#pragma once

#include <cstdint>

namespace bench {

// Bytes held by blocks from operator new not yet given back.
std::int64_t LiveHeapBytes();

}  // namespace bench
