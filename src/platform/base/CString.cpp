/*
 * Cuts, searches, compares and formats byte texts. Positions and counts arrive as ints and are
 * checked or clamped before the cast to size_t, which would turn a negative one huge. Comparisons
 * treat a null text as empty.
 */
#include "CString.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "AsciiCase.h"

CString CString::Mid(int first, int count) const {
    first = std::max(first, 0);
    count = std::max(count, 0);
    // substr throws for a start past the end but shortens a count that runs over: Mid(2, 10) of
    // "abcd" gives "cd".
    if (first >= GetLength()) return {};
    return CString(std::string_view(m_bytes).substr(static_cast<size_t>(first), static_cast<size_t>(count)));
}

CString CString::Right(int count) const {
    count = std::clamp(count, 0, GetLength());
    return Mid(GetLength() - count, count);
}

int CString::Find(char c, int start) const {
    if (start < 0 || start >= GetLength()) return -1;
    const size_t at = m_bytes.find(c, static_cast<size_t>(start));
    return at == std::string::npos ? -1 : static_cast<int>(at);
}

int CString::Find(const char* sub, int start) const {
    // start may equal the length here, since an empty sub is found at the end.
    if (!sub || start < 0 || start > GetLength()) return -1;
    const size_t at = m_bytes.find(sub, static_cast<size_t>(start));
    return at == std::string::npos ? -1 : static_cast<int>(at);
}

int CString::Compare(const char* other) const {
    const int r = std::strcmp(c_str(), other ? other : "");
    return r < 0 ? -1 : (r > 0 ? 1 : 0);
}

int CString::CompareNoCase(const char* other) const {
    const char* a = c_str();
    const char* b = other ? other : "";
    for (;; ++a, ++b) {
        const auto x = static_cast<unsigned char>(ToLowerAscii(*a));
        const auto y = static_cast<unsigned char>(ToLowerAscii(*b));
        if (x != y) return x < y ? -1 : 1;
        if (x == 0) return 0;
    }
}

void CString::Format(const char* pattern, ...) {
    va_list args;
    va_start(args, pattern);
    // The measuring pass uses up its argument list, so it gets a copy and args stays fresh for the
    // writing pass.
    va_list copy;
    va_copy(copy, args);
    const int needed = std::vsnprintf(nullptr, 0, pattern, copy);
    va_end(copy);
    if (needed < 0) {
        m_bytes.clear();
    } else {
        // One byte more for the NUL that vsnprintf writes; the resize below drops it.
        m_bytes.assign(static_cast<size_t>(needed) + 1, '\0');
        std::vsnprintf(m_bytes.data(), m_bytes.size(), pattern, args);
        m_bytes.resize(static_cast<size_t>(needed));
    }
    va_end(args);
}
