// The type library's binary form: its layout byte by byte, a library read
// back as it was written, and every kind of damage the reader refuses.
#include <gtest/gtest.h>
#include <zlib.h>

#include <cstring>
#include <string>
#include <vector>

#include "FakePlanner.h"
#include "platform/ole/TypeLibFormat.h"

using duvo::ole::ReadTypeLibrary;
using duvo::ole::TypeLibrary;
using duvo::ole::WriteTypeLibrary;

namespace {

std::vector<BYTE> Bytes(const TypeLibrary& library) {
    std::vector<BYTE> bytes;
    EXPECT_EQ(WriteTypeLibrary(library, &bytes), S_OK);
    return bytes;
}

void PutU32(std::vector<BYTE>& bytes, std::size_t at, std::uint32_t v) {
    for (int k = 0; k < 4; ++k) bytes[at + k] = static_cast<BYTE>(v >> (8 * k));
}

// The header's size and checksum made right again after a change of the
// body, so that what the reader meets is the change itself. The checksum is
// zlib's own, the oracle of "as zlib computes it".
std::vector<BYTE> Resealed(std::vector<BYTE> bytes) {
    PutU32(bytes, 8, static_cast<std::uint32_t>(bytes.size() - 16));
    PutU32(bytes, 12,
           static_cast<std::uint32_t>(::crc32(0, bytes.data() + 16, static_cast<uInt>(bytes.size() - 16))));
    return bytes;
}

// A small library, every field of it set.
TypeLibrary Small() {
    using namespace duvo::ole;
    return TypeLibrary{
        .name = "L",
        .libid = {0x01020304, 0x0506, 0x0708, {9, 10, 11, 12, 13, 14, 15, 16}},
        .help = "h",
        .helpFile = "",
        .majorVersion = 1,
        .minorVersion = 2,
        .locale = 0x409,
        .flags = LIBFLAG_FCONTROL,
        .imports = {"i"},
        .interfaces = {InterfaceDesc{
            .name = "I",
            .iid = {0x11, 0x22, 0x33, {0, 0, 0, 0, 0, 0, 0, 0x44}},
            .flags = TYPEFLAG_FDISPATCHABLE,
            .members = {{.name = "M",
                         .id = -550,
                         .kind = MemberKind::Method,
                         .type = VT_BOOL,
                         .params = {ParamDesc{"p", VT_I4, "T"}}}},
        }},
        .coclasses = {CoClassDesc{
            .name = "C",
            .clsid = {0x55, 0, 0, {}},
            .flags = TYPEFLAG_FCANCREATE,
            .interfaces = {{{0x11, 0x22, 0x33, {0, 0, 0, 0, 0, 0, 0, 0x44}}, IMPLTYPEFLAG_FDEFAULT}},
        }},
    };
}

// Where the fields of Small()'s body are, counted from the start of the file.
constexpr std::size_t kLibraryName = 16 + 16 + 2 + 2 + 4 + 2;  // the length of "L"
constexpr std::size_t kInterfaceCount = kLibraryName + 3 + 3 + 2 + 2 + 3;
constexpr std::size_t kMemberCount = kInterfaceCount + 2 + 16 + 2 + 3 + 2;
constexpr std::size_t kMember = kMemberCount + 2;  // its DISPID
constexpr std::size_t kParameter = kMember + 4 + 1 + 2 + 3 + 2 + 2;

}  // namespace

TEST(TypeLibFormat, WritesTheDocumentedLayout) {
    const std::vector<BYTE> expected = {
        'D', 'T', 'L', 'B', 1, 0, 0, 0,  // magic, version 1, 0
        0, 0, 0, 0, 0, 0, 0, 0,          // body size and checksum, checked below
        // library: libid, version 1.2, lcid 0x409, LIBFLAG_FCONTROL, "L", "h", ""
        4, 3, 2, 1, 6, 5, 8, 7, 9, 10, 11, 12, 13, 14, 15, 16, 1, 0, 2, 0, 0x09, 0x04, 0, 0, 2, 0,  //
        1, 0, 'L', 1, 0, 'h', 0, 0,                                                                 //
        1, 0, 1, 0, 'i',  // one import, "i"
        1, 0,             // one interface: iid, TYPEFLAG_FDISPATCHABLE, "I", ""
        0x11, 0, 0, 0, 0x22, 0, 0x33, 0, 0, 0, 0, 0, 0, 0, 0, 0x44, 0x00, 0x10, 1, 0, 'I', 0, 0,  //
        1, 0,  // one member
        0xDA, 0xFD, 0xFF, 0xFF, 1, 11, 0, 1, 0, 'M', 0, 0, 1,
        0,                           // -550, a method, VT_BOOL, "M", "", 1 parameter
        3, 0, 1, 0, 'p', 1, 0, 'T',  // VT_I4 "p" of type "T"
        1, 0,                        // one class: clsid, TYPEFLAG_FCANCREATE, "C", ""
        0x55, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2, 0, 1, 0, 'C', 0, 0,  //
        1, 0, 0x11, 0, 0, 0, 0x22, 0, 0x33, 0, 0, 0, 0, 0, 0, 0, 0, 0x44, 1, 0,    // implements I, default
    };
    std::vector<BYTE> bytes = Bytes(Small());
    ASSERT_EQ(bytes.size(), expected.size());
    EXPECT_EQ(bytes, Resealed(expected));
    std::memset(&bytes[8], 0, 8);
    EXPECT_EQ(bytes, expected);
    // The offsets the damages below use.
    EXPECT_EQ(expected[kLibraryName + 2], 'L');
    EXPECT_EQ(expected[kInterfaceCount], 1);
    EXPECT_EQ(expected[kMemberCount], 1);
    EXPECT_EQ(expected[kMember], 0xDA);
    EXPECT_EQ(expected[kParameter], 3);
}

TEST(TypeLibFormat, ReadsBackWhatItWrote) {
    for (const TypeLibrary& library : {Small(), *fake::FakePlanner::TypeLib(), TypeLibrary{.name = "Vide"}}) {
        SCOPED_TRACE(library.name);
        TypeLibrary read;
        ASSERT_EQ(ReadTypeLibrary(Bytes(library), &read), S_OK);
        EXPECT_EQ(read, library);
    }
}

TEST(TypeLibFormat, RefusesDamagedBytes) {
    const std::vector<BYTE> good = Bytes(Small());
    const auto with = [&](std::size_t at, std::vector<BYTE> patch) {
        std::vector<BYTE> bytes = good;
        std::copy(patch.begin(), patch.end(), bytes.begin() + static_cast<std::ptrdiff_t>(at));
        return bytes;
    };
    std::vector<BYTE> versionTwo = good;
    versionTwo[4] = 2;
    std::vector<BYTE> longer = good;
    longer.push_back(0);
    std::vector<BYTE> flipped = good;
    flipped[kLibraryName + 2] ^= 0x20;
    std::vector<BYTE> twoMembers = good;
    const std::vector<BYTE> member(good.begin() + kMember, good.begin() + kParameter + 8);
    twoMembers.insert(twoMembers.begin() + kParameter + 8, member.begin(), member.end());
    twoMembers[kMemberCount] = 2;

    struct Row {
        const char* note;
        std::vector<BYTE> bytes;
        HRESULT expected;
        std::string reason;
    };
    const Row rows[] = {
        {"nothing", {}, TYPE_E_UNSUPFORMAT, "not a type library"},
        {"another format", with(0, {'D', 'T', 'L', 'X'}), TYPE_E_UNSUPFORMAT, "not a type library"},
        {"another version", versionTwo, TYPE_E_UNSUPFORMAT, "format version 2"},
        {"a header cut short", std::vector<BYTE>(good.begin(), good.begin() + 10), TYPE_E_INVDATAREAD,
         "header cut short"},
        {"a byte more than the header says", longer, TYPE_E_INVDATAREAD, "where the header says"},
        {"a changed byte", flipped, TYPE_E_INVDATAREAD, "checksum"},
        {"an unknown kind", Resealed(with(kMember + 4, {7})), TYPE_E_INVDATAREAD, "unknown kind of member"},
        {"an unknown type", Resealed(with(kParameter, {0x99, 0})), TYPE_E_INVDATAREAD, "unknown type"},
        {"VT_EMPTY for a parameter", Resealed(with(kParameter, {0, 0})), TYPE_E_INVDATAREAD, "unknown type"},
        {"a name that is not UTF-8", Resealed(with(kLibraryName + 2, {0xC3})), TYPE_E_INVDATAREAD,
         "not UTF-8"},
        {"a string running past the end", Resealed(with(kLibraryName, {0xFF, 0xFF})), TYPE_E_INVDATAREAD,
         "past the end"},
        {"a count larger than the bytes left", Resealed(with(kMemberCount, {0xFF, 0xFF})), TYPE_E_INVDATAREAD,
         "count past the end"},
        {"bytes after the library", Resealed(longer), TYPE_E_INVDATAREAD, "bytes after the library"},
        {"two members with one DISPID", Resealed(twoMembers), TYPE_E_INVDATAREAD, "one DISPID"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.note);
        TypeLibrary read{.name = "untouched"};
        std::string reason;
        EXPECT_EQ(ReadTypeLibrary(row.bytes, &read, &reason), row.expected);
        EXPECT_NE(reason.find(row.reason), std::string::npos) << reason;
        EXPECT_EQ(read.name, "untouched");
    }
}

TEST(TypeLibFormat, RefusesEveryCutAndSurvivesEveryChangedByte) {
    const std::vector<BYTE> good = Bytes(*fake::FakePlanner::TypeLib());
    for (std::size_t size = 0; size < good.size(); ++size) {
        TypeLibrary read;
        EXPECT_LT(ReadTypeLibrary(std::span(good.data(), size), &read), 0) << size << " bytes";
    }
    // A change of any byte of the body, the checksum made right: the reader
    // either reads a library or refuses with TYPE_E_INVDATAREAD, and stays in
    // the bytes (the sanitizers watch).
    for (std::size_t at = 16; at < good.size(); ++at) {
        for (const BYTE change : {BYTE{0x01}, BYTE{0x80}, BYTE{0xFF}}) {
            std::vector<BYTE> bytes = good;
            bytes[at] ^= change;
            TypeLibrary read;
            const HRESULT hr = ReadTypeLibrary(Resealed(bytes), &read);
            EXPECT_TRUE(hr == S_OK || hr == TYPE_E_INVDATAREAD) << at;
        }
    }
}

TEST(TypeLibFormat, WritesNoLibraryTheFormatCannotHold) {
    TypeLibrary tooMany = Small();
    tooMany.interfaces[0].members.resize(65536, tooMany.interfaces[0].members[0]);
    TypeLibrary tooLong = Small();
    tooLong.help = std::string(65536, 'h');
    for (const TypeLibrary& library : {tooMany, tooLong}) {
        std::vector<BYTE> bytes = {1};
        EXPECT_EQ(WriteTypeLibrary(library, &bytes), E_INVALIDARG);
        EXPECT_TRUE(bytes.empty());
    }
}
