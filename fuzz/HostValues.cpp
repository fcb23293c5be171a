/*
 * Turns the fuzzer's bytes into arguments a host could pass: one byte usually picks the kind of
 * value and later bytes fill it in. The plain readers give numbers and texts, and Of and Any wrap
 * those in variants. Storage behind by-reference variants belongs to the caller's Referenced,
 * which must outlive the call using them. Changing the number or order of reads changes what a
 * saved input means.
 */
#include "HostValues.h"

#include <climits>
#include <limits>
#include <string_view>

#include "calendar/DateJulienne.h"

namespace duvo::fuzz {

namespace {

// Long texts cost their length at each call that converts, stores or draws
// them: three per session at most, of 16 KB, one of which may be of a
// megabyte (one time in eight), keep sessions short.
constexpr int kMegabyteTexts = 1;
constexpr int kLongTexts = 3;

constexpr LONG kHostileLongs[] = {INT_MIN, INT_MIN + 1, -65536, -1000, -17,         -2,     -1,
                                  0,       1,           2,      3,     7,           17,     20,
                                  50,      100,         500,    65536, INT_MAX - 1, INT_MAX};

// Well-formed days are mixed in: 20050220 stands beside the same day with a leading tab or six
// trailing zeros, and 20050230 has the right shape but names no day.
constexpr const char* kDatesThatAreNoDates[] = {
    "",         "2005",     "20051399",      "abcdefgh",        "-20050101", "20050230",
    "00000000", "99991231", " 2005022",      "2005022\xC3\xA9", "20050220",  "20050221000000",
    "+2005+2+", "21474836", "2147483647999", "\t20050220",
};

constexpr const char* kHours[] = {"",     "08:00", "12:00", "00:00", "23:59", "24:00",
                                  "8:30", "-1:00", "99:99", "ab:cd", "12",    ":30"};

// Some entries are broken UTF-8, such as a lone lead byte. The last gives its length because a
// conversion from a plain literal would stop at the embedded zero and leave only "x".
constexpr std::string_view kWords[] = {
    "Pose",
    "Dupont",
    "Pos\xC3\xA9 du bois",
    "\xE2\x82\xAC 100",
    "&Atelier",
    "a&&b",
    "ligne\r\nsuivante",
    "-1",
    "\xF0\x9F\x98\x80",
    "\xC3",
    "\xFF\xFE",
    std::string_view("x\0y", 3),
};

// The piece repeated to at least size bytes (less than twice as many).
std::string Repeated(const std::string& piece, std::size_t size) {
    // Doubling gives whole copies of the piece, so a UTF-8 character is not cut: 14 bytes asked up
    // to 16384 end at 28672. The piece must not be empty, or the loop would not end.
    std::string text = piece;
    while (text.size() < size) text += text;
    return text;
}

}  // namespace

// Frees what the slots hold now, so a string or array the callee swapped in is released, and null
// slots are harmless. Clearing a by-reference variant leaves its target alone, so nested storage
// is freed once, by its own list.
Referenced::~Referenced() {
    for (BSTR s : m_strings) SysFreeString(s);
    for (SAFEARRAY* a : m_arrays) SafeArrayDestroy(a);
    for (VARIANT& v : m_variants) VariantClear(&v);
}

LONG HostValues::Id() {
    const std::uint8_t b = m_in.Byte();
    return b < 224 ? b % 8 : Number();
}

LONG HostValues::Number() {
    switch (m_in.Below(4)) {
        case 0:
            return m_in.Byte() % 32;
        case 1:
            return m_in.Pick(kHostileLongs);
        case 2:
            return -static_cast<LONG>(m_in.Byte() % 32);
        default:
            return static_cast<LONG>(m_in.U32());
    }
}

// Half the time the top byte is zero, as in a plain colour; otherwise all 32 bits are arbitrary.
LONG HostValues::Colour() {
    return m_in.Flip() ? static_cast<LONG>(m_in.U32() & 0xFFFFFF) : static_cast<LONG>(m_in.U32());
}

std::string HostValues::Date() {
    const std::uint8_t b = m_in.Byte();
    if (b < 192) {
        // A day around 20 February 2005, the default first day, now and then
        // with the six zeros of a time of day.
        CDateJulienne date(2005, 2, 20);
        // The signed byte divided by 4 gives -32 to 31 days, from 19 January to 23 March 2005.
        // Division truncates toward zero, so bytes -3 to 3 all give the first day itself.
        date.AddJours(static_cast<int>(static_cast<std::int8_t>(m_in.Byte())) / 4);
        return date.Format(b % 8 == 0 ? "%Y%m%d000000" : "%Y%m%d").bytes();
    }
    return m_in.Pick(kDatesThatAreNoDates);
}

std::string HostValues::Hour() {
    if (m_in.Flip()) return m_in.Pick(kHours);
    // The digit ranges overshoot on purpose of variety: hours run from 00 to 29 and minutes from
    // 00 to 79, so 29:79 can come out.
    const char text[] = {static_cast<char>('0' + m_in.Below(3)), static_cast<char>('0' + m_in.Below(10)), ':',
                         static_cast<char>('0' + m_in.Below(8)), static_cast<char>('0' + m_in.Below(10))};
    // The array has no terminating zero, so its size must be passed.
    return std::string(text, sizeof text);
}

std::string HostValues::Text() {
    switch (m_in.Below(8)) {
        case 0:
            return {};
        case 1:
            return Date();
        case 2:
            return Hour();
        case 3: {
            // A few bytes as they come, well-formed UTF-8 or not.
            std::string bytes;
            for (unsigned n = m_in.Below(12); n > 0; --n) bytes += static_cast<char>(m_in.Byte());
            return bytes;
        }
        case 4: {
            // With the quota spent, a short text is returned and no further byte is read.
            if (m_longTexts >= kLongTexts) return "plein";
            // Only the first long text reads the extra byte, since && stops before it for later
            // ones; 32 of its 256 values choose the megabyte. The counter goes up in either case.
            const std::size_t size = m_longTexts++ < kMegabyteTexts && m_in.Byte() >= 224 ? 1 << 20 : 1 << 14;
            return Repeated(m_in.Flip() ? "W" : "Pos\xC3\xA9 du bois ", size);
        }
        case 5:
            return Repeated("Atelier ", 8u * (1 + m_in.Below(64)));
        default:
            return std::string(m_in.Pick(kWords));
    }
}

ole::ComVariant HostValues::Of(VARTYPE vt, Referenced& refs) {
    // One byte value in eight ignores vt, so the callee also meets arguments of the wrong type.
    if (m_in.Byte() >= 224) return Any(refs);
    switch (vt) {
        case VT_I2:
            // The cast keeps the low 16 bits: 65536 arrives as 0 and INT_MAX as -1.
            return ole::ComVariant::Short(static_cast<SHORT>(Number()));
        case VT_BOOL:
            return ole::ComVariant::Bool(m_in.Flip());
        case VT_BSTR:
            return ole::ComVariant::Utf8(Text());
        default:
            return ole::ComVariant::Long(Number());
    }
}

ole::ComVariant HostValues::Any(Referenced& refs) {
    static constexpr double kDoubles[] = {0.5,
                                          -0.5,
                                          2.5,
                                          1e300,
                                          -1e300,
                                          2147483647.5,
                                          -2147483649.0,
                                          std::numeric_limits<double>::infinity(),
                                          std::numeric_limits<double>::quiet_NaN(),
                                          -0.0};
    VARIANT v;
    VariantInit(&v);
    switch (m_in.Below(14)) {
        case 0:
            return ole::ComVariant();
        case 1:
            return ole::ComVariant::Long(Number());
        case 2:
            return ole::ComVariant::Short(static_cast<SHORT>(Number()));
        case 3:
            return ole::ComVariant::Byte(m_in.Byte());
        case 4:
            return ole::ComVariant::Double(m_in.Pick(kDoubles));
        case 5:
            return ole::ComVariant::Bool(m_in.Flip());
        case 6:
            return ole::ComVariant::Utf8(Text());
        case 7:
            return ole::ComVariant::Dispatch(m_in.Flip() ? m_control : nullptr);
        case 8:
            return ole::ComVariant::Unknown(nullptr);
        case 9: {
            // Lower bounds of -1, 0 and 1 exercise callees that assume arrays start at 0; the
            // length, 0 to 23, includes the empty array.
            const LONG lowerBound = static_cast<LONG>(m_in.Below(3)) - 1;
            SAFEARRAY* bytes = SafeArrayCreateVector(VT_UI1, lowerBound, m_in.Below(24));
            v.vt = VT_ARRAY | VT_UI1;
            v.parray = bytes;
            return bytes ? ole::ComVariant::Attach(v) : ole::ComVariant();
        }
        case 10:
            v.vt = VT_BYREF | VT_I4;
            // The variant holds only a pointer into refs. A deque does not move its elements when
            // it grows at the end, so earlier pointers stay valid as more slots are added.
            v.plVal = refs.Long(Number());
            return ole::ComVariant::Attach(v);
        case 11:
            v.vt = VT_BYREF | VT_BSTR;
            // Detach passes the string from the temporary to refs; otherwise both would free it.
            v.pbstrVal = refs.String(ole::ComBstr::FromUtf8(Text()).Detach());
            return ole::ComVariant::Attach(v);
        case 12:
            v.vt = VT_BYREF | VT_ARRAY | VT_UI1;
            // The slot itself is valid even when the array in it is null.
            v.pparray = refs.Bytes(m_in.Flip() ? nullptr : SafeArrayCreateVector(VT_UI1, 0, m_in.Below(40)));
            return ole::ComVariant::Attach(v);
        default: {
            // The inner value may again be by reference. Each level consumes input, and past its
            // end Below gives 0, the empty variant, so the recursion ends. Detach leaves refs as
            // the one owner of the inner value.
            VARIANT inner = Any(refs).Detach();
            v.vt = VT_BYREF | VT_VARIANT;
            v.pvarVal = refs.Variant(inner);
            return ole::ComVariant::Attach(v);
        }
    }
}

}  // namespace duvo::fuzz
