// duvo-regsvr's command line: its usage, its wrong command lines, the
// version block it prints, its silence and the statuses it ends with.
#include <gtest/gtest.h>

#include <filesystem>

#include "DuvoRun.h"

using namespace run_test;

namespace {

// Runs duvo-regsvr with wrong, informative and failing command lines and checks its status and
// both output streams. Status 2 means a wrong command line, 3 a module that cannot be used, and 0
// success. Absolute resolves the module's path because the version block names the file that way,
// whatever form the path had on the command line.
std::string Absolute(const std::string& path) { return std::filesystem::canonical(path).string(); }

}  // namespace

TEST(DuvoRegsvr, WrongCommandLinesEndWithStatusTwo) {
    struct Row {
        std::vector<std::string> args;
        const char* error;
    };
    // --info conflicts with both -u and --system, whichever comes first. In the last row -s does
    // not silence the message: a wrong command line is still reported.
    const Row rows[] = {
        {{}, "no module given"},
        {{"-x", DUVO_MODULE}, "unknown option -x"},
        {{DUVO_MODULE, DUVO_MODULE}, "one module at a time"},
        {{"-u", "--info", DUVO_MODULE}, "--info registers nothing"},
        {{"--info", "--system", DUVO_MODULE}, "--info registers nothing"},
        {{"-s"}, "no module given"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.error);
        const Result r = RunRegsvr(row.args);
        EXPECT_EQ(r.status, 2);
        EXPECT_EQ(r.err.rfind(std::string("duvo-regsvr: ") + row.error, 0), 0u) << r.err;
        EXPECT_NE(r.err.find("Try 'duvo-regsvr --help'."), std::string::npos);
        EXPECT_EQ(r.out, "");
    }
    const Result help = RunRegsvr({"--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_EQ(help.out.rfind("Usage: duvo-regsvr [-u] [-s] [--system] MODULE\n", 0), 0u) << help.out;
    // The space after -u and -s matters: the usage line has them as [-u] and [-s], so only a
    // mention elsewhere in the help can match.
    for (const char* option : {"-u ", "-s ", "--system", "--info", "DUVO_REGISTRY", "Exit status"}) {
        EXPECT_NE(help.out.find(option), std::string::npos) << option;
    }
}

TEST(DuvoRegsvr, PrintsTheVersionBlock) {
    const Result r = RunRegsvr({"--info", DUVO_MODULE});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err, "");
    // The block is compared as a whole, so a change in spacing, order or any version string of the
    // module fails here.
    EXPECT_EQ(r.out, "Version block of " + Absolute(DUVO_MODULE) +
                         "\n"
                         "  file version     1.0.0.1\n"
                         "  product version  1.0.0.1\n"
                         "  file flags       0x00000000 (mask 0x0000003F)\n"
                         "  system           32-bit Windows (0x00000004)\n"
                         "  file type        dynamic-link library (0x00000002)\n"
                         "  file subtype     0x00000000\n"
                         "  strings 040904b0\n"
                         "    FileDescription    \"DUVO ActiveX Control Module\"\n"
                         "    FileVersion        \"1, 0, 0, 1\"\n"
                         "    InternalName       \"DUVO\"\n"
                         "    OriginalFilename   \"DUVO.OCX\"\n"
                         "    ProductName        \"DUVO ActiveX Control Module\"\n"
                         "    ProductVersion     \"1, 0, 0, 1\"\n"
                         "    OLESelfRegister    \"\"\n");
}

TEST(DuvoRegsvr, EndsWithStatusThreeWithoutAModule) {
    struct Row {
        const char* note;
        std::vector<std::string> args;
        std::string says;
    };
    // The rows fail at different points: the file is not found, the library lacks the
    // DllGetResourceTable export, or the file is a Lua script and cannot be loaded at all.
    const Row rows[] = {
        {"no such file", {OutputPath("absent.so")}, "cannot find module"},
        {"a shared object without a resource table", {DUVO_RUNTIME}, "exports no DllGetResourceTable"},
        {"its version block asked of a file that is none",
         {"--info", DUVO_EXAMPLES "/atelier.lua"},
         "cannot load module"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.note);
        const Result r = RunRegsvr(row.args);
        EXPECT_EQ(r.status, 3);
        EXPECT_EQ(r.out, "");
        EXPECT_EQ(r.err.rfind("duvo-regsvr: ", 0), 0u) << r.err;
        EXPECT_NE(r.err.find(row.says), std::string::npos) << r.err;
        // The run is repeated with -s except for --info. Only the first argument is looked at, so
        // a new row must put --info first to be left out.
        if (row.args.front() != "--info") {
            std::vector<std::string> silent = {"-s"};
            silent.insert(silent.end(), row.args.begin(), row.args.end());
            const Result quiet = RunRegsvr(silent);
            EXPECT_EQ(quiet.status, 3);
            // With both streams empty, status 3 is the only sign of the failure a silent caller
            // gets.
            EXPECT_EQ(quiet.out + quiet.err, "") << "silent";
        }
    }
}
