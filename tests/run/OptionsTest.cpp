// The command line: the options, their errors (status 2), and what reaches
// the script.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>

#include "DuvoRun.h"
#include "platform/gdi/Png.h"

using namespace run_test;

// Checks duvo-run's command line from outside, by the status, output and error text of whole runs.
// Wrong options must end with status 2 and print nothing on standard output, while requests for
// information such as --help and --typelib answer there with status 0. The last test follows a
// valid line through to the script's arguments and the files written when the run ends.
TEST(DuvoRunOptions, WrongCommandLinesEndWithStatusTwo) {
    struct Row {
        std::vector<std::string> args;
        const char* error;
    };
    // Sizes fail for a missing height, a zero, a negative, one side too long, or too large a
    // picture: 20000x20000 would be 400 million pixels. A value can be missing because the line
    // ends or because nothing follows the equals sign. --events takes no value, so alone it lacks
    // only the script.
    const Row rows[] = {
        {{}, "no script given"},
        {{"--frobnicate", "x.lua"}, "unknown option --frobnicate"},
        {{"--size", "800", "x.lua"}, "--size takes WxH"},
        {{"--size", "0x10", "x.lua"}, "--size takes WxH"},
        {{"--size", "70000x10", "x.lua"}, "--size takes WxH"},
        {{"--size", "20000x20000", "x.lua"}, "--size takes WxH"},
        {{"--size=-5x10", "x.lua"}, "--size takes WxH"},
        {{"--png"}, "--png needs a value"},
        {{"--png=", "x.lua"}, "--png needs a value"},
        {{"--trace"}, "--trace needs a value"},
        {{"--pdf"}, "--pdf needs a value"},
        {{"--print-to"}, "--print-to needs a value"},
        {{"--print-to", "printer", "x.lua"}, "--print-to: the answer to a print dialog is pdf:FILE[@DPI]"},
        {{"--print-to", "pdf:x.pdf@0", "x.lua"}, "--print-to: the resolution after '@'"},
        {{"--events"}, "no script given"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.error);
        const Result r = RunDuvo(row.args);
        EXPECT_EQ(r.status, 2);
        // Only the beginning is compared, so a message may go on after the text in the row.
        EXPECT_EQ(r.err.rfind(std::string("duvo-run: ") + row.error, 0), 0u) << r.err;
        EXPECT_NE(r.err.find("Try 'duvo-run --help'."), std::string::npos);
        EXPECT_EQ(r.out, "");
    }
}

TEST(DuvoRunOptions, HelpPrintsTheUsage) {
    const Result r = RunDuvo({"--help"});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out.rfind("Usage: duvo-run [options] SCRIPT.lua [args...]\n", 0), 0u);
    for (const char* option : {"--size WxH", "--png FILE", "--trace FILE", "--pdf FILE", "--print-to D",
                               "--events", "--strict", "--typelib", "--version", "--help"}) {
        EXPECT_NE(r.out.find(option), std::string::npos) << option;
    }
}

// Every tool tells its version, whatever follows on its command line.
TEST(DuvoRunOptions, EveryToolPrintsItsVersion) {
    struct Row {
        const char* tool;
        // A pointer to the runner lets one loop serve both tools, as RunDuvo and RunRegsvr have
        // the same signature.
        Result (*run)(const std::vector<std::string>&);
        std::vector<std::string> args;
    };
    const Row rows[] = {
        {"duvo-run", &RunDuvo, {"--version"}},
        {"duvo-run", &RunDuvo, {"--version", "script-never-read.lua"}},
        {"duvo-regsvr", &RunRegsvr, {"--version"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.tool);
        const Result r = row.run(row.args);
        EXPECT_EQ(r.status, 0) << r.err;
        // DUVO_VERSION must be a string literal, since it is joined to its neighbours by the
        // compiler.
        EXPECT_EQ(r.out, std::string(row.tool) + " " DUVO_VERSION "\n");
        EXPECT_EQ(r.err, "");
    }
}

TEST(DuvoRunOptions, TypelibPrintsTheInterfaceDefinitions) {
    const Result r = RunDuvo({"--typelib"});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err, "");
    const std::vector<std::string> lines = Lines(r.out);
    // Lines are matched whole, indentation included, but this list does not check their order. A
    // changed dispid or parameter type fails here; DeletePlage's short is what shortens large bar
    // ids in the events.
    const char* expected[] = {
        "library DUVOLib",
        "    helpstring(\"DUVO ActiveX Control module\"),",
        "    helpfile(\"DUVO.hlp\"),",
        "    version(1.0),",
        "    lcid(0x0409),",
        "    importlib(\"stdole2.tlb\");",
        "    dispinterface _DDUVO",
        "        [id(1)] long iniCouleurFond;",
        "        [id(6)] BSTR iniPremierJour;",
        "        [id(7)] VARIANT_BOOL iniPlageFixe;",
        "        [id(11)] short iniAffichageSemaine;",
        "        [id(15)] void AddItem(long IdItem, BSTR LibItem, BSTR LibInfoBulle, long Couleur);",
        "        [id(-550)] void Refresh();",
        "        [id(31)] VARIANT_BOOL Save();",
        "        [id(32)] void GetPlage(long IdPlage, SAFEARRAY(unsigned char)* LigneP);",
        "        [id(-552)] void AboutBox();",
        "    dispinterface _DDUVOEvents",
        "        [id(-605)] void MouseDown(short Button, short Shift, OLE_XPOS_PIXELS x, OLE_YPOS_PIXELS y);",
        "        [id(2)] void DeletePlage(short IdPlage);",
        "        [id(4)] void Save(long IdPlage, long IdItem, BSTR LibPlage, BSTR LibInfoBulle, BSTR "
        "DateDebut, "
        "BSTR DateFin, long CouleurFond, long CouleurBordure);",
        "    coclass DUVO",
        "        [default] dispinterface _DDUVO;",
        "        [default, source] dispinterface _DDUVOEvents;",
    };
    for (const char* line : expected) {
        EXPECT_NE(std::find(lines.begin(), lines.end(), line), lines.end()) << line;
    }
    // In the dispatch table's order: Print between AddJour and ImgAddPlage,
    // AboutBox the last method.
    const auto print = std::find(lines.begin(), lines.end(), "        [id(24)] VARIANT_BOOL Print();");
    // These conditions make the steps to both neighbours valid: print is neither the first line
    // nor the end, and a line follows it. The end is tested before std::next, which must not be
    // applied to it.
    ASSERT_TRUE(print != lines.begin() && print != lines.end() && std::next(print) != lines.end());
    EXPECT_EQ(std::prev(print)->rfind("        [id(23)] void AddJour(", 0), 0u) << *std::prev(print);
    EXPECT_EQ(*std::next(print), "        [id(25)] void ImgAddPlage();");
    const auto about = std::find(lines.begin(), lines.end(), "        [id(-552)] void AboutBox();");
    ASSERT_TRUE(about != lines.end() && std::next(about) != lines.end());
    // The closing brace directly after AboutBox shows that no method follows it in the interface.
    EXPECT_EQ(*std::next(about), "    };");
}

TEST(DuvoRunOptions, SizeArgumentsAndTheFinalFiles) {
    // arg[0] is only tested for presence, as the script's path varies. The last "..." expands to
    // all arguments, so "un" and "--deux" appear once from arg and once more after the count 2.
    const std::string script =
        WriteScript("arguments.lua",
                    "local w, h = form:size()\n"
                    "print(w, h, arg[0] ~= nil, #arg, arg[1], arg[2], select('#', ...), ...)\n");
    const std::string png = OutputPath("small.png");
    const std::string trace = OutputPath("small.trace");
    // Values are given both after an equals sign and as the next argument. The "--" ends
    // duvo-run's own options, so --deux goes to the script.
    const Result r =
        RunDuvo({"--size=320x240", "--png", png, "--trace=" + trace, "--", script, "un", "--deux"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "320\t240\ttrue\t2\tun\t--deux\t2\tun\t--deux\n");
    // The script never asks for a paint or a file, so the picture and the trace come from the
    // options alone.
    const auto image = duvo::gdi::ReadPng(png);
    ASSERT_TRUE(image);
    EXPECT_EQ(image->width(), 320);
    EXPECT_EQ(image->height(), 240);
    const std::string text = ReadFile(trace);
    // The text stops at the degree sign, so any week number matches.
    EXPECT_NE(text.find("\"Semaine n\xC2\xB0"), std::string::npos) << "the final paint, header and all";
}
