// Runs duvo-run and duvo-regsvr as a user does, in a process of their own,
// and gives back what they printed and how they ended. Files the tests write
// go to the test output folder.
#pragma once

#include <string>
#include <vector>

namespace run_test {

struct Result {
    int status = -1;  // the exit status; -1 when it did not exit normally
    std::string out;  // standard output
    std::string err;  // standard error
};

// How a program is started: from the current folder or folder, and with a
// limit on the size of the files it writes (as a full disk would stop it;
// SIGXFSZ is then ignored, so that a write past the limit fails instead of
// ending the program).
struct Start {
    std::string folder;
    long fileSizeLimit = -1;  // bytes; -1 for none
};

struct Command {
    std::string program;
    std::vector<std::string> args;
    Start start = {};
};

// A program with these arguments, in the test's environment.
Result RunProgram(const std::string& program, const std::vector<std::string>& args, const Start& start = {});
// Every command started at once, then waited for.
std::vector<Result> RunAtOnce(const std::vector<Command>& commands);
// duvo-run with these arguments.
Result RunDuvo(const std::vector<std::string>& args);
// duvo-regsvr with these arguments.
Result RunRegsvr(const std::vector<std::string>& args);

// A path in the test output folder.
std::string OutputPath(const std::string& name);
// Writes text to a file of the test output folder, named after name and
// the process, and returns its path.
std::string WriteScript(const std::string& name, const std::string& text);
// The path of an example script, of a script of these tests.
std::string Example(const std::string& name);
std::string TestScript(const std::string& name);

std::string ReadFile(const std::string& path);
std::vector<std::string> Lines(const std::string& text);

}  // namespace run_test
