// A program the screen tests start (Xvfb, chart-window, xdotool): its
// standard output read line by line as it comes, its standard error kept in
// a file, and its end waited for. Every wait is for the program itself (a
// line, its end) and gives up at a deadline, which only a fault reaches.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace duvo::test {

using Clock = std::chrono::steady_clock;

// The deadline of a wait that begins now: far beyond what a sanitized build
// on a busy machine takes, so that only a fault reaches it.
Clock::time_point Deadline();

// The environment of this process with the variables named in set replaced
// ("NAME=value") and those named in drop left out.
std::vector<std::string> Environment(const std::vector<std::string>& set,
                                     const std::vector<std::string>& drop = {});

class Process {
public:
    struct Options {
        std::vector<std::string> env;  // the whole environment
        int inherit = -1;              // a descriptor the program keeps, or -1
        std::string errPath;           // where its standard error goes (empty: nowhere)
    };

    // Starts argv (argv[0] looked up on PATH when it holds no slash); null
    // with the reason in *error when it cannot start.
    static std::unique_ptr<Process> Start(const std::vector<std::string>& argv, const Options& options,
                                          std::string* error);
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;
    // A program still running is killed.
    ~Process();

    // The next line of its standard output, without its newline; nothing
    // at its end or at the deadline.
    std::optional<std::string> ReadLine(Clock::time_point deadline);
    // Waits for its end: its exit status, or -1 when a signal ended it or
    // the deadline passed (it is then killed).
    int Wait(Clock::time_point deadline);
    // Sends sig, then waits as Wait does.
    int Stop(int sig, Clock::time_point deadline);
    // What it wrote on its standard error.
    std::string Errors() const;

private:
    Process() = default;

    pid_t m_pid = -1;
    int m_out = -1;     // the read end of its standard output
    int m_exited = -1;  // a descriptor readable once it has ended
    bool m_waited = false;
    std::string m_buffer;
    std::string m_errPath;
};

}  // namespace duvo::test
