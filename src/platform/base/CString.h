// A text of single bytes in the Windows-1252 code page, as the control sees
// it: lengths are byte counts, comparisons are byte comparisons (unsigned, as
// the runtime's strcmp compares). The bytes may contain NUL; the C-string view
// then ends at the first one, as every C-string reader of the text does.
#pragma once

#include <compare>
#include <string>
#include <string_view>

#include "WinTypes.h"

class CString {
public:
    CString() = default;
    CString(const char* text) : m_bytes(text ? text : "") {}
    CString(const char* bytes, int length) : m_bytes(bytes, length > 0 ? static_cast<size_t>(length) : 0) {}
    CString(char c, int repeat = 1) : m_bytes(repeat > 0 ? static_cast<size_t>(repeat) : 0, c) {}
    explicit CString(std::string_view bytes) : m_bytes(bytes) {}
    explicit CString(std::string&& bytes) : m_bytes(std::move(bytes)) {}

    int GetLength() const { return static_cast<int>(m_bytes.size()); }
    BOOL IsEmpty() const { return m_bytes.empty(); }
    void Empty() { m_bytes.clear(); }

    // The byte at index, or NUL outside the text.
    char GetAt(int index) const {
        return index >= 0 && index < GetLength() ? m_bytes[static_cast<size_t>(index)] : '\0';
    }
    char operator[](int index) const { return GetAt(index); }

    // Substrings clamp their bounds to the text: a start past the end gives an
    // empty text, a negative start or count counts as 0.
    CString Mid(int first) const { return Mid(first, GetLength()); }
    CString Mid(int first, int count) const;
    CString Left(int count) const { return Mid(0, count); }
    CString Right(int count) const;

    // Index of the first occurrence at or after start, or -1.
    int Find(char c, int start = 0) const;
    int Find(const char* sub, int start = 0) const;

    int Compare(const char* other) const;
    // As Compare, with the ASCII letters of both texts in lower case.
    int CompareNoCase(const char* other) const;

    operator const char*() const { return m_bytes.c_str(); }
    const char* c_str() const { return m_bytes.c_str(); }
    const std::string& bytes() const { return m_bytes; }

    CString& operator+=(const CString& s) {
        m_bytes += s.m_bytes;
        return *this;
    }
    CString& operator+=(const char* s) {
        m_bytes += s ? s : "";
        return *this;
    }
    CString& operator+=(char c) {
        m_bytes += c;
        return *this;
    }

    friend CString operator+(CString a, const CString& b) { return a += b; }
    friend CString operator+(CString a, const char* b) { return a += b; }
    friend CString operator+(const char* a, const CString& b) { return CString(a) += b; }
    friend CString operator+(CString a, char b) { return a += b; }

    friend bool operator==(const CString& a, const CString& b) { return a.m_bytes == b.m_bytes; }
    friend bool operator==(const CString& a, const char* b) { return a.Compare(b) == 0; }
    friend std::strong_ordering operator<=>(const CString& a, const CString& b) {
        return a.Compare(b.c_str()) <=> 0;
    }

    // printf-style formatting into the text; the result may be of any length.
    void Format(const char* pattern, ...) __attribute__((format(printf, 2, 3)));

private:
    std::string m_bytes;
};
