// Storage for the drawing objects that are made and deleted at every paint
// (a pen for each bar outline, a brush for each colour): a deleted object's
// block is kept on a free list and given to the next object of its class,
// so that after the first paint making one allocates nothing. The runtime is
// used from one thread per process, as for the handle tables; the blocks are
// never given back, so the pool holds as many as were ever alive at once.
//
// Under AddressSanitizer every block goes back to the heap, so that a use of
// a deleted object is still caught.
#pragma once

#include <cstddef>
#include <new>

namespace duvo::gdi {

// Derive T from Pooled<T> to give T this storage.
template <class T>
class Pooled {
public:
    static void* operator new(std::size_t size) {
        // A class derived from T, of another size, takes the heap's blocks.
        if (kHeapOnly || size != sizeof(T) || !s_free) return ::operator new(size);
        Block* block = s_free;
        s_free = block->next;
        return block;
    }
    static void operator delete(void* p, std::size_t size) noexcept {
        if (!p) return;
        if (kHeapOnly || size != sizeof(T)) {
            ::operator delete(p);
            return;
        }
        s_free = ::new (p) Block{s_free};
    }

private:
#if defined(__SANITIZE_ADDRESS__)
    static constexpr bool kHeapOnly = true;
#else
    static constexpr bool kHeapOnly = false;
#endif

    // Laid in the block of a deleted object, which is larger.
    struct Block {
        Block* next;
    };

    static inline Block* s_free = nullptr;
};

}  // namespace duvo::gdi
