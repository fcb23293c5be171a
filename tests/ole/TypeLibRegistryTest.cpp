// Type libraries in files and in the registry: the keys RegisterTypeLib
// writes, the file LoadRegTypeLib finds for a version and a locale, and
// what LoadTypeLib refuses.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "FakePlanner.h"
#include "kernel/ScopedVariable.h"
#include "kernel/TempFolder.h"
#include "platform/kernel/LastError.h"
#include "platform/kernel/RegistryFiles.h"
#include "platform/kernel/RegistryHelpers.h"
#include "platform/ole/TypeLibFormat.h"
#include "platform/ole/TypeLibLoader.h"
#include "platform/ole/TypeLibObject.h"
#include "platform/ole/TypeLibRegistry.h"

using duvo::ole::ComPtr;
using duvo::ole::TypeLibrary;

namespace {

// Gives a test its own folder and its own registry, so that libraries registered by one test are
// not found by another.
class TypeLibRegistry : public ::testing::Test {
protected:
    // Runs after the members below are constructed, so DUVO_REGISTRY already names the temporary
    // registry.
    void SetUp() override { duvo::kernel::SetRegistryFiles(std::nullopt); }

    // The planner's library in the version and locale given, written to a
    // file of its own and registered from there; the file's path.
    std::string Register(WORD major, WORD minor, LCID lcid) {
        // A copy, because TypeLib() shares a constant library; the GUIDs and interfaces stay the
        // planner's while version and locale change.
        TypeLibrary library = *fake::FakePlanner::TypeLib();
        library.majorVersion = major;
        library.minorVersion = minor;
        library.locale = lcid;
        // The numbers are decimal here but hexadecimal in the registry keys: version 10.11 is in
        // the file "planner-10.11-0" and under the key "a.b".
        const std::string path = folder + "/planner-" + std::to_string(major) + "." + std::to_string(minor) +
                                 "-" + std::to_string(lcid);
        std::vector<BYTE> bytes;
        EXPECT_EQ(duvo::ole::WriteTypeLibrary(library, &bytes), S_OK);
        // The stream is a temporary, closed at the end of this statement, so the bytes are in the
        // file before it is registered.
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        const ComPtr<ITypeLib> object =
            duvo::ole::CreateTypeLib(std::make_shared<const TypeLibrary>(library));
        EXPECT_EQ(RegisterTypeLib(object.get(), path.c_str(), folder.c_str()), S_OK);
        return path;
    }

    // A key that cannot be read gives "(none)", so that a failed comparison shows it as such.
    std::string Text(const std::string& key) {
        std::string text;
        return duvo::kernel::ReadKeyText(HKEY_CLASSES_ROOT, key, nullptr, &text) == ERROR_SUCCESS ? text
                                                                                                  : "(none)";
    }

    // The order of these members matters: folder and registry are built from temporary, and are
    // destroyed before it.
    const kernel_test::TempFolder temporary{"typelib"};
    const std::string folder = temporary.path;
    const kernel_test::ScopedVariable registry{"DUVO_REGISTRY", (temporary / "registry").c_str()};
};

}  // namespace

TEST_F(TypeLibRegistry, WritesTheLibrarysKeys) {
    const std::string path = Register(1, 0, 0x409);
    const std::string key = "TypeLib\\{0AA51FC9-0328-4623-B337-0693998B654E}\\1.0";
    EXPECT_EQ(Text(key), "Planner test module");
    // Below the version come the locale, 0x409 written without its prefix, and the platform, whose
    // text is the file's path.
    EXPECT_EQ(Text(key + "\\409\\linux"), path);
    EXPECT_EQ(Text(key + "\\FLAGS"), "2");
    EXPECT_EQ(Text(key + "\\HELPDIR"), folder);
    Register(10, 11, 0);
    EXPECT_EQ(Text("TypeLib\\{0AA51FC9-0328-4623-B337-0693998B654E}\\a.b\\0\\linux"),
              folder + "/planner-10.11-0")
        << "versions and locales in hexadecimal";
}

TEST_F(TypeLibRegistry, FindsTheFileOfAVersionInALocale) {
    const std::string english10 = Register(1, 0, 0x409);
    const std::string english12 = Register(1, 2, 0x409);
    const std::string two = Register(2, 0, 0x40C);
    struct Row {
        const char* note;
        WORD major, minor;
        LCID lcid;
        std::string expected;  // empty: not registered
    };
    // The major version must match exactly, while the minor is a minimum: asking for 1.0 finds
    // 1.2, but asking for 1.3 finds nothing, as 1.2 is too low. A locale is a preference and does
    // not make the lookup fail.
    const Row rows[] = {
        {"the highest minor version at least the one asked", 1, 0, 0x409, english12},
        {"exactly", 1, 2, 0x409, english12},
        {"a minor version too high", 1, 3, 0x409, ""},
        {"another major version", 2, 0, 0x40C, two},
        {"a major version not registered", 3, 0, 0x409, ""},
        {"a locale not registered: the one that is", 1, 0, 0x40C, english12},
        {"another English", 1, 0, 0x809, english12},
    };
    const auto check = [&](const Row& row) {
        SCOPED_TRACE(row.note);
        std::string path;
        const HRESULT hr =
            QueryPathOfRegTypeLib(fake::LIBID_PlannerLib, row.major, row.minor, row.lcid, &path);
        EXPECT_EQ(hr, row.expected.empty() ? TYPE_E_LIBNOTREGISTERED : S_OK)
            << duvo::kernel::GetLastErrorText();
        if (!row.expected.empty()) {
            EXPECT_EQ(path, row.expected);
        }
    };
    // These must run before the registrations below, which change an answer: version 1.0 in locale
    // 0x40C gives english12 here and french afterwards.
    for (const Row& row : rows) check(row);

    // A neutral registration comes before any other locale, and the locale
    // asked before the neutral one.
    const std::string neutral = Register(1, 2, 0);
    // Version 1.2 now exists in 0x409, 0 and 0x40C. The language is the low ten bits of a locale:
    // 0x80C and 0x40C both give 0x0C, so the first finds the French file. 0x407 gives 0x07, which
    // none of them has, and falls to the neutral one.
    const std::string french = Register(1, 2, 0x40C);
    check({"the locale asked", 1, 0, 0x40C, french});
    check({"its language", 1, 0, 0x80C, french});
    check({"neutral before any other", 1, 0, 0x407, neutral});

    ComPtr<ITypeLib> library;
    ASSERT_EQ(LoadRegTypeLib(fake::LIBID_PlannerLib, 2, 0, 0x40C, library.Out()), S_OK);
    EXPECT_EQ(library->GetLibrary().majorVersion, 2);
    EXPECT_EQ(library->GetLibrary().interfaces, fake::FakePlanner::TypeLib()->interfaces);
    // The registry still promises 2.0 at this path while the file now holds 1.0. The version is
    // therefore compared again once the file is loaded.
    std::filesystem::copy_file(english10, two, std::filesystem::copy_options::overwrite_existing);
    EXPECT_EQ(LoadRegTypeLib(fake::LIBID_PlannerLib, 2, 0, 0x40C, library.Out()), TYPE_E_LIBNOTREGISTERED)
        << "the file holds version 1.0";
    std::filesystem::remove(two);
    // The keys are still there, so the lookup succeeds and it is the loading that fails, with
    // another code than for a library not registered.
    EXPECT_EQ(LoadRegTypeLib(fake::LIBID_PlannerLib, 2, 0, 0x40C, library.Out()), TYPE_E_CANTLOADLIBRARY);
}

TEST_F(TypeLibRegistry, LoadTypeLibRefusesWhatHoldsNoTypeLibrary) {
    const std::string damaged = Register(1, 0, 0x409);
    // Forty bytes keep the 16-byte header whole, so the reader gets as far as comparing the size
    // it gives with the bytes present.
    std::filesystem::resize_file(damaged, 40);
    const std::string text = folder + "/texte";
    // Fourteen bytes: the first four are the format's magic, but the 16-byte header is incomplete.
    std::ofstream(text) << "DTLB but short";
    struct Row {
        const char* note;
        std::string path;
        HRESULT expected;
        std::string says;
    };
    const Row rows[] = {
        {"no such file", folder + "/absent", TYPE_E_CANTLOADLIBRARY, "cannot read"},
        {"a module without a type library", DUVO_TEST_MODULE, TYPE_E_CANTLOADLIBRARY, "has no type library"},
        {"a shared object that is no module", DUVO_RUNTIME, TYPE_E_CANTLOADLIBRARY, "not a module"},
        {"a type library cut short", damaged, TYPE_E_INVDATAREAD, "where the header says"},
        {"a text file that starts like one", text, TYPE_E_INVDATAREAD, "header cut short"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.note);
        // A marker that is not null and is never dereferenced. It shows that a failed load sets
        // the caller's pointer to null rather than leaving it.
        ITypeLib* library = reinterpret_cast<ITypeLib*>(1);
        EXPECT_EQ(LoadTypeLib(row.path.c_str(), &library), row.expected);
        EXPECT_EQ(library, nullptr);
        // Several rows share one result code, so the last error's text tells which refusal it was.
        EXPECT_NE(duvo::kernel::GetLastErrorText().find(row.says), std::string::npos)
            << duvo::kernel::GetLastErrorText();
    }
}
