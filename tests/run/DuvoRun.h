// Runs duvo-run as a user does, in a process of its own, and gives back what
// it printed and how it ended. Files the tests write go to the test output
// folder.
#pragma once

#include <string>
#include <vector>

namespace run_test {

struct Result {
    int status = -1;  // the exit status; -1 when it did not exit normally
    std::string out;  // standard output
    std::string err;  // standard error
};

// duvo-run with these arguments.
Result RunDuvo(const std::vector<std::string>& args);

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
