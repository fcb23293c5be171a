/*
 * Runs a cupsd child process whose whole state lies in temporary folders and points the CUPS
 * client library at its socket. The constructor writes the configuration, spawns the process and
 * polls the socket; a failed step sets m_failure and returns early, so Failure() has to be read
 * before a queue is used. Queue changes run CUPS command-line tools through Admin, while
 * FinishedJobs asks the library itself. Environment variables and the library's server are shared
 * by the process or thread, so schedulers must not overlap except as strictly nested scopes.
 * NoScheduler redirects the same variable without starting anything.
 */
#include "PrivateScheduler.h"

#include <cups/cups.h>
#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <spawn.h>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

#include "Poppler.h"

extern char** environ;

namespace print_test {

namespace {

using namespace std::chrono_literals;

std::string MakeTemporaryFolder(const std::string& pattern) {
    // mkdtemp writes the created name over the X's in place, hence the writable copy.
    std::string name = pattern;
    return ::mkdtemp(name.data()) ? name : "";
}

// The user and group cupsd runs its filters as: lp when it runs as root (it
// refuses root), else the user running the test.
std::pair<std::string, std::string> FilterUser() {
    if (::getuid() == 0) {
        const passwd* lp = ::getpwnam("lp");
        const group* lpGroup = ::getgrnam("lp");
        if (lp && lpGroup) return {"lp", "lp"};
    }
    // An id without an entry gives a null pointer, which becomes an empty name.
    const passwd* me = ::getpwuid(::getuid());
    const group* mine = ::getgrgid(::getgid());
    return {me ? me->pw_name : "", mine ? mine->gr_name : ""};
}

// A successful connect is the whole test, and no request is sent. Without a descriptor connect
// fails on the -1, so the answer is false.
bool Answers(const std::string& socket) {
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // Copying one byte less than the array keeps the terminating zero of the value-initialised
    // address. sun_path holds only about a hundred characters, so a longer path would be cut and
    // name another socket.
    socket.copy(address.sun_path, sizeof address.sun_path - 1);
    const bool ok = ::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    ::close(fd);
    return ok;
}

// A PPD whose filter hands PDF on unchanged, with its default page size and
// resolution.
std::string PassThroughPpd(const std::string& media, const std::string& resolution) {
    // Only A4, A5, 300dpi and 600dpi have entries below; a new default needs its own PageSize,
    // PageRegion, ImageableArea and PaperDimension, or Resolution, lines.
    const std::string size = media.empty() ? "A4" : media;
    const std::string dpi = resolution.empty() ? "600dpi" : resolution;
    return "*PPD-Adobe: \"4.3\"\n*FormatVersion: \"4.3\"\n*FileVersion: \"1.0\"\n*LanguageVersion: English\n"
           "*LanguageEncoding: ISOLatin1\n*PCFileName: \"PASS.PPD\"\n*Manufacturer: \"Test\"\n*Product: "
           "\"(Pass)\"\n"
           "*ModelName: \"Pass-through PDF\"\n*ShortNickName: \"Pass-through PDF\"\n*NickName: "
           "\"Pass-through PDF\"\n"
           "*PSVersion: \"(3010.000) 0\"\n*LanguageLevel: \"3\"\n*ColorDevice: False\n*DefaultColorSpace: "
           "Gray\n"
           "*FileSystem: False\n*Throughput: \"1\"\n*LandscapeOrientation: Plus90\n*TTRasterizer: Type42\n"
           "*cupsFilter: \"application/pdf 0 gziptoany\"\n"
           "*OpenUI *PageSize/Media Size: PickOne\n*OrderDependency: 10 AnySetup "
           "*PageSize\n*DefaultPageSize: " +
           size +
           "\n*PageSize A4/A4: \"<</PageSize[595 842]>>setpagedevice\"\n"
           "*PageSize A5/A5: \"<</PageSize[420 595]>>setpagedevice\"\n*CloseUI: *PageSize\n"
           "*OpenUI *PageRegion: PickOne\n*OrderDependency: 10 AnySetup *PageRegion\n*DefaultPageRegion: " +
           size +
           "\n*PageRegion A4/A4: \"<</PageSize[595 842]>>setpagedevice\"\n"
           "*PageRegion A5/A5: \"<</PageSize[420 595]>>setpagedevice\"\n*CloseUI: *PageRegion\n"
           "*DefaultImageableArea: " +
           size + "\n*ImageableArea A4/A4: \"12 12 583 830\"\n*ImageableArea A5/A5: \"12 12 408 583\"\n" +
           "*DefaultPaperDimension: " + size +
           "\n*PaperDimension A4/A4: \"595 842\"\n*PaperDimension A5/A5: \"420 595\"\n"
           "*OpenUI *Resolution/Resolution: PickOne\n*OrderDependency: 10 AnySetup *Resolution\n"
           "*DefaultResolution: " +
           dpi +
           "\n*Resolution 300dpi/300 DPI: \"\"\n*Resolution 600dpi/600 DPI: \"\"\n*CloseUI: *Resolution\n"
           "*DefaultFont: Courier\n*Font Courier: Standard \"(001.004)\" Standard ROM\n";
}

// had tells an unset variable from one set to the empty string. The text is copied because a later
// setenv may invalidate getenv's pointer.
void Remember(const char* name, std::string& value, bool& had) {
    const char* v = std::getenv(name);
    had = v != nullptr;
    if (v) value = v;
}

void Restore(const char* name, const std::string& value, bool had) {
    if (had)
        ::setenv(name, value.c_str(), 1);
    else
        ::unsetenv(name);
}

}  // namespace

PrivateScheduler::PrivateScheduler() {
    const char* cupsd = "/usr/sbin/cupsd";
    if (::access(cupsd, X_OK) != 0) {
        m_failure = "no CUPS scheduler is installed (/usr/sbin/cupsd)";
        return;
    }
    m_folder = MakeTemporaryFolder("/tmp/duvo-cups-XXXXXX");
    m_socketFolder = MakeTemporaryFolder("/tmp/duvo-sock-XXXXXX");
    // Returning here still completes the construction, so the destructor runs and removes
    // whichever of the two folders was made.
    if (m_folder.empty() || m_socketFolder.empty()) {
        m_failure = "no temporary folder for the scheduler";
        return;
    }
    // The filters run as another user: they go through the folder.
    std::filesystem::permissions(
        m_folder, std::filesystem::perms::owner_all | std::filesystem::perms::group_read |
                      std::filesystem::perms::group_exec | std::filesystem::perms::others_read |
                      std::filesystem::perms::others_exec);
    for (const char* sub : {"root", "spool", "cache", "state", "tmp", "log", "out"})
        std::filesystem::create_directory(m_folder + "/" + sub);
    // Set explicitly because the umask narrows the mode create_directory gives. Run as root, the
    // filters are lp and could not write in folders open to their owner alone.
    std::filesystem::permissions(m_folder + "/out", std::filesystem::perms::all);
    std::filesystem::permissions(m_folder + "/tmp", std::filesystem::perms::all);
    const auto [user, group] = FilterUser();
    // The stream is a temporary: the file is flushed and closed at the end of the statement,
    // before cupsd reads it. FileDevice allows the file: addresses that AddQueue and AddRawQueue
    // give their queues.
    std::ofstream(m_folder + "/root/cups-files.conf")
        << "ServerRoot " << m_folder << "/root\nRequestRoot " << m_folder << "/spool\nCacheDir " << m_folder
        << "/cache\nStateDir " << m_folder << "/state\nTempDir " << m_folder << "/tmp\nAccessLog " << m_folder
        << "/log/access_log\nErrorLog " << m_folder << "/log/error_log\nPageLog " << m_folder
        << "/log/page_log\nFileDevice Yes\nUser " << user << "\nGroup " << group << "\n";
    const std::string socket = m_socketFolder + "/s";
    // The socket is the sole Listen entry. The policy admits all operations without
    // authentication, so the tools are not stopped by a password prompt.
    std::ofstream(m_folder + "/root/cupsd.conf")
        << "Listen " << socket
        << "\nBrowsing No\nWebInterface No\nDefaultAuthType None\nLogLevel warn\n"
           "<Location />\nOrder allow,deny\nAllow all\n</Location>\n"
           "<Location /admin>\nOrder allow,deny\nAllow all\n</Location>\n"
           "<Policy default>\n<Limit All>\nOrder allow,deny\nAllow all\n</Limit>\n</Policy>\n";

    // -f keeps cupsd in the foreground: m_pid is then the scheduler itself, which waitpid and kill
    // rely on, and not a parent that exits after forking.
    std::vector<std::string> args = {
        cupsd, "-f", "-c", m_folder + "/root/cupsd.conf", "-s", m_folder + "/root/cups-files.conf"};
    std::vector<char*> argv;
    // These pointers lead into the strings of args, which must stay unchanged until the spawn.
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    const std::string log = m_folder + "/log/cupsd.out";
    // The actions run in this order: output goes to the log first, then descriptor 2 is made a
    // copy of it.
    posix_spawn_file_actions_addopen(&actions, 1, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    const int spawned = posix_spawn(&m_pid, cupsd, &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) {
        // m_pid has no defined value after a failed spawn; -1 keeps the destructor from signalling
        // a stranger.
        m_pid = -1;
        m_failure = "cupsd could not be started";
        return;
    }
    const auto deadline = std::chrono::steady_clock::now() + 15s;
    while (!Answers(socket)) {
        int status = 0;
        // The child has been reaped here, so its number may be given to another process; it is
        // forgotten before anything can signal it.
        if (::waitpid(m_pid, &status, WNOHANG) == m_pid) {
            m_pid = -1;
            m_failure = "cupsd stopped at once: " + ReadFile(log) + ReadFile(m_folder + "/log/error_log");
            return;
        }
        if (std::chrono::steady_clock::now() > deadline) {
            m_failure = "cupsd does not answer on " + socket;
            return;
        }
        std::this_thread::sleep_for(20ms);
    }
    // The old values have to be read before setenv replaces them.
    Remember("CUPS_SERVER", m_oldServer, m_hadServer);
    Remember("HOME", m_oldHome, m_hadHome);
    ::setenv("CUPS_SERVER", socket.c_str(), 1);
    ::setenv("HOME", m_folder.c_str(), 1);
    // The variables reach child processes started from now on; this call sets the server for the
    // library in this thread.
    cupsSetServer(socket.c_str());
}

PrivateScheduler::~PrivateScheduler() {
    // The process must be gone before its folders are, since it writes to them. It gets ten
    // seconds to end after SIGTERM, then SIGKILL and a blocking wait that reaps it.
    if (m_pid > 0) {
        ::kill(m_pid, SIGTERM);
        int status = 0;
        const auto deadline = std::chrono::steady_clock::now() + 10s;
        while (::waitpid(m_pid, &status, WNOHANG) != m_pid) {
            if (std::chrono::steady_clock::now() > deadline) {
                ::kill(m_pid, SIGKILL);
                ::waitpid(m_pid, &status, 0);
                break;
            }
            std::this_thread::sleep_for(20ms);
        }
        Restore("CUPS_SERVER", m_oldServer, m_hadServer);
        Restore("HOME", m_oldHome, m_hadHome);
        // Null drops the server set by hand, so the library looks it up afresh; the environment is
        // therefore restored first.
        cupsSetServer(nullptr);
    }
    // The error_code overload keeps a file that cannot be deleted from throwing out of the
    // destructor.
    std::error_code ignored;
    if (!m_folder.empty()) std::filesystem::remove_all(m_folder, ignored);
    if (!m_socketFolder.empty()) std::filesystem::remove_all(m_socketFolder, ignored);
}

// The first element names the tool, the rest are its arguments; exit status 0 counts as success.
bool PrivateScheduler::Admin(const std::vector<std::string>& args) { return RunTool(args).status == 0; }

std::string PrivateScheduler::Output(const std::string& queue) const {
    return m_folder + "/out/" + queue + ".out";
}

bool PrivateScheduler::AddQueue(const std::string& name, const std::string& media,
                                const std::string& resolution) {
    const std::string ppd = m_folder + "/" + name + ".ppd";
    std::ofstream(ppd) << PassThroughPpd(media, resolution);
    return Admin({"lpadmin", "-p", name, "-E", "-v", "file://" + Output(name), "-P", ppd});
}

bool PrivateScheduler::AddRawQueue(const std::string& name) {
    return Admin({"lpadmin", "-p", name, "-E", "-v", "file://" + Output(name)});
}

bool PrivateScheduler::SetDefault(const std::string& name) { return Admin({"lpadmin", "-d", name}); }

bool PrivateScheduler::Reject(const std::string& name) { return Admin({"cupsreject", name}); }

bool PrivateScheduler::RemoveQueue(const std::string& name) { return Admin({"lpadmin", "-x", name}); }

std::vector<PrivateScheduler::Job> PrivateScheduler::FinishedJobs(const std::string& queue) {
    const auto deadline = std::chrono::steady_clock::now() + 30s;
    std::vector<Job> out;
    while (true) {
        cups_job_t* jobs = nullptr;
        // The 0 asks for the jobs of all users, not just the caller's. On an error the count is
        // -1: the loop is skipped and an empty list returned at once.
        const int count = cupsGetJobs2(CUPS_HTTP_DEFAULT, &jobs, queue.c_str(), 0, CUPS_WHICHJOBS_ALL);
        // Each poll rebuilds the list, so no job appears twice or with an old state.
        out.clear();
        bool pending = false;
        for (int i = 0; i < count; ++i) {
            out.push_back(
                {jobs[i].id, jobs[i].title ? jobs[i].title : "", jobs[i].state == IPP_JSTATE_COMPLETED});
            // The states are ordered: pending (3), held (4) and processing (5) lie below stopped
            // (6) and keep the wait going. Canceled (7) and aborted (8) end it with completed
            // false; only 9 is completed. At the deadline unfinished jobs are returned too, also
            // with completed false.
            pending = pending || jobs[i].state < IPP_JSTATE_STOPPED;
        }
        cupsFreeJobs(count, jobs);
        if (!pending || std::chrono::steady_clock::now() > deadline) return out;
        std::this_thread::sleep_for(50ms);
    }
}

NoScheduler::NoScheduler() {
    Remember("CUPS_SERVER", m_oldServer, m_hadServer);
    // Only the path is made up here; no socket is bound to it.
    const std::string nowhere = OutputPath("no-scheduler.sock");
    ::setenv("CUPS_SERVER", nowhere.c_str(), 1);
    cupsSetServer(nowhere.c_str());
}

NoScheduler::~NoScheduler() {
    // The variable goes back before the library is told to look its server up again.
    Restore("CUPS_SERVER", m_oldServer, m_hadServer);
    cupsSetServer(nullptr);
}

}  // namespace print_test
