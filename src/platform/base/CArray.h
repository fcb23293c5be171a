// A growable array of values, kept in insertion order. TYPE is the element,
// ARG_TYPE the type in which Add and SetAt take one (usually const TYPE&).
//
// Indices are 0-based ints. Out-of-range indices have two outcomes, never
// memory corruption:
// - writes (SetAt, RemoveAt) with an index that designates no element do
//   nothing;
// - reads (GetAt, operator[], ElementAt) with such an index are a programming
//   error: the process stops with a message naming the index and the size.
//   Code that holds indices across removals checks them with IsValidIndex
//   first.
//
// Storage grows by an eighth of the size (at least 4 elements) when full, as
// the framework's array grows by default: appends stay amortized constant,
// and a large array holds little more room than it uses. The array itself is
// a pointer and three ints (24 bytes): a bar's day list costs no more than
// its entries. Elements must move without throwing (every record does).
//
// Change tracking, for up to kWatchers indexes kept beside the array (in the
// control's model, positions by id; in its paint, the bars' dates), each
// with its own number: FirstChanged(w) is the lowest index whose element may
// differ from what it was when MarkSeen(w) was last called. Every write
// lowers it, for every watcher, to the index written: Add, SetAt, RemoveAt
// (later elements move down), RemoveAll, assignment of the whole array, and
// the mutable accessors ElementAt and operator[], whose reference may be
// written through. A reference kept past the next MarkSeen and written
// through then is not seen: take the reference again after the index has
// looked. The watchers' marks fill the room the array's alignment leaves:
// the array stays 24 bytes. An array of a record that needs more watchers
// says so by specialising kCArrayWatchers beside the record, before any
// array of it is used (such an array is 32 bytes).
#pragma once

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <new>
#include <type_traits>
#include <utility>

#include "WinTypes.h"

template <class TYPE>
inline constexpr int kCArrayWatchers = 2;

template <class TYPE, class ARG_TYPE = const TYPE&>
class CArray {
    static_assert(std::is_nothrow_move_constructible_v<TYPE>, "CArray elements move without throwing");

public:
    static constexpr int kUnchanged = INT_MAX;  // FirstChanged() when nothing changed
    static constexpr int kWatchers = kCArrayWatchers<TYPE>;

    CArray() = default;
    CArray(const CArray& other) { CopyFrom(other); }
    CArray(CArray&& other) noexcept { Steal(other); }
    CArray& operator=(const CArray& other) {
        if (this != &other) {
            CArray copy(other);
            Release();
            Steal(copy);
        }
        Changed(0);
        return *this;
    }
    CArray& operator=(CArray&& other) noexcept {
        if (this != &other) {
            Release();
            Steal(other);
        }
        Changed(0);
        return *this;
    }
    ~CArray() { Release(); }

    int GetSize() const { return m_size; }
    BOOL IsValidIndex(int index) const { return index >= 0 && index < m_size; }

    // Appends a copy of element; returns its index.
    int Add(ARG_TYPE element) {
        if (m_size == m_capacity) {
            if (m_size == INT_MAX) {
                std::fprintf(stderr, "CArray::Add: the array already holds %d elements\n", INT_MAX);
                std::abort();
            }
            const int capacity = static_cast<int>(
                std::min<std::int64_t>(INT_MAX, std::int64_t{m_size} + std::max(4, m_size / 8)));
            TYPE* data = Allocator().allocate(static_cast<size_t>(capacity));
            // The new element first: it may be one of this array's.
            try {
                ::new (static_cast<void*>(data + m_size)) TYPE(element);
            } catch (...) {
                Allocator().deallocate(data, static_cast<size_t>(capacity));
                throw;
            }
            MoveStorage(data, capacity);
        } else {
            ::new (static_cast<void*>(m_data + m_size)) TYPE(element);
        }
        ++m_size;
        Changed(m_size - 1);
        return m_size - 1;
    }

    // Replaces the element at index; nothing happens when index designates
    // no element.
    void SetAt(int index, ARG_TYPE element) {
        if (!IsValidIndex(index)) return;
        m_data[index] = element;
        Changed(index);
    }

    // Removes count elements from index on; later elements move down by
    // count. Nothing happens unless index .. index + count - 1 all designate
    // elements (a count of 0 or less removes nothing). The storage is not
    // shrunk: FreeExtra does that.
    void RemoveAt(int index, int count = 1) {
        if (count <= 0 || !IsValidIndex(index) || std::int64_t{index} + count > std::int64_t{m_size}) return;
        std::move(m_data + index + count, m_data + m_size, m_data + index);
        std::destroy(m_data + m_size - count, m_data + m_size);
        m_size -= count;
        Changed(index);
    }

    // Destroys every element and releases the storage.
    void RemoveAll() {
        Release();
        Changed(0);
    }

    // Trims the storage to the number of elements.
    void FreeExtra() {
        if (m_capacity == m_size) return;
        if (m_size == 0) {
            Release();
            return;
        }
        MoveStorage(Allocator().allocate(static_cast<size_t>(m_size)), m_size);
    }

    // Number of elements the storage holds room for (at least GetSize()).
    int GetAllocSize() const { return m_capacity; }

    const TYPE& GetAt(int index) const { return m_data[Checked(index, "GetAt")]; }
    TYPE& ElementAt(int index) { return Mutable(index, "ElementAt"); }
    const TYPE& operator[](int index) const { return m_data[Checked(index, "operator[]")]; }
    TYPE& operator[](int index) { return Mutable(index, "operator[]"); }

    // See the change tracking above.
    int FirstChanged(int watcher = 0) const { return m_firstChanged[Watcher(watcher)]; }
    void MarkSeen(int watcher = 0) { m_firstChanged[Watcher(watcher)] = kUnchanged; }

private:
    static std::allocator<TYPE> Allocator() { return {}; }

    [[noreturn]] void Stop(const char* operation, int index) const {
        std::fprintf(stderr,
                     "CArray::%s: index %d designates no element (size %d); "
                     "check IsValidIndex before reading\n",
                     operation, index, m_size);
        std::abort();
    }

    size_t Checked(int index, const char* operation) const {
        if (!IsValidIndex(index)) Stop(operation, index);
        return static_cast<size_t>(index);
    }

    static size_t Watcher(int watcher) {
        if (watcher < 0 || watcher >= kWatchers) {
            std::fprintf(stderr, "CArray: no change watcher %d (there are %d)\n", watcher, kWatchers);
            std::abort();
        }
        return static_cast<size_t>(watcher);
    }

    void Changed(int index) {
        for (int& first : m_firstChanged) first = std::min(first, index);
    }

    TYPE& Mutable(int index, const char* operation) {
        const size_t at = Checked(index, operation);
        Changed(index);
        return m_data[at];
    }

    // Moves the elements into data, storage for capacity elements, which
    // becomes the array's.
    void MoveStorage(TYPE* data, int capacity) noexcept {
        std::uninitialized_move(m_data, m_data + m_size, data);
        std::destroy(m_data, m_data + m_size);
        if (m_data) Allocator().deallocate(m_data, static_cast<size_t>(m_capacity));
        m_data = data;
        m_capacity = capacity;
    }

    // Copies other's elements into this empty array, with room for them only.
    void CopyFrom(const CArray& other) {
        if (other.m_size == 0) return;
        TYPE* data = Allocator().allocate(static_cast<size_t>(other.m_size));
        try {
            std::uninitialized_copy(other.m_data, other.m_data + other.m_size, data);
        } catch (...) {
            Allocator().deallocate(data, static_cast<size_t>(other.m_size));
            throw;
        }
        m_data = data;
        m_size = m_capacity = other.m_size;
    }

    // Takes other's storage; other is left empty.
    void Steal(CArray& other) noexcept {
        m_data = std::exchange(other.m_data, nullptr);
        m_size = std::exchange(other.m_size, 0);
        m_capacity = std::exchange(other.m_capacity, 0);
        other.Changed(0);
    }

    void Release() noexcept {
        std::destroy(m_data, m_data + m_size);
        if (m_data) Allocator().deallocate(m_data, static_cast<size_t>(m_capacity));
        m_data = nullptr;
        m_size = m_capacity = 0;
    }

    TYPE* m_data = nullptr;
    int m_size = 0;
    int m_capacity = 0;
    int m_firstChanged[kWatchers] = {};
};
