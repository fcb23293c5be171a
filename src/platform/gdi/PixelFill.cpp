#include "platform/gdi/PixelFill.h"

namespace duvo::gdi {

#if defined(__x86_64__) && !defined(__SANITIZE_ADDRESS__) && defined(__GNUC__) && !defined(__clang__)
__attribute__((target_clones("avx512f", "avx2", "default")))
#endif
void FillPixels(std::uint32_t* p, std::size_t count, std::uint32_t value) {
    for (std::size_t i = 0; i < count; ++i) p[i] = value;
}

}  // namespace duvo::gdi
