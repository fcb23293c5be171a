// Modules loaded with LoadLibrary: references, the paths that name them,
// their exports, and what is refused.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "TempFolder.h"
#include "platform/kernel/LastError.h"
#include "platform/kernel/Module.h"

namespace {

// Loads a test module, a symbolic link to it and files that are no module, and checks the handles,
// names and error codes that come back. Each reference taken by LoadLibrary has to be given back
// by its own FreeLibrary, and the tests count on the module being unloaded once the last one is
// gone. Failures are read through GetLastError right after the call that failed. FileName turns a
// result of 0 into an empty string, so a lookup that fails shows up as a plain mismatch of paths.
std::string FileName(HMODULE module) {
    char path[4096];
    return GetModuleFileName(module, path, sizeof path) ? path : "";
}

}  // namespace

TEST(LoadLibrary, CountsTheReferencesOfAModule) {
    const HMODULE module = LoadLibrary(DUVO_TEST_MODULE);
    ASSERT_NE(module, nullptr) << duvo::kernel::GetLastErrorText();
    EXPECT_EQ(LoadLibrary(DUVO_TEST_MODULE), module) << "the same module, a second reference";
    EXPECT_EQ(GetModuleHandle(DUVO_TEST_MODULE), module);
    EXPECT_EQ(FreeLibrary(module), TRUE);
    EXPECT_EQ(GetModuleHandle(DUVO_TEST_MODULE), module) << "one reference left";
    EXPECT_EQ(FreeLibrary(module), TRUE);
    EXPECT_EQ(GetModuleHandle(DUVO_TEST_MODULE), nullptr) << "unloaded";
    EXPECT_EQ(FreeLibrary(module), FALSE);
    EXPECT_EQ(GetLastError(), ERROR_INVALID_HANDLE);
}

TEST(LoadLibrary, NamesAModuleByItsAbsolutePathWhateverPathLoadedIt) {
    const kernel_test::TempFolder folder;
    const std::string link = folder.path + "/lien.so";
    std::filesystem::create_symlink(DUVO_TEST_MODULE, link);
    const std::string real = std::filesystem::canonical(DUVO_TEST_MODULE);

    const HMODULE module = LoadLibrary(link.c_str());
    ASSERT_NE(module, nullptr) << duvo::kernel::GetLastErrorText();
    EXPECT_EQ(LoadLibrary(DUVO_TEST_MODULE), module);
    EXPECT_EQ(FileName(module), real);
    EXPECT_EQ(GetModuleHandle(link.c_str()), module);

    char cut[5];
    // Five bytes hold four characters and the NUL, so the path is cut to its first four and the
    // result counts them without the NUL. The std::string made from cut on the next line relies on
    // that NUL.
    EXPECT_EQ(GetModuleFileName(module, cut, sizeof cut), 4u);
    EXPECT_EQ(std::string(cut), real.substr(0, 4));
    // The module was loaded twice, once through the link and once by its real path, so it takes
    // two calls to unload it.
    FreeLibrary(module);
    FreeLibrary(module);
}

TEST(LoadLibrary, RefusesWhatIsNoModule) {
    const kernel_test::TempFolder folder;
    const std::string text = folder.path + "/texte.so";
    std::ofstream(text) << "not a shared object\n";
    struct Row {
        const char* note;
        std::string path;
        DWORD error;
        // A fragment to look for in the error text, not the whole message.
        std::string says;
    };
    const Row rows[] = {
        {"no path", "", ERROR_INVALID_PARAMETER, "no module path"},
        {"no such file", folder.path + "/absent.so", ERROR_MOD_NOT_FOUND, "cannot find module"},
        {"a text file", text, ERROR_BAD_EXE_FORMAT, "cannot load module"},
        {"a shared object without a resource table", DUVO_RUNTIME, ERROR_BAD_EXE_FORMAT,
         "exports no DllGetResourceTable"},
        {"a program without a resource table", "/proc/self/exe", ERROR_BAD_EXE_FORMAT,
         "exports no DllGetResourceTable"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.note);
        EXPECT_EQ(LoadLibrary(row.path.c_str()), nullptr);
        EXPECT_EQ(GetLastError(), row.error);
        EXPECT_NE(duvo::kernel::GetLastErrorText().find(row.says), std::string::npos)
            << duvo::kernel::GetLastErrorText();
        EXPECT_EQ(GetModuleHandle(row.path.c_str()), nullptr);
    }
}

TEST(GetProcAddress, FindsWhatAModuleExports) {
    const HMODULE module = LoadLibrary(DUVO_TEST_MODULE);
    ASSERT_NE(module, nullptr);
    using GetTable = const DUVO_RESOURCE_TABLE* (*)();
    // GetProcAddress gives a generic function pointer, which must be cast to the real signature
    // before it is called.
    const auto get = reinterpret_cast<GetTable>(GetProcAddress(module, "DllGetResourceTable"));
    ASSERT_NE(get, nullptr);
    EXPECT_EQ(get(), module) << "the handle is the table";
    EXPECT_NE(GetProcAddress(module, "DllRegisterServer"), nullptr);
    EXPECT_EQ(GetProcAddress(module, "DllNothing"), nullptr);
    EXPECT_EQ(GetLastError(), ERROR_PROC_NOT_FOUND);
    FreeLibrary(module);

    // The only reference is gone, so module is now just an old address and get must not be called
    // any more.
    EXPECT_EQ(GetProcAddress(module, "DllGetResourceTable"), nullptr) << "unloaded";
    EXPECT_EQ(GetLastError(), ERROR_INVALID_HANDLE);
}

TEST(GetModuleFileName, NamesTheFileOfAModuleNotLoadedByLoadLibrary) {
    // A table of this program: the program's file.
    static constexpr DUVO_RESOURCE_TABLE table{DUVO_RESOURCE_TABLE_VERSION, 0, nullptr};
    // A handle is the address of a resource table, so a static table can stand in for one: its
    // address lies within the program's own image.
    EXPECT_EQ(FileName(&table), std::filesystem::canonical("/proc/self/exe").string());
    // A stack address belongs to no loaded file, so there is no name to give.
    const int onTheStack = 0;
    EXPECT_EQ(GetModuleFileName(reinterpret_cast<HMODULE>(&onTheStack), nullptr, 0), 0u);
    EXPECT_EQ(GetLastError(), ERROR_MOD_NOT_FOUND);
}
