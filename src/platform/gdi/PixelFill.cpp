#include "platform/gdi/PixelFill.h"

#if defined(__x86_64__) && defined(__GNUC__)
#include <cpuid.h>
#define DUVO_REP_STOS 1
#endif
#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/asan_interface.h>
#endif

namespace duvo::gdi {

namespace {

#if defined(__x86_64__) && !defined(__SANITIZE_ADDRESS__) && defined(__GNUC__) && !defined(__clang__)
__attribute__((target_clones("avx512f", "avx2", "default")))
#endif
void FillVector(std::uint32_t* p, std::size_t count, std::uint32_t value) {
    for (std::size_t i = 0; i < count; ++i) p[i] = value;
}

#ifdef DUVO_REP_STOS
// Runs from this length on (a row of a band, 4 KB and more) are written by
// the string store, which on a processor with enhanced string operations
// writes whole cache lines without first reading them from memory: about a
// sixth less time for a band's background on a loaded machine, measured.
constexpr std::size_t kLongRun = 1024;

bool HasFastStrings() {
    unsigned a = 0, b = 0, c = 0, d = 0;
    return __get_cpuid_count(7, 0, &a, &b, &c, &d) && (b & (1u << 9)) != 0;
}
const bool kFastStrings = HasFastStrings();
#endif

}  // namespace

void FillPixels(std::uint32_t* p, std::size_t count, std::uint32_t value) {
#ifdef DUVO_REP_STOS
    if (count >= kLongRun && kFastStrings) {
#ifdef __SANITIZE_ADDRESS__
        // The string store is not checked by AddressSanitizer: a run that
        // leaves its memory goes through the loop, which reports it.
        if (__asan_region_is_poisoned(p, count * sizeof(std::uint32_t))) {
            FillVector(p, count, value);
            return;
        }
#endif
        asm volatile("rep stosl" : "+D"(p), "+c"(count) : "a"(value) : "memory");
        return;
    }
#endif
    FillVector(p, count, value);
}

}  // namespace duvo::gdi
