/*
 * Keeps one host pointer per thread, so a host set on one thread never answers for a box raised on
 * another; a null text is shown as an empty one.
 */
#include "platform/window/AfxMessageBox.h"

#include <cstdio>

#include "platform/base/Cp1252.h"

namespace {

thread_local duvo::window::MessageBoxHost* t_host = nullptr;

}  // namespace

namespace duvo::window {

MessageBoxHost* SetMessageBoxHost(MessageBoxHost* host) {
    MessageBoxHost* before = t_host;
    t_host = host;
    return before;
}

}  // namespace duvo::window

int AfxMessageBox(LPCTSTR lpszText, UINT nType, UINT) {
    const std::string text = lpszText ? lpszText : "";
    if (t_host) return t_host->Show(text, nType);
    std::fprintf(stderr, "%s\n", duvo::cp1252::ToUtf8(text).c_str());
    return IDOK;
}
