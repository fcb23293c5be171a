/*
 * Starts the server and learns its display number through a pipe: the write end is inherited by
 * the server, which writes the number and a newline there when it is ready. Start closes its own
 * copy of that end, so a server that dies early ends the read at once instead of at the deadline.
 */
#include "screen/Xvfb.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <unistd.h>

#include <cstdlib>

namespace duvo::test {

namespace {

// The process id keeps test programs that run side by side from writing to the same log.
std::string LogPath() { return std::string(TEST_OUTPUT) + "/xvfb-" + std::to_string(::getpid()) + ".log"; }

}  // namespace

std::unique_ptr<Xvfb> Xvfb::Start(std::string* reason) {
    // The server writes its display number to ready once it takes clients.
    int ready[2];
    if (pipe2(ready, O_CLOEXEC) != 0) {
        *reason = "no pipe for Xvfb";
        return nullptr;
    }
    Process::Options options;
    options.env = Environment({});
    // The descriptor keeps its number in the child, so the number given after -displayfd is valid
    // there.
    options.inherit = ready[1];
    options.errPath = LogPath();
    std::string error;
    auto server = Process::Start({"Xvfb", "-displayfd", std::to_string(ready[1]), "-screen", "0",
                                  "1024x768x24", "-nolisten", "tcp", "-noreset"},
                                 options, &error);
    ::close(ready[1]);
    if (!server) {
        ::close(ready[0]);
        *reason = error;
        return nullptr;
    }
    std::string number;
    const Clock::time_point deadline = Deadline();
    for (char c; number.find('\n') == std::string::npos;) {
        pollfd p{ready[0], POLLIN, 0};
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        if (left.count() <= 0 || ::poll(&p, 1, static_cast<int>(left.count())) <= 0 ||
            ::read(ready[0], &c, 1) != 1)
            break;
        number += c;
    }
    ::close(ready[0]);
    // Digits without the newline may be half a number, so they count as a failure.
    if (number.empty() || number.find('\n') == std::string::npos) {
        // Stopped first, so that the log is complete when Errors reads it.
        server->Stop(SIGTERM, Deadline());
        *reason = "Xvfb did not start: " + server->Errors();
        return nullptr;
    }
    auto xvfb = std::unique_ptr<Xvfb>(new Xvfb);
    xvfb->m_display = ":" + number.substr(0, number.find('\n'));
    xvfb->m_server = std::move(server);
    return xvfb;
}

Xvfb::~Xvfb() { m_server->Stop(SIGTERM, Deadline()); }

}  // namespace duvo::test
