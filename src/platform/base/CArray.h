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
#pragma once

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "WinTypes.h"

template <class TYPE, class ARG_TYPE = const TYPE&>
class CArray {
public:
    int GetSize() const { return static_cast<int>(m_elements.size()); }
    BOOL IsValidIndex(int index) const { return index >= 0 && index < GetSize(); }

    // Appends a copy of element; returns its index.
    int Add(ARG_TYPE element) {
        m_elements.push_back(element);
        return GetSize() - 1;
    }

    // Replaces the element at index; nothing happens when index designates
    // no element.
    void SetAt(int index, ARG_TYPE element) {
        if (IsValidIndex(index)) m_elements[static_cast<size_t>(index)] = element;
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
    }

    // Destroys every element and releases the storage.
    void RemoveAll() { std::vector<TYPE>().swap(m_elements); }

    // Trims the storage to the number of elements.
    void FreeExtra() { m_elements.shrink_to_fit(); }

    // Number of elements the storage holds room for (at least GetSize()).
    int GetAllocSize() const { return static_cast<int>(m_elements.capacity()); }

    const TYPE& GetAt(int index) const { return m_elements[Checked(index, "GetAt")]; }
    TYPE& ElementAt(int index) { return m_elements[Checked(index, "ElementAt")]; }
    const TYPE& operator[](int index) const { return m_elements[Checked(index, "operator[]")]; }
    TYPE& operator[](int index) { return m_elements[Checked(index, "operator[]")]; }

private:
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
};
