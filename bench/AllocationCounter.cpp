/*
 * Replaces the global operator new and delete with versions that keep running totals of heap use.
 * The new forms shown lead to Allocate, which hides a small header in front of the caller's block
 * and adds to two shared counters. The delete forms lead to Free, which reads that header back to
 * undo the byte count and find the address malloc's family handed out. A block must therefore come
 * from Allocate before Free may see it.
 */
#include "AllocationCounter.h"

#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <new>

namespace {

// Each block carries a header before what the caller gets: the header's own
// size (a multiple of the alignment) and the size asked for.
struct Header {
    std::size_t headerSize;
    std::size_t size;
};

// The benchmarks run on one thread; relaxed atomics keep the count exact if
// a library starts another.
std::int64_t g_liveBytes = 0;
std::int64_t g_allocations = 0;

void* Allocate(std::size_t size, std::size_t align) {
    // With a 16-byte Header, align 16 gives 32 and align 64 gives 64, so the caller's pointer
    // keeps the alignment and the Header fits below it.
    const std::size_t headerSize =
        std::max<std::size_t>(align, sizeof(Header) * 2) / sizeof(Header) * sizeof(Header);
    // Rounded up because aligned_alloc wants a multiple of align: size 20 at align 16 gives 67 /
    // 16 * 16 = 64. A size of 0 still gets a byte of its own.
    const std::size_t total = (headerSize + std::max<std::size_t>(size, 1) + align - 1) / align * align;
    auto* base = static_cast<unsigned char*>(std::aligned_alloc(align, total));
    // Thrown before the counters move, so a failed request leaves both unchanged.
    if (!base) throw std::bad_alloc();
    unsigned char* user = base + headerSize;
    *reinterpret_cast<Header*>(user - sizeof(Header)) = Header{headerSize, size};
    __atomic_add_fetch(&g_liveBytes, static_cast<std::int64_t>(size), __ATOMIC_RELAXED);
    __atomic_add_fetch(&g_allocations, 1, __ATOMIC_RELAXED);
    return user;
}

void Free(void* p) {
    if (!p) return;
    auto* user = static_cast<unsigned char*>(p);
    const Header h = *reinterpret_cast<const Header*>(user - sizeof(Header));
    __atomic_sub_fetch(&g_liveBytes, static_cast<std::int64_t>(h.size), __ATOMIC_RELAXED);
    // The stored headerSize leads back to the base, whatever alignment the block was made with.
    std::free(user - h.headerSize);
}

constexpr std::size_t kDefault = __STDCPP_DEFAULT_NEW_ALIGNMENT__;

}  // namespace

namespace bench {

std::int64_t LiveHeapBytes() { return __atomic_load_n(&g_liveBytes, __ATOMIC_RELAXED); }
std::int64_t Allocations() { return __atomic_load_n(&g_allocations, __ATOMIC_RELAXED); }

}  // namespace bench

void* operator new(std::size_t size) { return Allocate(size, kDefault); }
void* operator new[](std::size_t size) { return Allocate(size, kDefault); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    try {
        return Allocate(size, kDefault);
    } catch (...) {
        return nullptr;
    }
}
void* operator new[](std::size_t size, const std::nothrow_t& t) noexcept { return operator new(size, t); }
void* operator new(std::size_t size, std::align_val_t align) {
    return Allocate(size, std::max(kDefault, static_cast<std::size_t>(align)));
}
void* operator new[](std::size_t size, std::align_val_t align) {
    return Allocate(size, std::max(kDefault, static_cast<std::size_t>(align)));
}

void operator delete(void* p) noexcept { Free(p); }
void operator delete[](void* p) noexcept { Free(p); }
// The size passed here is ignored; the header already holds the one counted.
void operator delete(void* p, std::size_t) noexcept { Free(p); }
void operator delete[](void* p, std::size_t) noexcept { Free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { Free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { Free(p); }
void operator delete(void* p, std::align_val_t) noexcept { Free(p); }
void operator delete[](void* p, std::align_val_t) noexcept { Free(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { Free(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { Free(p); }
