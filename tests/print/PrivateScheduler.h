// A CUPS scheduler of the test's own: cupsd started in temporary folders
// (its configuration, spool, logs and queues there, its socket in a short
// folder of /tmp), CUPS_SERVER and HOME pointing at it so that none of the
// machine's own queues or options shows, and stopped and removed again when
// the scheduler goes. Queues print to files of its folder (FileDevice).
#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

// A scheduler named name for the test, which is skipped, saying why, when
// none can be started.
#define START_SCHEDULER(name)          \
    print_test::PrivateScheduler name; \
    if (!name.Failure().empty()) GTEST_SKIP() << "no scheduler: " << name.Failure()

namespace print_test {

class PrivateScheduler {
public:
    PrivateScheduler();
    ~PrivateScheduler();
    PrivateScheduler(const PrivateScheduler&) = delete;
    PrivateScheduler& operator=(const PrivateScheduler&) = delete;

    // Empty when it runs; otherwise why it could not be started.
    const std::string& Failure() const { return m_failure; }

    // A queue writing its jobs to the file Output(name), passing PDF
    // through as it comes (a pass-through driver: a raw queue would run
    // nothing that writes a file:). media and resolution are its defaults
    // ("A5", "300dpi"), or none.
    bool AddQueue(const std::string& name, const std::string& media = "", const std::string& resolution = "");
    // A queue without a driver that says nothing of its media.
    bool AddRawQueue(const std::string& name);
    bool SetDefault(const std::string& name);
    // The queue stops accepting jobs.
    bool Reject(const std::string& name);
    // The queue is deleted.
    bool RemoveQueue(const std::string& name);
    std::string Output(const std::string& queue) const;

    struct Job {
        int id = 0;
        std::string title;
        bool completed = false;
    };
    // The jobs of queue, waiting until none is pending (at most 30 seconds).
    std::vector<Job> FinishedJobs(const std::string& queue);

private:
    bool Admin(const std::vector<std::string>& args);

    std::string m_folder;
    std::string m_socketFolder;
    std::string m_failure;
    pid_t m_pid = -1;
    std::string m_oldServer, m_oldHome;
    bool m_hadServer = false, m_hadHome = false;
};

// While it lives, CUPS_SERVER names a socket where no scheduler listens:
// no queue is known, and the print dialog lists the PDF file alone.
class NoScheduler {
public:
    NoScheduler();
    ~NoScheduler();
    NoScheduler(const NoScheduler&) = delete;
    NoScheduler& operator=(const NoScheduler&) = delete;

private:
    std::string m_oldServer;
    bool m_hadServer = false;
};

}  // namespace print_test
