// The property-exchange object through which a control saves its persistent
// property set or loads it back. One DoPropExchange serves both directions:
// each Exchange... call writes the value when saving, and when loading sets it
// from the stored set (or to its default when the set does not hold it).
//
// A property set is a list of named 32-bit values. Its bytes: the four bytes
// "DUPX", the number of properties (32 bits), then per property its name
// length (16 bits, at least 1), the name bytes and the value (32 bits); all
// numbers little-endian, names unique.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "platform/base/WinTypes.h"

class CPropExchange {
public:
    // An exchange that collects the properties to save.
    static CPropExchange ForSaving() { return CPropExchange(FALSE); }
    // An exchange that loads from a saved set; nothing when the bytes are not a
    // well-formed property set. The empty set (no bytes at all) is valid and
    // gives every property its default.
    static std::optional<CPropExchange> ForLoading(std::span<const BYTE> bytes);

    BOOL IsLoading() const { return m_bLoading; }

    // The property set's format version, stored as "_Version". Saving writes
    // version. Loading sets version to the stored value (defaultVersion when
    // none is stored) and returns whether the caller can use it: TRUE when it
    // equals defaultVersion, or when convert allows the caller to convert any
    // other version. Saving always returns TRUE.
    BOOL ExchangeVersion(DWORD& version, DWORD defaultVersion, BOOL convert);

    // A named 32-bit value; loading sets defaultValue when the set holds no
    // property of that name. Returns TRUE.
    BOOL ExchangeLong(const char* name, LONG& value, LONG defaultValue);

    // The saved property set in the byte form described above.
    std::vector<BYTE> GetBytes() const;

private:
    explicit CPropExchange(BOOL loading) : m_bLoading(loading) {}

    const DWORD* Find(const std::string& name) const;
    void Put(const std::string& name, DWORD value);

    BOOL m_bLoading;
    std::vector<std::pair<std::string, DWORD>> m_properties;
};
