#include "Bstr.h"

#include <cstdint>
#include <cstring>
#include <new>

namespace {

// Memory layout: [uint32 byte length][code units][NUL code unit]. The
// prefix is 4 bytes, so the code units stay 2-byte aligned.
constexpr std::size_t kPrefix = sizeof(std::uint32_t);
// Longest string whose byte length fits the prefix.
constexpr UINT kMaxLength = 0x7FFFFFF0u / sizeof(OLECHAR);

unsigned char* Block(BSTR text) { return reinterpret_cast<unsigned char*>(text) - kPrefix; }

}  // namespace

BSTR SysAllocStringLen(LPCOLESTR text, UINT length) {
    if (length > kMaxLength) return nullptr;
    const std::size_t bytes = static_cast<std::size_t>(length) * sizeof(OLECHAR);
    auto* block =
        static_cast<unsigned char*>(::operator new(kPrefix + bytes + sizeof(OLECHAR), std::nothrow));
    if (!block) return nullptr;
    const auto prefix = static_cast<std::uint32_t>(bytes);
    std::memcpy(block, &prefix, kPrefix);
    auto* chars = reinterpret_cast<OLECHAR*>(block + kPrefix);
    if (text) {
        std::memcpy(chars, text, bytes);
    } else {
        std::memset(chars, 0, bytes);
    }
    chars[length] = 0;
    return chars;
}

BSTR SysAllocString(LPCOLESTR text) {
    if (!text) return nullptr;
    UINT length = 0;
    while (text[length] != 0) ++length;
    return SysAllocStringLen(text, length);
}

void SysFreeString(BSTR text) {
    if (text) ::operator delete(Block(text));
}

UINT SysStringLen(BSTR text) {
    if (!text) return 0;
    std::uint32_t bytes = 0;
    std::memcpy(&bytes, Block(text), kPrefix);
    return bytes / sizeof(OLECHAR);
}
