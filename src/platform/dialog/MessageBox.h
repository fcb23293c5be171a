// The message box: a modal dialog with a text and one of the standard sets
// of buttons, whose result is the button pressed.
//
//   nType (button set)     buttons                   Escape and the close box
//   MB_OK                  OK                        IDOK
//   MB_OKCANCEL            OK, Cancel                IDCANCEL
//   MB_ABORTRETRYIGNORE    Abort, Retry, Ignore      nothing (the close box is grey)
//   MB_YESNOCANCEL         Yes, No, Cancel           IDCANCEL
//   MB_YESNO               Yes, No                   nothing (the close box is grey)
//   MB_RETRYCANCEL         Retry, Cancel             IDCANCEL
//
// Each button returns its own id (IDOK, IDCANCEL, IDABORT, IDRETRY,
// IDIGNORE, IDYES, IDNO); Abort, Retry, Ignore, Yes and No also answer to
// their underlined letter. MB_DEFBUTTON2 and MB_DEFBUTTON3 make the second
// or third button the default (a set with fewer buttons keeps the first).
// Like every dialog, a message box that no one answers ends as IDCANCEL
// once no input can come (the headless display's script is over), whatever
// its buttons.
//
// Look: the dialog's title is the application's name (AfxGetAppName); the
// text, in "MS Sans Serif" 8 points, broken into lines of at most 260
// dialog units, sits 10 units from the top left; the buttons, 50 x 14 units
// each and 6 apart, are centred in a row 10 units below the text, 7 above
// the bottom. The box is centred on the form of the window that has the
// focus.
#pragma once

#include "platform/base/WinTypes.h"

class CDialog;

constexpr UINT MB_OK = 0x0000;
constexpr UINT MB_OKCANCEL = 0x0001;
constexpr UINT MB_ABORTRETRYIGNORE = 0x0002;
constexpr UINT MB_YESNOCANCEL = 0x0003;
constexpr UINT MB_YESNO = 0x0004;
constexpr UINT MB_RETRYCANCEL = 0x0005;
constexpr UINT MB_TYPEMASK = 0x000F;
constexpr UINT MB_DEFBUTTON1 = 0x0000;
constexpr UINT MB_DEFBUTTON2 = 0x0100;
constexpr UINT MB_DEFBUTTON3 = 0x0200;
constexpr UINT MB_DEFMASK = 0x0F00;

// Shows lpszText (null: no text) in a message box of the button set nType
// and returns the id of the button pressed; 0, showing nothing, for a button
// set outside the table or when the box cannot be made (no window system on
// this thread).
int AfxMessageBox(LPCTSTR lpszText, UINT nType = MB_OK);

namespace duvo::dialog {

// Whether dialog is a message box that AfxMessageBox shows (its text is
// the first static text of its description).
bool IsMessageBox(const CDialog& dialog);

}  // namespace duvo::dialog

// The application's name: that of the running program.
LPCTSTR AfxGetAppName();
