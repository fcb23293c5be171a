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

// A program with these arguments, in the test's environment, from the
// current folder (or from folder, when not empty).
Result RunProgram(const std::string& program, const std::vector<std::string>& args,
                  const std::string& folder = "");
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
