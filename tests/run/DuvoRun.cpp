#include "DuvoRun.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

extern char** environ;

namespace run_test {

namespace {

std::string OutputFolder() {
    const char* folder = std::getenv("DUVO_TEST_OUTPUT");
    return folder ? folder : ".";
}

}  // namespace

std::string OutputPath(const std::string& name) { return OutputFolder() + "/" + name; }

std::string WriteScript(const std::string& name, const std::string& text) {
    // Named after the process too: the tests of one folder run in parallel.
    const std::string path = OutputPath(std::to_string(::getpid()) + "-" + name);
    std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
    return path;
}

std::string Example(const std::string& name) { return std::string(DUVO_EXAMPLES) + "/" + name; }
std::string TestScript(const std::string& name) { return std::string(DUVO_RUN_SCRIPTS) + "/" + name; }

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

Result RunProgram(const std::string& program, const std::vector<std::string>& args,
                  const std::string& folder) {
    // One pair of output files per process, so that tests run in parallel.
    const std::string stem = OutputPath("run-" + std::to_string(::getpid()));
    const std::string outPath = stem + ".out";
    const std::string errPath = stem + ".err";

    std::vector<std::string> argv = {program};
    argv.insert(argv.end(), args.begin(), args.end());
    std::vector<char*> pointers;
    for (std::string& a : argv) pointers.push_back(a.data());
    pointers.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&actions, 2, errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (!folder.empty()) posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
    pid_t pid = 0;
    Result r;
    const int spawned = posix_spawn(&pid, program.c_str(), &actions, nullptr, pointers.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) {
        r.err = "cannot start " + program;
        return r;
    }
    int status = 0;
    waitpid(pid, &status, 0);
    if (WIFEXITED(status)) r.status = WEXITSTATUS(status);
    r.out = ReadFile(outPath);
    r.err = ReadFile(errPath);
    return r;
}

Result RunDuvo(const std::vector<std::string>& args) { return RunProgram(DUVO_RUN, args); }

Result RunRegsvr(const std::vector<std::string>& args) { return RunProgram(DUVO_REGSVR, args); }

}  // namespace run_test
