/*
 * Keeps one host pointer per thread, null until one is set, and hands back the replaced one.
 */
#include "platform/print/PrintDialogHost.h"

namespace duvo::print {

namespace {

thread_local PrintDialogHost* t_host = nullptr;

}  // namespace

PrintDialogHost* SetPrintDialogHost(PrintDialogHost* host) {
    PrintDialogHost* before = t_host;
    t_host = host;
    return before;
}

PrintDialogHost* GetPrintDialogHost() { return t_host; }

}  // namespace duvo::print
