// A hash table from an integer key to a small value, stored flat: one array
// of key-value slots, probed linearly from the slot the key hashes to, and a
// bit per slot telling which are used. Kept between 40 % and 80 % full, so
// an entry of a 4-byte key and an 8-byte value costs about 20 bytes, where a
// node-based table costs 32 or more; indexes of one entry per record use it.
//
// Pointers to values stay good until the next Insert or Erase.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <utility>
#include <vector>

template <class Key, class Value>
class FlatMap {
    static_assert(std::is_integral_v<Key>, "keys are integers");

public:
    int size() const { return m_size; }

    // The value of key, or null.
    const Value* Find(Key key) const {
        if (m_size == 0) return nullptr;
        for (std::size_t i = Home(key);; i = Next(i)) {
            if (!m_used[i]) return nullptr;
            if (m_slots[i].key == key) return &m_slots[i].value;
        }
    }
    Value* Find(Key key) { return const_cast<Value*>(std::as_const(*this).Find(key)); }

    // The value of key, inserted as value when key is not there yet; the
    // flag tells whether it was inserted.
    std::pair<Value*, bool> Insert(Key key, const Value& value) {
        if (Value* found = Find(key)) return {found, false};
        if ((m_size + 1) * 5 > static_cast<std::int64_t>(m_slots.size()) * 4) Grow();
        std::size_t i = Home(key);
        while (m_used[i]) i = Next(i);
        m_slots[i] = Slot{key, value};
        m_used[i] = true;
        ++m_size;
        return {&m_slots[i].value, true};
    }

    // Removes key, if there. The later slots of its run move back so that
    // every key stays reachable from its home slot.
    void Erase(Key key) {
        if (m_size == 0) return;
        std::size_t hole = Home(key);
        while (true) {
            if (!m_used[hole]) return;
            if (m_slots[hole].key == key) break;
            hole = Next(hole);
        }
        for (std::size_t i = Next(hole); m_used[i]; i = Next(i)) {
            const std::size_t home = Home(m_slots[i].key);
            // The entry at i may fill the hole unless its home lies
            // cyclically in (hole, i].
            const bool staysReachable = hole < i ? (home > hole && home <= i) : (home > hole || home <= i);
            if (staysReachable) continue;
            m_slots[hole] = m_slots[i];
            hole = i;
        }
        m_used[hole] = false;
        --m_size;
    }

    // Removes every entry and releases the storage.
    void Clear() {
        std::vector<Slot>().swap(m_slots);
        std::vector<bool>().swap(m_used);
        m_size = 0;
        m_shift = 64;
    }

private:
    struct Slot {
        Key key;
        Value value;
    };

    // Fibonacci hashing: the top bits of the key times 2^64 / phi, so that
    // consecutive ids spread over the whole table.
    std::size_t Home(Key key) const {
        return static_cast<std::size_t>((static_cast<std::uint64_t>(key) * 0x9E3779B97F4A7C15ull) >> m_shift);
    }
    std::size_t Next(std::size_t i) const { return (i + 1) & (m_slots.size() - 1); }

    void Grow() {
        const std::size_t capacity = m_slots.empty() ? 8 : m_slots.size() * 2;
        std::vector<Slot> slots(capacity);
        std::vector<bool> used(capacity);
        slots.swap(m_slots);
        used.swap(m_used);
        m_shift = 64 - std::countr_zero(capacity);
        for (std::size_t j = 0; j < slots.size(); ++j) {
            if (!used[j]) continue;
            std::size_t i = Home(slots[j].key);
            while (m_used[i]) i = Next(i);
            m_slots[i] = slots[j];
            m_used[i] = true;
        }
    }

    std::vector<Slot> m_slots;  // a power of two of them, or none
    std::vector<bool> m_used;
    int m_size = 0;
    int m_shift = 64;  // 64 - log2(capacity)
};
