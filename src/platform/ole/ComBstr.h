// An owned BSTR, freed when the holder goes, and the conversions of the
// automation boundary: Windows-1252 (CString, the control's text) and UTF-8
// (scripts) to and from UTF-16. A character with no Windows-1252 form
// becomes '?'.
#pragma once

#include <string>
#include <string_view>

#include "Bstr.h"
#include "platform/base/CString.h"

namespace duvo::ole {

class ComBstr {
public:
    ComBstr() = default;
    explicit ComBstr(std::u16string_view text);
    ComBstr(const ComBstr& other);
    ComBstr(ComBstr&& other) noexcept : m_text(other.Detach()) {}
    ComBstr& operator=(ComBstr other) noexcept {
        std::swap(m_text, other.m_text);
        return *this;
    }
    ~ComBstr() { SysFreeString(m_text); }

    static ComBstr FromCString(const CString& text);
    static ComBstr FromUtf8(std::string_view text);
    // Takes ownership of text.
    static ComBstr Attach(BSTR text);

    BSTR get() const { return m_text; }
    // Gives up ownership; the holder is empty afterwards.
    BSTR Detach() {
        BSTR t = m_text;
        m_text = nullptr;
        return t;
    }
    UINT Length() const { return SysStringLen(m_text); }
    std::u16string_view View() const { return {m_text ? m_text : u"", Length()}; }

private:
    BSTR m_text = nullptr;
};

// The text of a BSTR that another owns; null reads as empty.
std::u16string_view BstrView(BSTR text);
CString BstrToCString(BSTR text);
std::string BstrToUtf8(BSTR text);

}  // namespace duvo::ole
