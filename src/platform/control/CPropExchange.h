// The property-exchange object through which a control saves its persistent
// property set or loads it back. One DoPropExchange serves both directions:
// each Exchange... call writes the value when saving, and when loading sets it
// from the stored set (or to its default when the set does not hold it).
//
// A property set is a list of named 32-bit values, kept in one of two forms:
//
// - Bytes (a stream): the four bytes "DUPX", the number of properties (32
//   bits), then per property its name length (16 bits, at least 1), the name
//   bytes and the value (32 bits); all numbers little-endian, names unique.
//   The set ends where its last property does, so a stream may hold more
//   after it.
// - A property bag: each property a value of type long under its name.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "platform/base/WinTypes.h"
#include "platform/ole/ComPtr.h"
#include "platform/ole/IPropertyBag.h"
#include "platform/ole/IStream.h"

class CPropExchange {
public:
    // An exchange that collects the properties to save.
    static CPropExchange ForSaving() { return CPropExchange(FALSE); }
    // An exchange that loads from a saved set; nothing when the bytes are not a
    // well-formed property set. The empty set (no bytes at all) is valid and
    // gives every property its default.
    static std::optional<CPropExchange> ForLoading(std::span<const BYTE> bytes);
    // The same from a stream at its position, which is left after the set;
    // a stream that is at its end holds the empty set. Nothing when what
    // follows is no property set, or the stream fails (*hr tells how, when
    // given: E_FAIL for bytes that are no set).
    static std::optional<CPropExchange> ForLoadingStream(IStream* stream, HRESULT* hr = nullptr);
    // An exchange that loads each property from bag as it is asked for; a
    // property the bag does not hold, or holds as a value that is no 32-bit
    // number, takes its default.
    static CPropExchange ForLoadingBag(IPropertyBag* bag);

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
    // Writes every saved property into bag as a long; the first failure of
    // the bag's, else S_OK.
    HRESULT WriteTo(IPropertyBag* bag) const;

private:
    explicit CPropExchange(BOOL loading) : m_bLoading(loading) {}

    std::optional<DWORD> Find(const std::string& name) const;
    void Put(const std::string& name, DWORD value);
    // Reads a set from take, which copies the next n bytes or fails; empty
    // is what the set is when take has nothing at all.
    template <class Take>
    static std::optional<CPropExchange> Parse(Take take, bool& empty);

    BOOL m_bLoading;
    std::vector<std::pair<std::string, DWORD>> m_properties;
    duvo::ole::ComPtr<IPropertyBag> m_bag;  // loading from a bag
};
