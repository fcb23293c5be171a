/*
 * Connects BSTRs with the program's other string types, passing through UTF-16 views in both
 * directions. Creating a string throws when allocation fails, while reading accepts a null BSTR as
 * empty.
 */
#include "ComBstr.h"

#include <new>

#include "Utf16.h"
#include "platform/base/Cp1252.h"

namespace duvo::ole {
namespace {

BSTR AllocOrThrow(std::u16string_view text) {
    BSTR b = SysAllocStringLen(text.data(), static_cast<UINT>(text.size()));
    if (!b) throw std::bad_alloc();
    return b;
}

}  // namespace

ComBstr::ComBstr(std::u16string_view text) : m_text(AllocOrThrow(text)) {}

// A null source stays null instead of becoming an allocated empty string.
ComBstr::ComBstr(const ComBstr& other) : m_text(other.m_text ? AllocOrThrow(other.View()) : nullptr) {}

ComBstr ComBstr::FromCString(const CString& text) { return ComBstr(cp1252::ToUtf16(text.bytes())); }

ComBstr ComBstr::FromUtf8(std::string_view text) { return ComBstr(Utf8ToUtf16(text)); }

// Stores the pointer itself without copying the text.
ComBstr ComBstr::Attach(BSTR text) {
    ComBstr b;
    b.m_text = text;
    return b;
}

// The length comes from the stored prefix, so NULs inside the text are kept.
std::u16string_view BstrView(BSTR text) { return {text ? text : u"", SysStringLen(text)}; }

CString BstrToCString(BSTR text) { return CString(cp1252::FromUtf16(BstrView(text))); }

std::string BstrToUtf8(BSTR text) { return Utf16ToUtf8(BstrView(text)); }

}  // namespace duvo::ole
