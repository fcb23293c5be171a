/*
 * Writes a PDF to a temporary file and renames it over the target path at Close. m_fd is the mark
 * of an open file: it is set by Open and reset to -1 by both Close and Discard, which makes a
 * Discard after Close harmless. A failed write is remembered in m_failed, so later writes are
 * refused and Close does not rename.
 */
#include "platform/print/PdfFileOutput.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <vector>

namespace duvo::print {

namespace {

// The temporary file's pattern for mkstemp: beside path, hidden, unique.
std::string TemporaryPattern(const std::string& path) {
    // "out/a.pdf" gives "out/.a.pdf.XXXXXX", and "a.pdf" gives ".a.pdf.XXXXXX". Staying in the
    // same folder lets rename replace the file in one step.
    const std::size_t slash = path.rfind('/');
    const std::string folder = slash == std::string::npos ? "" : path.substr(0, slash + 1);
    const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    return folder + "." + name + ".XXXXXX";
}

}  // namespace

PdfFileOutput::~PdfFileOutput() { Discard(); }

int PdfFileOutput::Open(const std::string&) {
    Discard();
    if (m_path.empty() || m_path.back() == '/') return -1;
    std::string pattern = TemporaryPattern(m_path);
    // mkstemp writes the chosen name over the X's, so it needs a writable, terminated buffer.
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    const int fd = ::mkstemp(name.data());
    if (fd < 0) return -1;
    // mkstemp makes the file private; the PDF gets the permissions a new
    // file of its owner gets.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    ::fchmod(fd, 0666 & ~mask);
    m_fd = fd;
    m_temporary = name.data();
    m_failed = false;
    return 1;
}

bool PdfFileOutput::Write(const unsigned char* data, std::size_t size) {
    if (m_fd < 0 || m_failed) return false;
    while (size > 0) {
        const ssize_t n = ::write(m_fd, data, size);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            m_failed = true;
            return false;
        }
        // write may take fewer bytes than asked; the loop goes on with the rest.
        data += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

bool PdfFileOutput::Close() {
    if (m_fd < 0) return false;
    // The data is flushed to disk before the rename gives it the final name.
    bool ok = !m_failed && ::fsync(m_fd) == 0;
    // close stands first in the expression so that the descriptor is released even when ok is
    // already false.
    ok = ::close(m_fd) == 0 && ok;
    m_fd = -1;
    ok = ok && ::rename(m_temporary.c_str(), m_path.c_str()) == 0;
    if (!ok) ::unlink(m_temporary.c_str());
    m_temporary.clear();
    return ok;
}

void PdfFileOutput::Discard() {
    if (m_fd < 0) return;
    ::close(m_fd);
    m_fd = -1;
    ::unlink(m_temporary.c_str());
    m_temporary.clear();
}

}  // namespace duvo::print
