// The message box and the results of modal dialogs, as far as printing needs
// them: AfxMessageBox shows a text with its buttons and returns the one the
// user pressed.
//
// Who shows it is the thread's message box host: a container with a screen
// shows a window, a headless one answers as its script says. Without a host
// nobody can answer: the text goes to standard error as one line and the
// box answers with its first button.
#pragma once

#include <cstdint>
#include <string>

#include "platform/base/WinTypes.h"

using INT_PTR = std::intptr_t;

// Results of DoModal and AfxMessageBox.
constexpr int IDOK = 1;
constexpr int IDCANCEL = 2;

// Message box buttons.
constexpr UINT MB_OK = 0x0000;
constexpr UINT MB_OKCANCEL = 0x0001;

namespace duvo::window {

class MessageBoxHost {
public:
    virtual ~MessageBoxHost() = default;
    // text: Windows-1252 bytes. The button pressed (IDOK, IDCANCEL).
    virtual int Show(const std::string& text, UINT type) = 0;
};

// Makes host the thread's message box host (null: none) and returns the
// one before. The host must outlive its time as the host.
MessageBoxHost* SetMessageBoxHost(MessageBoxHost* host);

}  // namespace duvo::window

int AfxMessageBox(LPCTSTR lpszText, UINT nType = MB_OK, UINT nIDHelp = 0);
