// The registry's tree and its text: what the writer writes, what the reader
// takes, and what does not parse.
#include <gtest/gtest.h>

#include <variant>

#include "platform/kernel/RegistryTree.h"

using duvo::kernel::RegistryParseError;
using duvo::kernel::RegistryTree;
using duvo::kernel::RegistryValue;

namespace {

// Builds trees in memory, writes them as text and parses text back, without touching any file.
// Parse gives either a tree or an error with a line number and a reason; Parsed unwraps the tree
// for tests that expect success, while the refusal test examines the error itself. Round trips
// compare both the trees and their text, so a detail lost by the writer or the reader shows up.
// The last test works on the tree alone: matching names, listing and deleting keys, and the limits
// of a valid name.
RegistryValue Text(std::string name, std::string text) {
    return {std::move(name), REG_SZ, std::move(text), 0};
}
// The text stays empty for a number, just as Text leaves the number at 0, so trees that are
// compared hold the same unused field.
RegistryValue Number(std::string name, DWORD number) { return {std::move(name), REG_DWORD, "", number}; }

RegistryTree Parsed(std::string_view text) {
    auto parsed = RegistryTree::Parse(text);
    if (const auto* error = std::get_if<RegistryParseError>(&parsed)) {
        ADD_FAILURE() << "line " << error->line << ": " << error->reason;
        // ADD_FAILURE marks the test as failed but lets it run on, so an empty tree is returned
        // for the caller to work with.
        return {};
    }
    return std::get<RegistryTree>(parsed);
}

}  // namespace

TEST(RegistryTree, WritesEveryKeyInPathOrderWithItsValues) {
    RegistryTree tree;
    // SetValue makes the key and its parents when they are missing; nothing creates this path
    // beforehand.
    tree.SetValue("HKEY_CLASSES_ROOT\\DUVO.DUVOCtrl.1\\CLSID", Text("", "{F7E6101F}"));
    tree.SetValue("HKEY_CLASSES_ROOT\\DUVO.DUVOCtrl.1", Text("", "DUVO Control"));
    tree.SetValue("HKEY_CLASSES_ROOT\\CLSID\\{F7E6101F}\\InprocServer32",
                  Text("ThreadingModel", "Apartment"));
    tree.SetValue("HKEY_CLASSES_ROOT\\CLSID\\{F7E6101F}\\InprocServer32",
                  Text("", "/usr/lib/duvo/libduvo.so"));
    tree.SetValue("HKEY_CLASSES_ROOT\\CLSID\\{F7E6101F}\\InprocServer32", Number("Count", 42));
    tree.CreateKey("HKEY_CLASSES_ROOT\\CLSID\\{F7E6101F}\\Control");
    // Tests the order of paths: '0' comes before '\' in byte order, so comparing whole strings
    // would put CLSID0 between CLSID and its subkeys. Comparing name by name keeps the subkeys
    // right after their parent.
    tree.CreateKey("HKEY_CLASSES_ROOT\\CLSID0");
    EXPECT_EQ(tree.Write(),
              "DUVO REGISTRY 1\n"
              "\n[HKEY_CLASSES_ROOT\\CLSID]\n"
              "\n[HKEY_CLASSES_ROOT\\CLSID\\{F7E6101F}]\n"
              "\n[HKEY_CLASSES_ROOT\\CLSID\\{F7E6101F}\\Control]\n"
              "\n[HKEY_CLASSES_ROOT\\CLSID\\{F7E6101F}\\InprocServer32]\n"
              "@=\"/usr/lib/duvo/libduvo.so\"\n"
              "\"Count\"=dword:0000002a\n"
              "\"ThreadingModel\"=\"Apartment\"\n"
              "\n[HKEY_CLASSES_ROOT\\CLSID0]\n"
              "\n[HKEY_CLASSES_ROOT\\DUVO.DUVOCtrl.1]\n"
              "@=\"DUVO Control\"\n"
              "\n[HKEY_CLASSES_ROOT\\DUVO.DUVOCtrl.1\\CLSID]\n"
              "@=\"{F7E6101F}\"\n");
    // The roots exist in an empty tree but are not written, so only the header is left.
    EXPECT_EQ(RegistryTree().Write(), "DUVO REGISTRY 1\n");
}

TEST(RegistryTree, ReadsWhatItWrites) {
    RegistryTree tree;
    const std::string key = "HKEY_CURRENT_USER\\Software\\Menuiserie Roux";
    tree.SetValue(key, Text("", "C:\\chemin \"cité\"\ttab\x7F\x01"));
    tree.SetValue(key, Text("Vide", ""));
    // The bytes E9 74 E9 are not valid UTF-8; they must come back unchanged all the same.
    tree.SetValue(key, Text("nom \"cité\"", "\xE9t\xE9"));
    tree.SetValue(key, Number("Zéro", 0));
    // The largest DWORD, and 0 above it, are the two ends of the range that eight hexadecimal
    // digits must carry.
    tree.SetValue(key, Number("Max", 0xFFFFFFFF));
    tree.SetValue("HKEY_LOCAL_MACHINE", Text("AtTheRoot", "yes"));
    // A key without values or subkeys must survive too, which it does through its key line alone.
    tree.CreateKey("HKEY_CLASSES_ROOT\\Empty");
    const std::string text = tree.Write();
    // Backslash and quote get a backslash in front, while the control characters 09, 7F and 01
    // become \x and two digits. The two bytes of é, C3 A9, are written as they are.
    EXPECT_NE(text.find("@=\"C:\\\\chemin \\\"cit\xC3\xA9\\\"\\x09tab\\x7f\\x01\"\n"), std::string::npos)
        << text;
    EXPECT_EQ(Parsed(text), tree);
    EXPECT_EQ(Parsed(text).Write(), text);
}

TEST(RegistryTree, ReadsAFileWrittenByHand) {
    // Mixes what an editor may leave behind: CR LF and plain LF, a comment, blanks after a line,
    // and the same key twice in different case.
    const RegistryTree tree = Parsed(
        "DUVO REGISTRY 1\r\n"
        "; made by hand\r\n"
        "[HKEY_CLASSES_ROOT\\A\\B]   \r\n"
        "\"x\"=\"1\"\t\n"
        "\n"
        "[hkey_classes_root\\a\\b]\n"
        "\"X\"=\"2\"\n"
        "@=dword:DEADbeef\n");
    EXPECT_TRUE(tree.HasKey("HKEY_CLASSES_ROOT\\A")) << "a key line makes the parents";
    // The second key line spells the name b, but it only finds the existing key and does not
    // rename it.
    EXPECT_EQ(tree.SubkeyNames("HKEY_CLASSES_ROOT\\a"), std::vector<std::string>{"B"})
        << "the first case stays";
    ASSERT_NE(tree.FindValue("HKEY_CLASSES_ROOT\\A\\B", "x"), nullptr);
    // "X" names the same value as "x", so its "2" replaces the "1" read earlier.
    EXPECT_EQ(tree.FindValue("HKEY_CLASSES_ROOT\\A\\B", "x")->text, "2") << "the last of a name twice";
    EXPECT_EQ(tree.FindValue("HKEY_CLASSES_ROOT\\A\\B", "")->number, 0xDEADBEEFu);
    // Text without even a header is accepted when it is empty; any other first line is refused, as
    // the next test shows.
    EXPECT_EQ(Parsed(""), RegistryTree()) << "an empty file is an empty registry";
}

TEST(RegistryTree, RefusesTextThatDoesNotParse) {
    struct Row {
        const char* note;
        std::string text;
        int line;
        // A fragment that the reason must contain, so the rest of the wording is free to change.
        std::string reason;
    };
    const std::string header = "DUVO REGISTRY 1\n";
    const Row rows[] = {
        {"another header", "REGEDIT4\n", 1, "first line"},
        {"another version", "DUVO REGISTRY 2\n", 1, "first line"},
        {"a value before any key", header + "@=\"x\"\n", 2, "before the first key"},
        {"a key line without its end", header + "[HKEY_CLASSES_ROOT\\A\n", 2, "ends with ']'"},
        {"an unknown root", header + "[HKEY_USERS\\A]\n", 2, "not a key path"},
        {"an empty name in a path", header + "[HKEY_CLASSES_ROOT\\\\A]\n", 2, "not a key path"},
        {"a quote that does not end", header + "[HKEY_CLASSES_ROOT\\A]\n@=\"abc\n", 3, "does not end"},
        {"an unknown escape", header + "[HKEY_CLASSES_ROOT\\A]\n@=\"a\\n\"\n", 3, "unknown escape"},
        {"a raw control character", header + "[HKEY_CLASSES_ROOT\\A]\n@=\"a\x01\"\n", 3, "control character"},
        {"no '='", header + "[HKEY_CLASSES_ROOT\\A]\n\"v\" \"x\"\n", 3, "'='"},
        {"a bare word", header + "[HKEY_CLASSES_ROOT\\A]\nvalue=\"x\"\n", 3, "quoted text is expected"},
        {"a short dword", header + "[HKEY_CLASSES_ROOT\\A]\n@=dword:2a\n", 3, "8 hexadecimal digits"},
        {"text after a value", header + "[HKEY_CLASSES_ROOT\\A]\n@=\"x\" y\n", 3, "after the value"},
        {"an unknown type", header + "[HKEY_CLASSES_ROOT\\A]\n@=hex:01\n", 3, "quoted text is expected"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.note);
        const auto parsed = RegistryTree::Parse(row.text);
        const auto* error = std::get_if<RegistryParseError>(&parsed);
        // error is null when the text did parse. The test has to stop there, since the next lines
        // read through the pointer.
        ASSERT_NE(error, nullptr);
        EXPECT_EQ(error->line, row.line);
        EXPECT_NE(error->reason.find(row.reason), std::string::npos) << error->reason;
    }
}

TEST(RegistryTree, ComparesNamesIgnoringCaseAndDeletesOnlyLeaves) {
    RegistryTree tree;
    EXPECT_TRUE(tree.CreateKey("HKEY_CLASSES_ROOT\\CLSID\\{B}"));
    // The result says whether a key was made; a path that differs only in case finds the one
    // already there.
    EXPECT_FALSE(tree.CreateKey("HKEY_CLASSES_ROOT\\clsid\\{b}")) << "it exists";
    EXPECT_TRUE(tree.CreateKey("HKEY_CLASSES_ROOT\\CLSID\\{a}"));
    EXPECT_TRUE(tree.CreateKey("HKEY_CLASSES_ROOT\\CLSID\\{B}\\Control"));
    EXPECT_EQ(tree.SubkeyNames("HKEY_CLASSES_ROOT\\CLSID"), (std::vector<std::string>{"{a}", "{B}"}));
    // Only direct children are listed: {a} and {B} lie one level deeper and do not appear.
    EXPECT_EQ(tree.SubkeyNames("HKEY_CLASSES_ROOT"), std::vector<std::string>{"CLSID"});
    EXPECT_FALSE(tree.DeleteKey("HKEY_CLASSES_ROOT\\CLSID\\{B}")) << "it has a subkey";
    // With Control gone, {B} is a leaf, and the same deletion that failed above now succeeds.
    EXPECT_TRUE(tree.DeleteKey("HKEY_CLASSES_ROOT\\CLSID\\{B}\\CONTROL"));
    EXPECT_TRUE(tree.DeleteKey("HKEY_CLASSES_ROOT\\CLSID\\{B}"));
    EXPECT_FALSE(tree.DeleteKey("HKEY_CLASSES_ROOT\\CLSID\\{B}")) << "gone";
    EXPECT_FALSE(tree.DeleteKey("HKEY_CLASSES_ROOT")) << "a root stays";
    EXPECT_TRUE(tree.HasKey("HKEY_CURRENT_USER")) << "the roots always exist";

    struct Row {
        std::string name;
        bool valid;
    };
    // A name has 1 to 255 characters: 255 pass and 256 do not. The backslash is refused because it
    // separates the names of a path, and control characters because they are not allowed, DEL (7F)
    // among them.
    const Row names[] = {{"InprocServer32", true},
                         {"a b.c-{d}", true},
                         {std::string(255, 'n'), true},
                         {"", false},
                         {"a\\b", false},
                         {std::string(256, 'n'), false},
                         {"tab\there", false},
                         {"del\x7F", false}};
    for (const Row& row : names) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(RegistryTree::IsValidName(row.name), row.valid);
    }
}
