/*
 * Runs a child program with its standard output on a pipe and its end watched through a pidfd, so
 * that both can be polled against a deadline. Start wires the descriptors and spawns; ReadLine
 * cuts the pipe's bytes into lines, keeping the rest in m_buffer between calls; Stop signals and
 * then goes through Wait, which reaps the child. m_waited records that reaping, after which the
 * pid is no longer used.
 */
#include "screen/Process.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>
#include <utility>

extern char** environ;

namespace duvo::test {

namespace {

// Milliseconds from now to deadline, at least 0, for poll.
int MillisecondsTo(Clock::time_point deadline) {
    // poll takes a negative timeout as no limit, so a deadline already past must become 0, which
    // still picks up what is ready. The upper bound, about 12 days, keeps the cast within int.
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    return static_cast<int>(std::clamp<long long>(left, 0, 1 << 30));
}

// Without an = find gives npos and the whole string is the name, so "DISPLAY=:1" and "DISPLAY"
// both give DISPLAY.
std::string NameOf(const std::string& assignment) { return assignment.substr(0, assignment.find('=')); }

}  // namespace

Clock::time_point Deadline() { return Clock::now() + std::chrono::seconds(90); }

std::vector<std::string> Environment(const std::vector<std::string>& set,
                                     const std::vector<std::string>& drop) {
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) {
        const std::string name = NameOf(*e);
        const auto named = [&](const std::string& s) { return NameOf(s) == name || s == name; };
        if (std::none_of(set.begin(), set.end(), named) && std::none_of(drop.begin(), drop.end(), named))
            env.push_back(*e);
    }
    // The old values were left out above, so no variable named in set appears twice with two
    // values.
    env.insert(env.end(), set.begin(), set.end());
    return env;
}

std::unique_ptr<Process> Process::Start(const std::vector<std::string>& argv, const Options& options,
                                        std::string* error) {
    int out[2];
    // Close-on-exec keeps both ends out of programs started later; the dup2 below gives this child
    // its copy as descriptor 1, without the flag.
    if (pipe2(out, O_CLOEXEC) != 0) {
        *error = std::string("no pipe: ") + std::strerror(errno);
        return nullptr;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], 1);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2,
                                     options.errPath.empty() ? "/dev/null" : options.errPath.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0644);
    // dup2 onto itself clears close-on-exec: the program keeps it.
    if (options.inherit >= 0) posix_spawn_file_actions_adddup2(&actions, options.inherit, options.inherit);

    // The spawn call wants writable char pointers, hence the copies. argp and envp point into
    // them, so neither vector may change before the call.
    std::vector<std::string> args = argv, env = options.env;
    std::vector<char*> argp, envp;
    for (std::string& a : args) argp.push_back(a.data());
    for (std::string& e : env) envp.push_back(e.data());
    argp.push_back(nullptr);
    envp.push_back(nullptr);

    auto process = std::unique_ptr<Process>(new Process);
    const int spawned = posix_spawnp(&process->m_pid, argp[0], &actions, nullptr, argp.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    ::close(out[1]);
    if (spawned != 0) {
        ::close(out[0]);
        *error = "cannot start " + argv[0] + ": " + std::strerror(spawned);
        return nullptr;
    }
    // Start has closed its own copy of the write end by now; while that stayed open, ReadLine
    // would never see the end of the output.
    process->m_out = out[0];
    process->m_errPath = options.errPath;
    process->m_exited = static_cast<int>(::syscall(SYS_pidfd_open, process->m_pid, 0));
    return process;
}

Process::~Process() {
    if (!m_waited) Stop(SIGKILL, Deadline());
    if (m_out >= 0) ::close(m_out);
    if (m_exited >= 0) ::close(m_exited);
}

std::optional<std::string> Process::ReadLine(Clock::time_point deadline) {
    for (;;) {
        // The buffer is searched before the pipe, as one read may bring several lines: "a\nb\nc"
        // gives a, then b, and c stays until its newline or the end comes.
        if (const size_t end = m_buffer.find('\n'); end != std::string::npos) {
            std::string line = m_buffer.substr(0, end);
            m_buffer.erase(0, end + 1);
            return line;
        }
        if (m_out < 0) return std::nullopt;
        pollfd p{m_out, POLLIN, 0};
        if (::poll(&p, 1, MillisecondsTo(deadline)) <= 0) return std::nullopt;
        char chunk[4096];
        const ssize_t n = ::read(m_out, chunk, sizeof chunk);
        if (n <= 0) {
            ::close(m_out);
            m_out = -1;
            if (m_buffer.empty()) return std::nullopt;
            // A last line without a newline is still handed out, once; the next call finds m_out
            // at -1 and gives nothing.
            return std::exchange(m_buffer, std::string());
        }
        m_buffer.append(chunk, static_cast<size_t>(n));
    }
}

int Process::Wait(Clock::time_point deadline) {
    if (m_waited) return -1;
    pollfd p{m_exited, POLLIN, 0};
    if (m_exited >= 0 && ::poll(&p, 1, MillisecondsTo(deadline)) <= 0) ::kill(m_pid, SIGKILL);
    int status = 0;
    // The child is reaped here even after the kill, and a signal that interrupts the call just
    // repeats it.
    while (::waitpid(m_pid, &status, 0) < 0 && errno == EINTR) {
    }
    m_waited = true;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

int Process::Stop(int sig, Clock::time_point deadline) {
    // Once reaped, the pid may belong to another process, so no signal is sent then.
    if (!m_waited) ::kill(m_pid, sig);
    return Wait(deadline);
}

std::string Process::Errors() const {
    if (m_errPath.empty()) return {};
    std::ifstream in(m_errPath, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace duvo::test
