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
// and a large array holds little more room than it uses.
//
// Change tracking, for one index kept beside the array (positions by id, in
// the control's model): FirstChanged() is the lowest index whose element may
// differ from what it was when MarkSeen() was last called. Every write lowers
// it to the index written: Add, SetAt, RemoveAt (later elements move down),
// RemoveAll, assignment of the whole array, and the mutable accessors
// ElementAt and operator[], whose reference may be written through. A
// reference kept past the next MarkSeen and written through then is not
// seen: take the reference again after the index has looked.
#pragma once

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "WinTypes.h"

template <class TYPE, class ARG_TYPE = const TYPE&>
class CArray {
public:
    static constexpr int kUnchanged = INT_MAX;  // FirstChanged() when nothing changed

    CArray() = default;
    CArray(const CArray& other) : m_elements(other.m_elements) {}
    CArray(CArray&& other) noexcept : m_elements(std::move(other.m_elements)) { other.m_firstChanged = 0; }
    CArray& operator=(const CArray& other) {
        m_elements = other.m_elements;
        m_firstChanged = 0;
        return *this;
    }
    CArray& operator=(CArray&& other) noexcept {
        m_elements = std::move(other.m_elements);
        m_firstChanged = 0;
        other.m_firstChanged = 0;
        return *this;
    }

    int GetSize() const { return static_cast<int>(m_elements.size()); }
    BOOL IsValidIndex(int index) const { return index >= 0 && index < GetSize(); }

    // Appends a copy of element; returns its index.
    int Add(ARG_TYPE element) {
        if (m_elements.size() == m_elements.capacity()) {
            // element may be one of this array's: copied before the storage moves.
            TYPE copy(element);
            m_elements.reserve(m_elements.size() + std::max<size_t>(4, m_elements.size() / 8));
            m_elements.push_back(std::move(copy));
        } else {
            m_elements.push_back(element);
        }
        Changed(GetSize() - 1);
        return GetSize() - 1;
    }

    // Replaces the element at index; nothing happens when index designates
    // no element.
    void SetAt(int index, ARG_TYPE element) {
        if (!IsValidIndex(index)) return;
        m_elements[static_cast<size_t>(index)] = element;
        Changed(index);
    }

    // Removes count elements from index on; later elements move down by
    // count. Nothing happens unless index .. index + count - 1 all designate
    // elements (a count of 0 or less removes nothing). The storage is not
    // shrunk: FreeExtra does that.
    void RemoveAt(int index, int count = 1) {
        if (count <= 0 || !IsValidIndex(index) ||
            static_cast<std::int64_t>(index) + count > static_cast<std::int64_t>(GetSize())) {
            return;
        }
        const auto first = m_elements.begin() + index;
        m_elements.erase(first, first + count);
        Changed(index);
    }

    // Destroys every element and releases the storage.
    void RemoveAll() {
        std::vector<TYPE>().swap(m_elements);
        Changed(0);
    }

    // Trims the storage to the number of elements.
    void FreeExtra() { m_elements.shrink_to_fit(); }

    // Number of elements the storage holds room for (at least GetSize()).
    int GetAllocSize() const { return static_cast<int>(m_elements.capacity()); }

    const TYPE& GetAt(int index) const { return m_elements[Checked(index, "GetAt")]; }
    TYPE& ElementAt(int index) { return Mutable(index, "ElementAt"); }
    const TYPE& operator[](int index) const { return m_elements[Checked(index, "operator[]")]; }
    TYPE& operator[](int index) { return Mutable(index, "operator[]"); }

    // See the change tracking above.
    int FirstChanged() const { return m_firstChanged; }
    void MarkSeen() { m_firstChanged = kUnchanged; }

private:
    void Changed(int index) { m_firstChanged = std::min(m_firstChanged, index); }

    TYPE& Mutable(int index, const char* operation) {
        const size_t at = Checked(index, operation);
        Changed(index);
        return m_elements[at];
    }

    size_t Checked(int index, const char* operation) const {
        if (!IsValidIndex(index)) {
            std::fprintf(stderr,
                         "CArray::%s: index %d designates no element (size %d); "
                         "check IsValidIndex before reading\n",
                         operation, index, GetSize());
            std::abort();
        }
        return static_cast<size_t>(index);
    }

    std::vector<TYPE> m_elements;
    int m_firstChanged = 0;
};
