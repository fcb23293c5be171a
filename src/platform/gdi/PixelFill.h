// Runs of one pixel value written into memory, the inner loop of every fill:
// compiled for the widest vector stores the processor has (AVX-512, AVX2,
// else the baseline's SSE2), chosen once when the runtime is loaded; long
// runs by the string store where the processor makes it fast.
#pragma once

#include <cstddef>
#include <cstdint>

namespace duvo::gdi {

// p[0 .. count) = value.
void FillPixels(std::uint32_t* p, std::size_t count, std::uint32_t value);

}  // namespace duvo::gdi
