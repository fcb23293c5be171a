/*
 * Turns named 32-bit values into bytes or property-bag entries and back. When saving, the exchange
 * calls collect values through Put, and GetBytes or WriteTo then emits them in the order their
 * names first came. When loading from bytes or a stream, Parse builds the whole list before a
 * value is handed out; a bag is read only as each exchange call asks through Find. Whether m_bag
 * is set decides where Find looks.
 */
#include "platform/control/CPropExchange.h"

#include <algorithm>
#include <cstring>
#include <limits>

#include "platform/base/Cp1252.h"
#include "platform/ole/ComVariant.h"

namespace {

constexpr BYTE kMagic[4] = {'D', 'U', 'P', 'X'};
constexpr const char* kVersionName = "_Version";

void PutNumber(std::vector<BYTE>& out, DWORD value, int bytes) {
    // Lowest byte first, whatever the machine's own order: 0x1234 in 2 bytes gives 34 12, which
    // NumberOf turns back into 0x1234.
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<BYTE>(value >> (8 * i)));
}

DWORD NumberOf(const BYTE* bytes, int count) {
    DWORD value = 0;
    for (int i = 0; i < count; ++i) value |= static_cast<DWORD>(bytes[i]) << (8 * i);
    return value;
}

}  // namespace

// The empty source (no byte at all) is the empty set; any other source must
// start with the magic and hold every property whole.
template <class Take>
std::optional<CPropExchange> CPropExchange::Parse(Take take, bool& empty) {
    CPropExchange px(TRUE);
    BYTE magic[sizeof kMagic];
    empty = false;
    // Only this read asks whether the source held nothing. A source with 2 bytes is not empty but
    // cut short, and is refused.
    if (!take(magic, sizeof magic, &empty)) {
        if (empty) return px;
        return std::nullopt;
    }
    if (!std::equal(kMagic, kMagic + sizeof kMagic, magic)) return std::nullopt;
    BYTE number[4];
    if (!take(number, 4, nullptr)) return std::nullopt;
    const DWORD count = NumberOf(number, 4);
    // The count reserves no memory: one larger than the source fails at the first missing byte.
    for (DWORD i = 0; i < count; ++i) {
        if (!take(number, 2, nullptr)) return std::nullopt;
        std::string name(NumberOf(number, 2), '\0');
        // px has no bag, so Find searches the properties read so far, and a repeated name refuses
        // the set.
        if (!take(name.data(), name.size(), nullptr) || !take(number, 4, nullptr) || px.Find(name)) {
            return std::nullopt;
        }
        px.m_properties.emplace_back(std::move(name), NumberOf(number, 4));
    }
    return px;
}

std::optional<CPropExchange> CPropExchange::ForLoading(std::span<const BYTE> bytes) {
    std::size_t at = 0;
    const auto take = [&](void* out, std::size_t n, bool* nothing) {
        if (nothing) *nothing = bytes.empty();
        // at never passes the size, so the subtraction cannot wrap: with 10 bytes and at = 8, a
        // request for 4 fails because 2 < 4.
        if (bytes.size() - at < n) return false;
        std::memcpy(out, bytes.data() + at, n);
        at += n;
        return true;
    };
    bool empty = false;
    std::optional<CPropExchange> px = Parse(take, empty);
    // The bytes hold the set and nothing else.
    if (px && at != bytes.size()) return std::nullopt;
    return px;
}

std::optional<CPropExchange> CPropExchange::ForLoadingStream(IStream* stream, HRESULT* hr) {
    // Stays E_FAIL when the stream reads without error but its bytes form no set; a failing Read
    // replaces it with its own code.
    HRESULT failure = E_FAIL;
    const auto take = [&](void* out, std::size_t n, bool* nothing) {
        ULONG read = 0;
        const HRESULT result = stream->Read(out, static_cast<ULONG>(n), &read);
        if (FAILED(result)) {
            failure = result;
            return false;
        }
        // Not reached when Read fails, so Parse's false stands and a broken stream is not taken
        // for the empty set.
        if (nothing) *nothing = read == 0;
        return read == n;
    };
    bool empty = false;
    std::optional<CPropExchange> px = stream ? Parse(take, empty) : std::nullopt;
    if (!stream) failure = E_POINTER;
    if (hr) *hr = px ? S_OK : failure;
    return px;
}

CPropExchange CPropExchange::ForLoadingBag(IPropertyBag* bag) {
    CPropExchange px(TRUE);
    px.m_bag = duvo::ole::ComPtr<IPropertyBag>(bag);
    return px;
}

BOOL CPropExchange::ExchangeVersion(DWORD& version, DWORD defaultVersion, BOOL convert) {
    if (!m_bLoading) {
        Put(kVersionName, version);
        return TRUE;
    }
    const std::optional<DWORD> stored = Find(kVersionName);
    version = stored ? *stored : defaultVersion;
    // With a default of 3, a stored 2 gives FALSE unless convert is set, but version is 2 either
    // way, so the caller can see what it met.
    return version == defaultVersion || convert;
}

BOOL CPropExchange::ExchangeLong(const char* name, LONG& value, LONG defaultValue) {
    if (!m_bLoading) {
        // The cast keeps the bits: -1 is stored as 0xFFFFFFFF and loads as -1 again.
        Put(name ? name : "", static_cast<DWORD>(value));
        return TRUE;
    }
    const std::optional<DWORD> stored = Find(name ? name : "");
    value = stored ? static_cast<LONG>(*stored) : defaultValue;
    return TRUE;
}

std::vector<BYTE> CPropExchange::GetBytes() const {
    std::vector<BYTE> out(kMagic, kMagic + sizeof kMagic);
    PutNumber(out, static_cast<DWORD>(m_properties.size()), 4);
    for (const auto& [name, value] : m_properties) {
        // Fits 16 bits because Put has cut the name.
        PutNumber(out, static_cast<DWORD>(name.size()), 2);
        out.insert(out.end(), name.begin(), name.end());
        PutNumber(out, value, 4);
    }
    return out;
}

HRESULT CPropExchange::WriteTo(IPropertyBag* bag) const {
    if (!bag) return E_POINTER;
    for (const auto& [name, value] : m_properties) {
        const std::u16string wide = duvo::cp1252::ToUtf16(name);
        duvo::ole::ComVariant v = duvo::ole::ComVariant::Long(static_cast<LONG>(value));
        const HRESULT hr = bag->Write(wide.c_str(), &v.get());
        if (FAILED(hr)) return hr;
    }
    return S_OK;
}

std::optional<DWORD> CPropExchange::Find(const std::string& name) const {
    if (m_bag) {
        const std::u16string wide = duvo::cp1252::ToUtf16(name);
        duvo::ole::ComVariant v;
        // The preset type tells the bag which type is wanted. If it still answers with another,
        // the property counts as absent and takes its default.
        v.get().vt = VT_I4;
        v.get().lVal = 0;
        if (FAILED(m_bag->Read(wide.c_str(), &v.get())) || v.vt() != VT_I4) return std::nullopt;
        return static_cast<DWORD>(v.get().lVal);
    }
    const auto it = std::find_if(m_properties.begin(), m_properties.end(),
                                 [&](const auto& property) { return property.first == name; });
    if (it == m_properties.end()) return std::nullopt;
    return it->second;
}

// A name saved twice keeps its last value. Names longer than the 16-bit length
// field are cut to fit.
void CPropExchange::Put(const std::string& name, DWORD value) {
    const std::string key = name.substr(0, std::numeric_limits<WORD>::max());
    // A repeated name keeps its first place in the order: a = 1, b = 2, a = 3 is saved as a = 3, b
    // = 2. Without this search the set would hold a name twice, and Parse would refuse it.
    for (auto& property : m_properties) {
        if (property.first == key) {
            property.second = value;
            return;
        }
    }
    m_properties.emplace_back(key, value);
}
