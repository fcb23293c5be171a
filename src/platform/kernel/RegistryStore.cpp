/*
 * Loads registry files into trees, joins them into one view for reading, and runs changes as
 * locked transactions on the file that is written. Reading goes through a cache shared by the
 * process and guarded by a mutex, and a view keeps the trees it was given even after the cache
 * drops them. A change bypasses the cache for the file it writes: it takes the lock, reads and
 * parses the file, lets the callback alter that private tree, and replaces the file only if the
 * tree differs from what was read.
 */
#include "platform/kernel/RegistryStore.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <mutex>
#include <optional>
#include <utility>
#include <variant>

#include "platform/kernel/LastError.h"
#include "platform/kernel/RegistryFiles.h"

namespace duvo::kernel {
namespace {

// A descriptor closed with its holder.
class Descriptor {
public:
    explicit Descriptor(int fd = -1) : m_fd(fd) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (m_fd >= 0) ::close(m_fd);
    }
    int get() const { return m_fd; }
    // Closes now, telling whether the close succeeded.
    bool Close() { return ::close(std::exchange(m_fd, -1)) == 0; }

private:
    int m_fd;
};

std::string Reason(int error) { return std::strerror(error); }

// The failure of a write to a file of the registry.
DWORD WriteError(int error, const std::string& what) {
    // Errors that none of the groups below names, such as EIO, keep this general code.
    DWORD code = ERROR_CANTWRITE;
    if (error == ENOSPC || error == EFBIG || error == EDQUOT) code = ERROR_DISK_FULL;
    if (error == EACCES || error == EPERM || error == EROFS) code = ERROR_ACCESS_DENIED;
    if (error == ENOENT || error == ENOTDIR) code = ERROR_PATH_NOT_FOUND;
    return SetLastError(code, what + ": " + Reason(error));
}

// The content of path; nullopt for a file that does not exist.
std::optional<std::string> ReadWhole(const std::string& path, DWORD* result) {
    *result = ERROR_SUCCESS;
    Descriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (fd.get() < 0) {
        // A missing file and a failed read both return nullopt; only *result tells them apart, so
        // callers check it before they use the text.
        if (errno == ENOENT) return std::nullopt;
        *result = SetLastError(errno == EACCES ? ERROR_ACCESS_DENIED : ERROR_CANTREAD,
                               "cannot read the registry " + path + ": " + Reason(errno));
        return std::nullopt;
    }
    std::string text;
    char buffer[1 << 14];
    while (true) {
        const ssize_t n = ::read(fd.get(), buffer, sizeof buffer);
        // A signal may interrupt the read before any byte arrives; the same read is then tried
        // again.
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            *result = SetLastError(ERROR_CANTREAD, "cannot read the registry " + path + ": " + Reason(errno));
            return std::nullopt;
        }
        if (n == 0) return text;
        text.append(buffer, static_cast<std::size_t>(n));
    }
}

DWORD Parse(const std::string& path, const std::string& text, std::shared_ptr<RegistryTree>* tree) {
    auto parsed = RegistryTree::Parse(text);
    if (const auto* error = std::get_if<RegistryParseError>(&parsed)) {
        return SetLastError(ERROR_BADDB, "the registry " + path + " does not parse at line " +
                                             std::to_string(error->line) + ": " + error->reason +
                                             "; it is left as it is");
    }
    *tree = std::make_shared<RegistryTree>(std::move(std::get<RegistryTree>(parsed)));
    return ERROR_SUCCESS;
}

// Files read, kept parsed while they stay the same on disk.
struct Cached {
    std::string path;
    dev_t device;
    ino_t inode;
    off_t size;
    timespec modified;
    std::shared_ptr<const RegistryTree> tree;
};

// Guards the list only. The trees in it are const and shared, so they are read without the lock.
std::mutex g_cacheMutex;
std::vector<Cached> g_cache;

// Gives the tree of path, from the cache when device, inode, size and modification time all match.
// WriteWhole renames a new file into place, so a change normally shows in the inode even when size
// and time are alike.
DWORD Load(const std::string& path, std::shared_ptr<const RegistryTree>* tree) {
    struct stat st;
    if (::stat(path.c_str(), &st) != 0) {
        // No file, or a parent that is no folder, counts as an empty registry, and nothing is
        // cached for it.
        if (errno == ENOENT || errno == ENOTDIR) {
            *tree = std::make_shared<const RegistryTree>();
            return ERROR_SUCCESS;
        }
        return SetLastError(ERROR_CANTREAD, "cannot read the registry " + path + ": " + Reason(errno));
    }
    {
        const std::lock_guard lock(g_cacheMutex);
        for (const Cached& c : g_cache) {
            if (c.path == path && c.device == st.st_dev && c.inode == st.st_ino && c.size == st.st_size &&
                c.modified.tv_sec == st.st_mtim.tv_sec && c.modified.tv_nsec == st.st_mtim.tv_nsec) {
                *tree = c.tree;
                return ERROR_SUCCESS;
            }
        }
    }
    DWORD result = ERROR_SUCCESS;
    // The file is read after its stamp was taken. If it is replaced in between, the newer content
    // is kept under the older stamp, the next stat does not match, and the file is parsed again.
    const std::optional<std::string> text = ReadWhole(path, &result);
    if (result != ERROR_SUCCESS) return result;
    std::shared_ptr<RegistryTree> parsed;
    result = Parse(path, text.value_or(std::string()), &parsed);
    if (result != ERROR_SUCCESS) return result;
    *tree = parsed;
    const std::lock_guard lock(g_cacheMutex);
    // The mutex was free while the file was parsed, so another thread may have added the same path
    // meanwhile; erasing first keeps one entry for each path.
    std::erase_if(g_cache, [&](const Cached& c) { return c.path == path; });
    g_cache.push_back({path, st.st_dev, st.st_ino, st.st_size, st.st_mtim, parsed});
    return ERROR_SUCCESS;
}

// Replaces the file at path by one holding text, or leaves it whole.
DWORD WriteWhole(const std::string& path, const std::string& text) {
    struct stat old;
    // The new file takes over the permission bits of the old one, or 0644 when there is none yet.
    const mode_t mode = ::stat(path.c_str(), &old) == 0 ? (old.st_mode & 07777) : 0644;
    // Lies in the same folder, hence on the same file system, which rename needs to swap the files
    // in one step. mkostemp puts the real name in place of the X's, so the string must be
    // writable.
    std::string temporary = path + ".XXXXXX";
    Descriptor fd(::mkostemp(temporary.data(), O_CLOEXEC));
    if (fd.get() < 0) return WriteError(errno, "cannot write the registry " + path);
    // The error number is passed by value, because unlink may change errno before the message is
    // made.
    const auto fail = [&](int error) {
        ::unlink(temporary.c_str());
        return WriteError(error, "cannot write the registry " + path);
    };
    // One write may take fewer bytes than asked for; done moves on by what was taken until the
    // whole text is out.
    for (std::size_t done = 0; done < text.size();) {
        const ssize_t n = ::write(fd.get(), text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return fail(errno);
        done += static_cast<std::size_t>(n);
    }
    // mkostemp creates the file for its owner only, so the mode is set here. Flushing comes before
    // the rename, or a crash could leave the name pointing at incomplete content. The close is
    // checked too, as some file systems report a failed write only then.
    if (::fchmod(fd.get(), mode) != 0 || ::fsync(fd.get()) != 0 || !fd.Close()) return fail(errno);
    if (::rename(temporary.c_str(), path.c_str()) != 0) return fail(errno);
    // The rename itself reaches the disk with its folder.
    const std::string folder = std::filesystem::path(path).parent_path().string();
    // A path without a folder part lies in the current folder. Failing to open or flush the folder
    // does not change the result, since the new file is already in place.
    const Descriptor dir(::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.get() >= 0) ::fsync(dir.get());
    return ERROR_SUCCESS;
}

DWORD MakeFolder(const std::string& path) {
    std::error_code error;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), error);
    // The error code is tested rather than the returned bool, which is also false when the folder
    // exists already.
    if (error) return WriteError(error.value(), "cannot make the folder of the registry " + path);
    return ERROR_SUCCESS;
}

}  // namespace

RegistryView::RegistryView(std::vector<std::shared_ptr<const RegistryTree>> trees)
    : m_trees(std::move(trees)) {}

bool RegistryView::HasKey(std::string_view path) const {
    return std::any_of(m_trees.begin(), m_trees.end(), [&](const auto& t) { return t->HasKey(path); });
}

std::string RegistryView::PathOf(std::string_view path) const {
    for (const auto& t : m_trees) {
        if (t->HasKey(path)) return t->PathOf(path);
    }
    return std::string(path);
}

// The pointer leads into a tree the view holds. In a transaction, setting another value on the
// same key may move the values and leave the pointer dangling.
const RegistryValue* RegistryView::FindValue(std::string_view path, std::string_view name) const {
    for (const auto& t : m_trees) {
        if (const RegistryValue* value = t->FindValue(path, name)) return value;
    }
    return nullptr;
}

std::vector<std::string> RegistryView::SubkeyNames(std::string_view path) const {
    if (m_trees.size() == 1) return m_trees.front()->SubkeyNames(path);
    // Several files are merged through a scratch tree, which orders the names and drops repeated
    // ones ignoring case. CreateKey leaves an existing key alone, so the spelling of the earliest
    // file stays.
    RegistryTree together;
    const std::string parent = PathOf(path);
    for (const auto& t : m_trees) {
        for (const std::string& name : t->SubkeyNames(path)) together.CreateKey(parent + "\\" + name);
    }
    return together.SubkeyNames(parent);
}

RegistryChange::RegistryChange(std::shared_ptr<RegistryTree> written,
                               std::vector<std::shared_ptr<const RegistryTree>> others)
    : RegistryView([&] {
          // The base is built before m_written, so the pointer is copied here and moved only
          // afterwards. Both then share one tree, and what the callback changes through Written()
          // shows at once in the lookups of the view.
          others.insert(others.begin(), written);
          return std::move(others);
      }()),
      m_written(std::move(written)) {}

DWORD ReadRegistry(std::unique_ptr<RegistryView>* view) {
    std::vector<std::shared_ptr<const RegistryTree>> trees;
    for (const std::string& path : CurrentRegistryFiles().read) {
        std::shared_ptr<const RegistryTree> tree;
        const DWORD result = Load(path, &tree);
        if (result != ERROR_SUCCESS) return result;
        trees.push_back(std::move(tree));
    }
    *view = std::make_unique<RegistryView>(std::move(trees));
    return ERROR_SUCCESS;
}

// The callback must not call ChangeRegistry itself: the inner call would open the lock file anew
// and wait forever for the lock the outer one holds.
DWORD ChangeRegistry(const std::function<DWORD(RegistryChange&)>& change) {
    const RegistryFiles files = CurrentRegistryFiles();
    const std::string& path = files.write;
    if (files.makeFolder) {
        const DWORD made = MakeFolder(path);
        if (made != ERROR_SUCCESS) return made;
    }
    // The lock is on a file of its own because the registry file is replaced by rename: a lock on
    // it would stay with the old inode, while the next process locks the new one. It is released
    // when the descriptor closes on return.
    const std::string lockPath = path + ".lock";
    const Descriptor lock(::open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644));
    if (lock.get() < 0) return WriteError(errno, "cannot lock the registry " + path);
    while (::flock(lock.get(), LOCK_EX) != 0) {
        if (errno != EINTR) {
            return SetLastError(ERROR_LOCK_FAILED, "cannot lock the registry " + path + ": " + Reason(errno));
        }
    }

    DWORD result = ERROR_SUCCESS;
    const std::string before = ReadWhole(path, &result).value_or(std::string());
    if (result != ERROR_SUCCESS) return result;
    std::shared_ptr<RegistryTree> written;
    result = Parse(path, before, &written);
    if (result != ERROR_SUCCESS) return result;
    std::vector<std::shared_ptr<const RegistryTree>> others;
    for (const std::string& other : files.read) {
        // The written file is already in the view as its first tree, with the changes made to it;
        // loading it again would add the old state.
        if (other == path) continue;
        std::shared_ptr<const RegistryTree> tree;
        result = Load(other, &tree);
        if (result != ERROR_SUCCESS) return result;
        others.push_back(std::move(tree));
    }

    // A copy to compare with afterwards. A change that undoes itself, such as a new key deleted
    // again, ends equal and leaves the file untouched.
    const RegistryTree original = *written;
    RegistryChange view(written, std::move(others));
    result = change(view);
    if (result != ERROR_SUCCESS || *written == original) return result;
    return WriteWhole(path, written->Write());
}

}  // namespace duvo::kernel
