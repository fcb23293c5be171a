// Registering the control module with duvo-regsvr, as an installer does, and
// what it leaves in the registry: the keys of the classes and the type
// library, the control created by its ProgID from another process, nothing
// left once unregistered; and the failures, which register no class after
// the type library failed and leave a registry file as it was when it could
// not be written.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "Registered.h"
#include "platform/kernel/RegistryFiles.h"
#include "platform/kernel/RegistryHelpers.h"

using namespace module_test;
using run_test::Result;
using run_test::RunRegsvr;

namespace {

// canonical resolves symbolic links and throws when the path does not exist, so it suits modules
// that have been built. The tool's messages and the registry are expected to hold the path in this
// form.
std::string Absolute(const std::string& path) { return std::filesystem::canonical(path).string(); }

// Binary mode keeps the bytes as given, which the later comparison with Contents relies on. The
// temporary stream closes at the end of the statement, so the file is complete before a program is
// started on it.
void WriteFile(const std::string& path, const std::string& text) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
}

}  // namespace

// Follows one registration through its whole life: register, compare the values, unregister,
// compare what is left, then unregister once more with nothing there.
TEST_F(RegistryTest, RegistersTheControlsKeysAndRemovesThemAll) {
    const Result r = RunRegsvr({kControlModule});
    ASSERT_EQ(r.status, 0) << r.err;
    const std::string module = Absolute(kControlModule);
    EXPECT_EQ(r.out, "duvo-regsvr: DllRegisterServer in " + module + " succeeded.\n");

    struct Row {
        std::string key;
        std::string name;
        std::string expected;
    };
    // An expected "(none)" means that the value must be absent, since that is what Value returns
    // when it finds nothing: the property page has no ThreadingModel, the control has one.
    const Row rows[] = {
        {kControlProgID, "", "DUVO Control"},
        {kControlProgID + "\\CLSID", "", "{F7E6101F-3097-472C-B4FB-BC8F7B0BC86D}"},
        {kControlClass, "", "DUVO Control"},
        {kControlClass + "\\ProgID", "", "DUVO.DUVOCtrl.1"},
        {kControlClass + "\\InprocServer32", "", module},
        {kControlClass + "\\InprocServer32", "ThreadingModel", "Apartment"},
        {kControlClass + "\\MiscStatus", "", "0"},
        {kControlClass + "\\MiscStatus\\1", "", "131473"},
        {kControlClass + "\\ToolboxBitmap32", "", module + ", 1"},
        {kControlClass + "\\TypeLib", "", "{3CC61ED0-7E1E-431C-9EB3-DAAEE2466561}"},
        {kControlClass + "\\Version", "", "1.0"},
        {kPageClass, "", "DUVO Property Page"},
        {kPageClass + "\\InprocServer32", "", module},
        {kPageClass + "\\InprocServer32", "ThreadingModel", "(none)"},
        {kTypeLib + "\\1.0", "", "DUVO ActiveX Control module"},
        {kTypeLib + "\\1.0\\409\\linux", "", module},
        {kTypeLib + "\\1.0\\FLAGS", "", "2"},
        {kTypeLib + "\\1.0\\HELPDIR", "", std::filesystem::path(module).parent_path().string()},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.key + " " + row.name);
        EXPECT_EQ(Value(row.key, row.name), row.expected);
    }
    // Asks for the key itself, because Value can only tell whether a text was found in it.
    EXPECT_TRUE(Tree().HasKey(kControlClass + "\\Control"));
    EXPECT_FALSE(Tree().HasKey("HKEY_CLASSES_ROOT\\DUVO.DUVOPropPage.1")) << "the page has no ProgID key";

    const Result u = RunRegsvr({"-u", kControlModule});
    ASSERT_EQ(u.status, 0) << u.err;
    EXPECT_EQ(u.out, "duvo-regsvr: DllUnregisterServer in " + module + " succeeded.\n");
    // The whole file is compared, so a key left behind anywhere would fail the test, including one
    // that the rows above do not list.
    EXPECT_EQ(Contents(), "DUVO REGISTRY 1\n\n[HKEY_CLASSES_ROOT\\CLSID]\n\n[HKEY_CLASSES_ROOT\\TypeLib]\n")
        << "only the two keys every registration shares";
    EXPECT_EQ(RunRegsvr({"-u", kControlModule}).status, 0) << "nothing registered is no failure";
}

TEST_F(RegistryTest, RegisteringTwiceSucceedsTwiceAndChangesNothing) {
    ASSERT_EQ(RunRegsvr({"-s", kControlModule}).status, 0);
    const std::string once = Contents();
    const Result again = RunRegsvr({kControlModule});
    EXPECT_EQ(again.status, 0) << again.err;
    // Compares the full text, so a second registration that only added a duplicate or changed the
    // order of the keys would fail as well.
    EXPECT_EQ(Contents(), once);
}

// The type library is registered before the classes, so its failure has to end the registration
// with neither the class key nor the type library key in the registry.
TEST_F(RegistryTest, ADamagedTypeLibraryRegistersNoClass) {
    const Result r = RunRegsvr({kDamagedModule});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, "");
    const std::string expected = "duvo-regsvr: DllRegisterServer in " + Absolute(kDamagedModule) +
                                 " failed: the type library could not be registered (SELFREG_E_TYPELIB, "
                                 "0x80040200): the type library of the module ";
    // The message is checked in two parts: its beginning, up to "the type library of the module ",
    // has to match exactly, and a fragment of the reason is searched for in the whole text.
    EXPECT_EQ(r.err.substr(0, expected.size()), expected) << r.err;
    EXPECT_NE(r.err.find("where the header says"), std::string::npos) << r.err;
    // The file is tested for first so that Tree does not read one that was never created. An
    // absent file counts as no class registered, just like a file without the key.
    EXPECT_FALSE(std::filesystem::exists(file) && Tree().HasKey(kControlClass)) << "no class registered";
    EXPECT_FALSE(std::filesystem::exists(file) && Tree().HasKey(kTypeLib));
}

TEST_F(RegistryTest, ARegistryThatCannotBeWrittenStaysAsItWas) {
    struct Row {
        const char* note;
        std::string before;     // the file's content before, when not empty
        std::string elsewhere;  // another registry file, when not empty
        long limit;             // file size limit
        std::string says;
    };
    const std::string foreign = "DUVO REGISTRY 1\n\n[HKEY_CLASSES_ROOT\\Autre]\n@=\"conservé\"\n";
    const Row rows[] = {
        {"a file that does not parse", "DUVO REGISTRY 1\n[HKEY_CLASSES_ROOT\\A\n", "", -1,
         "does not parse at line 2: a key line ends with ']'; it is left as it is"},
        {"a full disk", foreign, "", 16, "File too large"},
        {"a folder that does not exist", "", folder + "/absent/registry", -1, "No such file or directory"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.note);
        const std::string path = row.elsewhere.empty() ? file : row.elsewhere;
        // The program inherits this variable and so works on the row's file. For the last row that
        // is the path in the absent folder, while WriteFile and Contents keep using the fixture's
        // own file.
        registry.Set(path.c_str());
        if (!row.before.empty()) WriteFile(file, row.before);
        const Result r =
            run_test::RunProgram(DUVO_REGSVR, {kControlModule}, {.folder = "", .fileSizeLimit = row.limit});
        EXPECT_EQ(r.status, 1);
        EXPECT_NE(r.err.find("(SELFREG_E_TYPELIB, 0x80040200)"), std::string::npos) << r.err;
        EXPECT_NE(r.err.find(row.says), std::string::npos) << r.err;
        // The last row prepares no content and its target is another file, so there is nothing to
        // compare.
        if (!row.before.empty()) {
            EXPECT_EQ(Contents(), row.before);
        }
        // A failed registration must not have created the missing folder on its way.
        EXPECT_FALSE(std::filesystem::exists(folder + "/absent"));
    }
    registry.Set(file.c_str());
}

// Leaves the type library registered and removes the classes, so that the first step passes and
// the second is the one that has to write. This tells SELFREG_E_CLASS apart from the
// SELFREG_E_TYPELIB of the rows above.
TEST_F(RegistryTest, AClassThatCannotBeWrittenFailsTheSecondStep) {
    // The type library registered alone: its step then writes nothing new.
    ASSERT_EQ(RunRegsvr({"-s", kControlModule}).status, 0);
    // The control, its property page and the control's ProgID go; the type library's keys stay.
    // The deletion runs in this process, on the file that DUVO_REGISTRY names for the program too.
    for (const char* key : {"CLSID\\{F7E6101F-3097-472C-B4FB-BC8F7B0BC86D}",
                            "CLSID\\{BCF78183-0A45-48C4-9942-4CF6307167CA}", "DUVO.DUVOCtrl.1"}) {
        ASSERT_EQ(duvo::kernel::DeleteKeyTree(HKEY_CLASSES_ROOT, key), ERROR_SUCCESS);
    }
    const std::string before = Contents();
    // The limit is the size the file has now. Writing the same content again still fits, but the
    // first class key added makes the file longer and the write fails.
    const Result r = run_test::RunProgram(DUVO_REGSVR, {kControlModule},
                                          {.folder = "", .fileSizeLimit = static_cast<long>(before.size())});
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("a class could not be registered (SELFREG_E_CLASS, 0x80040201)"), std::string::npos)
        << r.err;
    EXPECT_EQ(Contents(), before);
}

// Whether the two programs really overlap depends on timing, so the race is run four times. A
// process that wrote back a tree it had read before the other's change would lose the other's
// keys.
TEST_F(RegistryTest, TwoProcessesRegisteringAtOnceKeepBoth) {
    for (int round = 0; round < 4; ++round) {
        SCOPED_TRACE(round);
        // Each round starts without a file; keys left from the round before would hide a lost
        // registration.
        std::filesystem::remove(file);
        const std::vector<Result> results = run_test::RunAtOnce({
            {DUVO_REGSVR, {kControlModule}},
            {DUVO_REGSVR, {kTestModule}},
        });
        for (const Result& r : results) EXPECT_EQ(r.status, 0) << r.err;
        // The file is read once for the four checks, so that they all speak of the same state.
        const duvo::kernel::RegistryTree tree = Tree();
        EXPECT_TRUE(tree.HasKey(kControlClass + "\\InprocServer32"));
        EXPECT_TRUE(tree.HasKey(kTypeLib + "\\1.0\\409\\linux"));
        EXPECT_TRUE(tree.HasKey(kCompteurClass + "\\InprocServer32"));
        EXPECT_TRUE(tree.HasKey("HKEY_CLASSES_ROOT\\DUVO.Compteur.1\\CLSID"));
    }
}

TEST_F(RegistryTest, DuvoRegistryWinsOverTheSystemFile) {
    // DUVO_REGISTRY wins over --system: the test's file is written.
    const Result r = RunRegsvr({"--system", kControlModule});
    EXPECT_EQ(r.status, 0) << r.err;
    // Tree reads the fixture's file, so finding the key there shows where the registration was
    // written.
    EXPECT_TRUE(Tree().HasKey(kControlClass));
}
