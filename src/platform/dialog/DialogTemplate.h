// A dialog template: the dialog's frame, title and font, and its controls,
// each with its class, id, text and rectangle, all in dialog units (see
// DialogUnits.h). Templates are plain constant data: a module keeps its
// dialogs as constexpr templates and hands them out by id
// (ResourceSource.h); a dialog built at run time (a message box) fills one
// that points into storage of its own.
//
// A control of the class Static with SS_ICON shows the icon whose resource
// id is its `icon`; it takes the icon's size, whatever its cx and cy.
#pragma once

#include <span>
#include <string_view>

#include "platform/base/WinTypes.h"
#include "platform/window/WindowTypes.h"

// ---- dialog styles (with the WS_ styles of WindowTypes.h)
constexpr DWORD DS_MODALFRAME = 0x0080;  // the raised frame of a modal dialog
constexpr DWORD DS_CENTER = 0x0800;      // centred on its owner's form (on the screen's origin without one)

// ---- static styles: the text's alignment or an icon
constexpr DWORD SS_LEFT = 0x0000;
constexpr DWORD SS_CENTER = 0x0001;
constexpr DWORD SS_RIGHT = 0x0002;
constexpr DWORD SS_ICON = 0x0003;
constexpr DWORD SS_TYPEMASK = 0x001F;
constexpr DWORD SS_NOPREFIX = 0x0080;  // '&' is a character, not a mnemonic

// ---- button styles
constexpr DWORD BS_PUSHBUTTON = 0x0000;
constexpr DWORD BS_DEFPUSHBUTTON = 0x0001;
constexpr DWORD BS_GROUPBOX = 0x0007;
constexpr DWORD BS_TYPEMASK = 0x000F;

// ---- edit field styles
constexpr DWORD ES_AUTOHSCROLL =
    0x0080;  // the text scrolls to follow the caret; without it, it ends at the field's width

// ---- list box styles
constexpr DWORD LBS_NOTIFY = 0x0001;            // tells the parent of selection changes and double clicks
constexpr DWORD LBS_NOINTEGRALHEIGHT = 0x0100;  // keeps the height given, not a whole number of items

// ---- command ids of the standard buttons, and DoModal's results
constexpr int IDOK = 1;
constexpr int IDCANCEL = 2;
constexpr int IDABORT = 3;
constexpr int IDRETRY = 4;
constexpr int IDIGNORE = 5;
constexpr int IDYES = 6;
constexpr int IDNO = 7;
// The id of controls nothing refers to.
constexpr int IDC_STATIC = -1;

namespace duvo::dialog {

// The window classes of the controls a template can hold.
enum class ControlClass { Button, Edit, Static, ListBox };

struct DialogItem {
    ControlClass cls = ControlClass::Static;
    std::string_view text;  // Windows-1252
    int id = IDC_STATIC;
    short x = 0, y = 0, cx = 0, cy = 0;  // dialog units, the dialog's client coordinates
    DWORD style = 0;                     // WS_ styles (WS_VISIBLE is implied) and the class's own
    UINT icon = 0;                       // SS_ICON: the icon's resource id
};

struct DialogTemplate {
    DWORD style = 0;
    short x = 0, y = 0, cx = 0, cy = 0;  // dialog units: the client area, at x, y from the owner
    std::string_view caption;            // Windows-1252; the title of a dialog with WS_CAPTION
    std::string_view faceName = "MS Sans Serif";
    WORD pointSize = 8;
    std::span<const DialogItem> items;  // in Tab order
};

}  // namespace duvo::dialog
