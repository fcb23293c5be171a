#include "platform/control/CPropExchange.h"

#include <algorithm>
#include <limits>

namespace {

constexpr BYTE kMagic[4] = {'D', 'U', 'P', 'X'};
constexpr const char* kVersionName = "_Version";

void PutNumber(std::vector<BYTE>& out, DWORD value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<BYTE>(value >> (8 * i)));
}

// Reads little-endian numbers from a byte span; every read past the end fails.
class Reader {
public:
    explicit Reader(std::span<const BYTE> bytes) : m_bytes(bytes) {}

    bool Number(int bytes, DWORD& value) {
        if (Remaining() < static_cast<size_t>(bytes)) return false;
        value = 0;
        for (int i = 0; i < bytes; ++i) value |= static_cast<DWORD>(m_bytes[m_at + i]) << (8 * i);
        m_at += static_cast<size_t>(bytes);
        return true;
    }
    bool Text(size_t length, std::string& text) {
        if (Remaining() < length) return false;
        text.assign(reinterpret_cast<const char*>(m_bytes.data() + m_at), length);
        m_at += length;
        return true;
    }
    size_t Remaining() const { return m_bytes.size() - m_at; }

private:
    std::span<const BYTE> m_bytes;
    size_t m_at = 0;
};

}  // namespace

std::optional<CPropExchange> CPropExchange::ForLoading(std::span<const BYTE> bytes) {
    CPropExchange px(TRUE);
    if (bytes.empty()) return px;
    if (bytes.size() < sizeof kMagic || !std::equal(kMagic, kMagic + sizeof kMagic, bytes.begin())) {
        return std::nullopt;
    }
    Reader in(bytes.subspan(sizeof kMagic));
    DWORD count = 0;
    if (!in.Number(4, count)) return std::nullopt;
    for (DWORD i = 0; i < count; ++i) {
        DWORD length = 0;
        std::string name;
        DWORD value = 0;
        if (!in.Number(2, length) || !in.Text(length, name) || !in.Number(4, value) || px.Find(name)) {
            return std::nullopt;
        }
        px.m_properties.emplace_back(std::move(name), value);
    }
    if (in.Remaining() != 0) return std::nullopt;
    return px;
}

BOOL CPropExchange::ExchangeVersion(DWORD& version, DWORD defaultVersion, BOOL convert) {
    if (!m_bLoading) {
        Put(kVersionName, version);
        return TRUE;
    }
    const DWORD* stored = Find(kVersionName);
    version = stored ? *stored : defaultVersion;
    return version == defaultVersion || convert;
}

BOOL CPropExchange::ExchangeLong(const char* name, LONG& value, LONG defaultValue) {
    if (!m_bLoading) {
        Put(name ? name : "", static_cast<DWORD>(value));
        return TRUE;
    }
    const DWORD* stored = Find(name ? name : "");
    value = stored ? static_cast<LONG>(*stored) : defaultValue;
    return TRUE;
}

std::vector<BYTE> CPropExchange::GetBytes() const {
    std::vector<BYTE> out(kMagic, kMagic + sizeof kMagic);
    PutNumber(out, static_cast<DWORD>(m_properties.size()), 4);
    for (const auto& [name, value] : m_properties) {
        PutNumber(out, static_cast<DWORD>(name.size()), 2);
        out.insert(out.end(), name.begin(), name.end());
        PutNumber(out, value, 4);
    }
    return out;
}

const DWORD* CPropExchange::Find(const std::string& name) const {
    const auto it = std::find_if(m_properties.begin(), m_properties.end(),
                                 [&](const auto& property) { return property.first == name; });
    return it == m_properties.end() ? nullptr : &it->second;
}

// A name saved twice keeps its last value. Names longer than the 16-bit length
// field are cut to fit.
void CPropExchange::Put(const std::string& name, DWORD value) {
    const std::string key = name.substr(0, std::numeric_limits<WORD>::max());
    for (auto& property : m_properties) {
        if (property.first == key) {
            property.second = value;
            return;
        }
    }
    m_properties.emplace_back(key, value);
}
