// The values a host hands the control, read from the fuzzer's bytes: mostly
// values that meet each other (a few ids, dates around the first day shown)
// so that sequences build plannings whose bars can be pressed and dragged,
// and hostile ones often: the ends of the int range, dates that are no dates,
// texts of a megabyte, arguments of any type by value or by reference.
#pragma once

#include <deque>
#include <string>

#include "ByteSource.h"
#include "platform/ole/ComVariant.h"
#include "platform/ole/SafeArray.h"

namespace duvo::fuzz {

// The storage that by-reference arguments point at, freed (whatever the
// callee put there) when the holder goes. One per call.
class Referenced {
public:
    Referenced() = default;
    Referenced(const Referenced&) = delete;
    Referenced& operator=(const Referenced&) = delete;
    ~Referenced();

    LONG* Long(LONG v) { return &m_longs.emplace_back(v); }
    BSTR* String(BSTR v) { return &m_strings.emplace_back(v); }
    SAFEARRAY** Bytes(SAFEARRAY* v) { return &m_arrays.emplace_back(v); }
    VARIANT* Variant(VARIANT v) { return &m_variants.emplace_back(v); }

private:
    std::deque<LONG> m_longs;
    std::deque<BSTR> m_strings;
    std::deque<SAFEARRAY*> m_arrays;
    std::deque<VARIANT> m_variants;
};

class HostValues {
public:
    // control: what an argument of type VT_DISPATCH may be besides null (not
    // owned).
    HostValues(ByteSource& in, IDispatch* control) : m_in(in), m_control(control) {}
    void SetControl(IDispatch* control) { m_control = control; }

    ByteSource& In() { return m_in; }

    // An id among the few that bars, items and groups share (0 to 7), now
    // and then any number.
    LONG Id();
    // Any LONG: small counts, the ends of the range, any 32 bits.
    LONG Number();
    LONG Colour();
    // Texts in UTF-8, as a host writes them.
    std::string Date();
    std::string Hour();
    std::string Text();

    // A value of type vt (VT_I4, VT_I2, VT_BOOL, VT_BSTR), or now and then
    // of any other type.
    ole::ComVariant Of(VARTYPE vt, Referenced& refs);
    // An argument of any type the automation layer knows, by value or by
    // reference.
    ole::ComVariant Any(Referenced& refs);

private:
    ByteSource& m_in;
    IDispatch* m_control;
    int m_longTexts = 0;  // texts of 16 KB or more given so far
};

}  // namespace duvo::fuzz
