/*
 * Turns a TypeLibrary description into bytes and back. Writing collects the body in one Writer and
 * then puts the header in front through a second, since the header holds the body's size and
 * checksum. Reading checks the header against the bytes first, then a single Reader passes through
 * the body, with ReadInterface and ReadCoClass taking their records from it. Writer and Reader
 * both remember a failure, so the record functions report nothing themselves and the two public
 * functions ask at the end. Write and read functions must name the fields in the same order.
 */
#include "TypeLibFormat.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <limits>

#include "platform/base/Utf8.h"

namespace duvo::ole {
namespace {

constexpr std::array<BYTE, 4> kMagic = {'D', 'T', 'L', 'B'};
constexpr WORD kVersion = 1;
constexpr std::size_t kHeaderSize = 16;
constexpr BYTE kProperty = 0;
constexpr BYTE kMethod = 1;

// Works bit by bit from the low end, without a table. Empty input gives ~0xFFFFFFFF, which is 0.
std::uint32_t Crc32(std::span<const BYTE> bytes) {
    std::uint32_t crc = 0xFFFFFFFFu;
    for (const BYTE b : bytes) {
        crc ^= b;
        // 0u - (crc & 1u) is all ones when the low bit is set and 0 otherwise, so the polynomial
        // is folded in only for a set bit.
        for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

// VT_EMPTY is refused before IsValidVarType is asked, and VT_VARIANT is let through without asking
// it.
bool IsParameterType(VARTYPE type) {
    return type != VT_EMPTY && (type == VT_VARIANT || IsValidVarType(type));
}

bool IsUtf8(std::string_view text) {
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t at = i;
        // A U+FFFD that really stands in the text takes three bytes, so only a replacement that
        // moved i by a single byte counts as malformed. Without the second test such a text would
        // be refused.
        if (utf8::Decode(text, i) == utf8::kReplacement && i == at + 1) return false;
    }
    return true;
}

// ---- Writing

class Writer {
public:
    void U8(BYTE v) { m_bytes.push_back(v); }
    // Low byte first on any machine: 0x1234 goes out as 34 12.
    void U16(WORD v) {
        U8(static_cast<BYTE>(v));
        U8(static_cast<BYTE>(v >> 8));
    }
    void U32(DWORD v) {
        U16(static_cast<WORD>(v));
        U16(static_cast<WORD>(v >> 16));
    }
    void Guid(const GUID& g) {
        U32(g.Data1);
        U16(g.Data2);
        U16(g.Data3);
        m_bytes.insert(m_bytes.end(), std::begin(g.Data4), std::end(g.Data4));
    }
    // Writes nothing for a text that is too long or after an earlier failure. The bytes are then
    // incomplete, so failed() must be asked before they are used.
    void Str(const std::string& s) {
        if (!Fits(s.size())) return;
        U16(static_cast<WORD>(s.size()));
        m_bytes.insert(m_bytes.end(), s.begin(), s.end());
    }
    // A count, or a failure when it does not fit.
    void Count(std::size_t n) {
        if (Fits(n)) U16(static_cast<WORD>(n));
    }

    bool failed() const { return m_failed; }
    std::vector<BYTE>& bytes() { return m_bytes; }

private:
    bool Fits(std::size_t n) {
        // The flag is never cleared: after one misfit every later Str and Count writes nothing,
        // while the fixed-size fields still go in.
        if (n > std::numeric_limits<WORD>::max()) m_failed = true;
        return !m_failed;
    }

    std::vector<BYTE> m_bytes;
    bool m_failed = false;
};

// A text or count that does not fit is only noted in w; the loops run on, and WriteTypeLibrary
// drops the result.
void WriteInterface(Writer& w, const InterfaceDesc& i) {
    w.Guid(i.iid);
    w.U16(i.flags);
    w.Str(i.name);
    w.Str(i.help);
    w.Count(i.members.size());
    for (const MemberDesc& m : i.members) {
        w.U32(static_cast<DWORD>(m.id));
        w.U8(m.kind == MemberKind::Property ? kProperty : kMethod);
        w.U16(m.type);
        w.Str(m.name);
        w.Str(m.help);
        w.Count(m.params.size());
        for (const ParamDesc& p : m.params) {
            w.U16(p.type);
            w.Str(p.name);
            w.Str(p.typeName);
        }
    }
}

void WriteCoClass(Writer& w, const CoClassDesc& c) {
    w.Guid(c.clsid);
    w.U16(c.flags);
    w.Str(c.name);
    w.Str(c.help);
    w.Count(c.interfaces.size());
    for (const ImplementedInterface& impl : c.interfaces) {
        w.Guid(impl.iid);
        w.U16(impl.flags);
    }
}

// ---- Reading

// Reads the body front to back; the first failure stops every later read.
class Reader {
public:
    Reader(std::span<const BYTE> body, std::size_t base) : m_body(body), m_base(base) {}

    BYTE U8() {
        const BYTE* p = Take(1);
        return p ? p[0] : 0;
    }
    WORD U16() {
        const BYTE* p = Take(2);
        return p ? static_cast<WORD>(p[0] | (p[1] << 8)) : 0;
    }
    DWORD U32() {
        const BYTE* p = Take(4);
        // The top byte is widened before the shift, since 0x80 or more moved up 24 places does not
        // fit in an int.
        return p ? static_cast<DWORD>(p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<DWORD>(p[3]) << 24))
                 : 0;
    }
    GUID Guid() {
        GUID g;
        g.Data1 = U32();
        g.Data2 = U16();
        g.Data3 = U16();
        if (const BYTE* p = Take(8)) std::memcpy(g.Data4, p, 8);
        return g;
    }
    // With named set, an empty text is a failure. Complaints about the text point at its length
    // field. If the length itself cannot be read, U16 gives 0 and Take still returns null, because
    // the failure is remembered.
    std::string Str(bool named) {
        const std::size_t at = Offset();
        const WORD length = U16();
        const BYTE* p = Take(length);
        if (!p) return {};
        std::string s(reinterpret_cast<const char*>(p), length);
        if (named && s.empty()) Fail(at, "an empty name");
        if (!IsUtf8(s)) Fail(at, "a text that is not UTF-8");
        return s;
    }
    // A count of records of at least `least` bytes each: it must fit in the
    // bytes left, so that no count makes the reader reserve more.
    std::size_t Count(std::size_t least) {
        const std::size_t at = Offset();
        const WORD n = U16();
        // Measured after the count itself is taken: 100 members need at least 100 * 13 = 1300
        // unread bytes. A count that passes can still run out later, as records may be longer than
        // their least size; Take catches that.
        if (static_cast<std::size_t>(n) * least > m_body.size() - m_pos) Fail(at, "a count past the end");
        return failed() ? 0 : n;
    }
    VARTYPE Type(bool parameter) {
        const std::size_t at = Offset();
        const VARTYPE t = U16();
        // VT_EMPTY passes only when parameter is false, which ReadInterface uses for a method
        // without a result.
        if (!(parameter ? IsParameterType(t) : t == VT_EMPTY || IsParameterType(t)))
            Fail(at, "an unknown type");
        return t;
    }

    void Fail(std::size_t at, std::string reason) {
        // The first reason wins, as later ones may only follow from the zeros handed out after it.
        if (m_reason.empty()) m_reason = std::move(reason) + " at offset " + std::to_string(at);
    }
    bool failed() const { return !m_reason.empty(); }
    bool AtEnd() const { return m_pos == m_body.size(); }
    std::size_t Offset() const { return m_base + m_pos; }
    const std::string& reason() const { return m_reason; }

private:
    // Hands out the next n bytes and steps over them, or gives null once anything has failed.
    // m_pos never goes past the end, so the subtraction below cannot wrap, and a large n cannot
    // overflow a sum.
    const BYTE* Take(std::size_t n) {
        if (failed()) return nullptr;
        if (n > m_body.size() - m_pos) {
            Fail(Offset(), "a record past the end");
            return nullptr;
        }
        const BYTE* p = m_body.data() + m_pos;
        m_pos += n;
        return p;
    }

    std::span<const BYTE> m_body;
    std::size_t m_base;  // offset of the body in the whole
    std::size_t m_pos = 0;
    std::string m_reason;
};

// Least sizes of the records, for the counts.
constexpr std::size_t kLeastStr = 2;
constexpr std::size_t kLeastGuid = 16;
constexpr std::size_t kLeastParam = 2 + 2 * kLeastStr;
// Counts empty texts and no parameters: 4 + 1 + 2 + 2 * 2 + 2 = 13 bytes. These sums must follow
// the record layout; one that is too large would make Count refuse good libraries.
constexpr std::size_t kLeastMember = 4 + 1 + 2 + 2 * kLeastStr + 2;
constexpr std::size_t kLeastInterface = kLeastGuid + 2 + 2 * kLeastStr + 2;
constexpr std::size_t kLeastImpl = kLeastGuid + 2;
constexpr std::size_t kLeastCoClass = kLeastGuid + 2 + 2 * kLeastStr + 2;

// After a failure the result is partly filled, so the caller must ask r.failed() before using it.
InterfaceDesc ReadInterface(Reader& r) {
    InterfaceDesc i;
    i.iid = r.Guid();
    i.flags = r.U16();
    i.name = r.Str(true);
    i.help = r.Str(false);
    const std::size_t members = r.Count(kLeastMember);
    for (std::size_t k = 0; k < members && !r.failed(); ++k) {
        MemberDesc m;
        const std::size_t at = r.Offset();
        m.id = static_cast<DISPID>(r.U32());
        const BYTE kind = r.U8();
        // The kind stands behind the four bytes of the DISPID, hence at + 4.
        if (kind != kProperty && kind != kMethod) r.Fail(at + 4, "an unknown kind of member");
        m.kind = kind == kProperty ? MemberKind::Property : MemberKind::Method;
        // A property must have a type, so only a method may carry VT_EMPTY here.
        m.type = r.Type(m.kind == MemberKind::Property);
        m.name = r.Str(true);
        m.help = r.Str(false);
        const std::size_t params = r.Count(kLeastParam);
        if (m.kind == MemberKind::Property && params > 0) r.Fail(at, "a property with parameters");
        for (std::size_t p = 0; p < params && !r.failed(); ++p) {
            ParamDesc param;
            param.type = r.Type(true);
            param.name = r.Str(true);
            param.typeName = r.Str(false);
            m.params.push_back(std::move(param));
        }
        // Asked before the member joins the list, or it would find itself.
        if (i.Find(m.id)) r.Fail(at, "two members with one DISPID");
        i.members.push_back(std::move(m));
    }
    return i;
}

CoClassDesc ReadCoClass(Reader& r) {
    CoClassDesc c;
    c.clsid = r.Guid();
    c.flags = r.U16();
    c.name = r.Str(true);
    c.help = r.Str(false);
    const std::size_t n = r.Count(kLeastImpl);
    for (std::size_t k = 0; k < n && !r.failed(); ++k) {
        ImplementedInterface impl;
        impl.iid = r.Guid();
        impl.flags = r.U16();
        c.interfaces.push_back(impl);
    }
    return c;
}

std::uint32_t LittleEndian32(const BYTE* p) {
    return static_cast<std::uint32_t>(p[0] | (p[1] << 8) | (p[2] << 16)) |
           (static_cast<std::uint32_t>(p[3]) << 24);
}

HRESULT Failure(HRESULT hr, std::string text, std::string* reason) {
    if (reason) *reason = std::move(text);
    return hr;
}

}  // namespace

// Checks lengths and counts only; empty names, unknown types and repeated DISPIDs are judged by
// ReadTypeLibrary.
HRESULT WriteTypeLibrary(const TypeLibrary& library, std::vector<BYTE>* bytes) {
    Writer body;
    body.Guid(library.libid);
    body.U16(library.majorVersion);
    body.U16(library.minorVersion);
    body.U32(library.locale);
    body.U16(library.flags);
    body.Str(library.name);
    body.Str(library.help);
    body.Str(library.helpFile);
    body.Count(library.imports.size());
    for (const std::string& import : library.imports) body.Str(import);
    body.Count(library.interfaces.size());
    for (const InterfaceDesc& i : library.interfaces) WriteInterface(body, i);
    body.Count(library.coclasses.size());
    for (const CoClassDesc& c : library.coclasses) WriteCoClass(body, c);
    bytes->clear();
    // The header's size field has 32 bits, and the limit leaves room for the 16 header bytes as
    // well.
    if (body.failed() || body.bytes().size() > std::numeric_limits<DWORD>::max() - kHeaderSize) {
        return E_INVALIDARG;
    }

    Writer whole;
    for (const BYTE b : kMagic) whole.U8(b);
    whole.U16(kVersion);
    // Fills bytes 6 and 7, which ReadTypeLibrary does not look at.
    whole.U16(0);
    whole.U32(static_cast<DWORD>(body.bytes().size()));
    whole.U32(Crc32(body.bytes()));
    *bytes = std::move(whole.bytes());
    bytes->insert(bytes->end(), body.bytes().begin(), body.bytes().end());
    return S_OK;
}

HRESULT ReadTypeLibrary(std::span<const BYTE> bytes, TypeLibrary* library, std::string* reason) {
    // The length is tested first, so that std::equal does not run past a shorter input.
    if (bytes.size() < kMagic.size() || !std::equal(kMagic.begin(), kMagic.end(), bytes.begin())) {
        return Failure(TYPE_E_UNSUPFORMAT, "not a type library: no \"DTLB\" at offset 0", reason);
    }
    if (bytes.size() < kHeaderSize) return Failure(TYPE_E_INVDATAREAD, "a header cut short", reason);
    const WORD version = static_cast<WORD>(bytes[4] | (bytes[5] << 8));
    // Comes before size and checksum, so that another version is reported as such and not as
    // damaged data.
    if (version != kVersion) {
        return Failure(TYPE_E_UNSUPFORMAT, "a type library of format version " + std::to_string(version),
                       reason);
    }
    const std::uint32_t size = LittleEndian32(&bytes[8]);
    // Must match exactly, which refuses both a cut file and one with bytes added: a whole of 100
    // bytes has to say 84. At least 16 bytes are known to be there, so the subtraction cannot
    // wrap.
    if (size != bytes.size() - kHeaderSize) {
        return Failure(TYPE_E_INVDATAREAD,
                       "a body of " + std::to_string(bytes.size() - kHeaderSize) +
                           " bytes where the header says " + std::to_string(size),
                       reason);
    }
    const std::span<const BYTE> body = bytes.subspan(kHeaderSize);
    if (Crc32(body) != LittleEndian32(&bytes[12])) {
        return Failure(TYPE_E_INVDATAREAD, "a body whose checksum does not match", reason);
    }

    // The base of 16 makes the offsets in reasons count from the start of the whole, not of the
    // body.
    Reader r(body, kHeaderSize);
    // Filled apart from *library, which is assigned only when the entire body has been read
    // without a failure.
    TypeLibrary read;
    read.libid = r.Guid();
    read.majorVersion = r.U16();
    read.minorVersion = r.U16();
    read.locale = r.U32();
    read.flags = r.U16();
    read.name = r.Str(true);
    read.help = r.Str(false);
    read.helpFile = r.Str(false);
    const std::size_t imports = r.Count(kLeastStr);
    for (std::size_t k = 0; k < imports && !r.failed(); ++k) read.imports.push_back(r.Str(true));
    const std::size_t interfaces = r.Count(kLeastInterface);
    for (std::size_t k = 0; k < interfaces && !r.failed(); ++k) read.interfaces.push_back(ReadInterface(r));
    const std::size_t coclasses = r.Count(kLeastCoClass);
    for (std::size_t k = 0; k < coclasses && !r.failed(); ++k) read.coclasses.push_back(ReadCoClass(r));
    // Asked only after a clean pass, since a failed reader may have stopped anywhere.
    if (!r.failed() && !r.AtEnd()) r.Fail(r.Offset(), "bytes after the library");
    if (r.failed()) return Failure(TYPE_E_INVDATAREAD, r.reason(), reason);
    *library = std::move(read);
    return S_OK;
}

}  // namespace duvo::ole
