/*
 * Starts programs with fork and execve and collects their output through two pipes. Launch gives
 * back the process id and the read ends; Finish must then run once for each start, as it drains
 * and closes the pipes and waits for the process. RunProgram does both in turn, while RunAtOnce
 * launches every command before it finishes the first. The file helpers write scripts to the
 * output folder and read files back.
 */
#include "DuvoRun.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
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
    // The temporary stream is closed at the end of this statement, so the script is complete
    // before a program opens it.
    std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
    return path;
}

std::string Example(const std::string& name) { return std::string(DUVO_EXAMPLES) + "/" + name; }
std::string TestScript(const std::string& name) { return std::string(DUVO_RUN_SCRIPTS) + "/" + name; }

// A file that cannot be opened gives an empty string, not an error.
std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// A final newline adds no empty line: "a\nb\n" gives two lines, and an empty text gives none.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

namespace {

struct Started {
    pid_t pid = -1;
    int out = -1;  // the read ends of the program's standard output and error
    int err = -1;
};

// Starts program with its output going to pipes, which no file size limit
// touches.
Started Launch(const Command& command) {
    std::vector<std::string> argv = {command.program};
    argv.insert(argv.end(), command.args.begin(), command.args.end());
    std::vector<char*> pointers;
    // Taken only once argv is complete, since growing the vector could move the strings.
    for (std::string& a : argv) pointers.push_back(a.data());
    pointers.push_back(nullptr);

    int out[2];
    int err[2];
    // Close-on-exec keeps a program from holding the pipes of another one started beside it, which
    // would delay the end of that one's output. The copies made by dup2 lack the flag and stay
    // open.
    if (::pipe2(out, O_CLOEXEC) != 0) return {};
    if (::pipe2(err, O_CLOEXEC) != 0) {
        ::close(out[0]);
        ::close(out[1]);
        return {};
    }
    // When fork fails the pid is -1, and the read ends still go to Finish, which closes them.
    Started started{::fork(), out[0], err[0]};
    if (started.pid == 0) {
        // The child leaves by _exit, so that it does not flush buffers copied from the test
        // process.
        if (::dup2(out[1], 1) < 0 || ::dup2(err[1], 2) < 0) ::_exit(126);
        const Start& start = command.start;
        if (!start.folder.empty() && ::chdir(start.folder.c_str()) != 0) ::_exit(126);
        if (start.fileSizeLimit >= 0) {
            ::signal(SIGXFSZ, SIG_IGN);
            const rlimit limit{static_cast<rlim_t>(start.fileSizeLimit),
                               static_cast<rlim_t>(start.fileSizeLimit)};
            ::setrlimit(RLIMIT_FSIZE, &limit);
        }
        ::execve(command.program.c_str(), pointers.data(), environ);
        ::_exit(127);
    }
    ::close(out[1]);
    ::close(err[1]);
    // This process must have closed its write ends by now, or the reads would never see the end of
    // the output.
    return started;
}

// Reads both outputs to their end, then waits for the program.
Result Finish(const Started& started, const std::string& program) {
    Result r;
    if (started.pid < 0) {
        if (started.out >= 0) ::close(started.out);
        if (started.err >= 0) ::close(started.err);
        r.err = "cannot start " + program;
        return r;
    }
    // Both pipes are watched together: if one were read to its end first, a program that filled
    // the other would block for good.
    pollfd fds[2] = {{started.out, POLLIN, 0}, {started.err, POLLIN, 0}};
    std::string* texts[2] = {&r.out, &r.err};
    int open = 2;
    while (open > 0) {
        if (::poll(fds, 2, -1) < 0) {
            if (errno == EINTR) continue;
            break;
        }
        for (int k = 0; k < 2; ++k) {
            if (fds[k].fd < 0 || !(fds[k].revents & (POLLIN | POLLHUP | POLLERR))) continue;
            char buffer[4096];
            const ssize_t n = ::read(fds[k].fd, buffer, sizeof buffer);
            if (n > 0) {
                texts[k]->append(buffer, static_cast<std::size_t>(n));
            } else if (n == 0 || errno != EINTR) {
                ::close(fds[k].fd);
                fds[k].fd = -1;
                --open;
            }
        }
    }
    int status = 0;
    ::waitpid(started.pid, &status, 0);
    if (WIFEXITED(status)) r.status = WEXITSTATUS(status);
    return r;
}

}  // namespace

Result RunProgram(const std::string& program, const std::vector<std::string>& args, const Start& start) {
    return Finish(Launch({program, args, start}), program);
}

std::vector<Result> RunAtOnce(const std::vector<Command>& commands) {
    std::vector<Started> started;
    for (const Command& command : commands) started.push_back(Launch(command));
    std::vector<Result> results;
    // Results keep the order of the commands. A program whose turn has not come may block on a
    // full pipe, and goes on once it is read.
    for (std::size_t k = 0; k < commands.size(); ++k)
        results.push_back(Finish(started[k], commands[k].program));
    return results;
}

Result RunDuvo(const std::vector<std::string>& args) { return RunProgram(DUVO_RUN, args); }

Result RunRegsvr(const std::vector<std::string>& args) { return RunProgram(DUVO_REGSVR, args); }

}  // namespace run_test
