// The table that turns handles into the objects they name, one per kind of
// handle and per process. A handle is a slot of the table and the slot's
// generation when the handle was made, packed into one pointer-sized value
// (never null). Ending a handle moves its slot to the next generation, so a
// stale handle, or a made-up one, resolves to nothing, at the cost of an
// index check and a comparison, without a lock or a hash probe: the runtime
// is used from one thread per process, and the table is not locked. A slot
// is reused by a later object; its generation repeats only after 2^32 uses.
#pragma once

#include <cstdint>
#include <vector>

template <class Object>
class HandleTable {
public:
    using Value = std::uintptr_t;

    // A new handle for object.
    Value Add(Object* object) {
        std::uint32_t slot;
        if (m_free != kNoSlot) {
            slot = m_free;
            m_free = m_slots[slot].nextFree;
        } else {
            slot = static_cast<std::uint32_t>(m_slots.size());
            m_slots.push_back(Slot{});
        }
        Slot& s = m_slots[slot];
        s.object = object;
        s.nextFree = kNoSlot;
        return (Value{s.generation} << 32) | (Value{slot} + 1);
    }

    // Ends handle; nothing happens for one that resolves to nothing.
    void Remove(Value handle) {
        if (!Resolve(handle)) return;
        const auto slot = static_cast<std::uint32_t>((handle & 0xFFFFFFFFu) - 1);
        Slot& s = m_slots[slot];
        s.object = nullptr;
        s.generation = s.generation == UINT32_MAX ? 1 : s.generation + 1;
        s.nextFree = m_free;
        m_free = slot;
    }

    // The object handle names, or null.
    Object* Resolve(Value handle) const {
        const Value low = handle & 0xFFFFFFFFu;
        if (low == 0 || low > m_slots.size()) return nullptr;
        const Slot& s = m_slots[low - 1];
        return s.generation == (handle >> 32) ? s.object : nullptr;
    }

private:
    static constexpr std::uint32_t kNoSlot = UINT32_MAX;

    struct Slot {
        Object* object = nullptr;
        std::uint32_t generation = 1;
        std::uint32_t nextFree = kNoSlot;
    };

    std::vector<Slot> m_slots;
    std::uint32_t m_free = kNoSlot;  // the first free slot; each links to the next
};
