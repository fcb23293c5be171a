/*
 * Keeps one thread-local record of the last failure, so its code and text are replaced together
 * and threads do not disturb each other.
 */
#include "platform/kernel/LastError.h"

namespace {

struct LastError {
    DWORD code = ERROR_SUCCESS;
    std::string text;
};

thread_local LastError t_last;

}  // namespace

DWORD GetLastError() { return t_last.code; }

namespace duvo::kernel {

const std::string& GetLastErrorText() { return t_last.text; }

DWORD SetLastError(DWORD code, std::string text) {
    t_last.code = code;
    t_last.text = std::move(text);
    return code;
}

}  // namespace duvo::kernel
