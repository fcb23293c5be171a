// How a container answers the dialogs the control opens: through the script's
// handler, registered with form:ondialog(function(d) ... end), called from
// inside the dialog's modal loop with the open dialog:
//
//   d.title            the dialog's title
//   d.width, d.height  its client area, pixels
//   d.units            its base units {x = ..., y = ...}: a dialog unit is
//                      x / 4 pixels across, y / 8 down
//   d.default          the id of the button Enter presses, or nil
//   d.focus            the id of the control with the focus, or nil
//   d.texts            the texts of its static controls, in order
//   d.controls         each shown control, in Tab order: {id, kind, text,
//                      x, y, width, height (pixels in the client area),
//                      enabled, focused, default, and for list boxes and
//                      tabs items (texts) and selection (a position in
//                      items, nil for none)}; kind is "static", "icon",
//                      "button", "groupbox", "edit", "listbox" or "tabs"
//   d:png(file)        writes what the dialog shows, frame and all, while
//                      the handler runs
//
// The handler returns what to do:
//   nil                nothing: the dialog takes the script's input (its
//                      keys go to the dialog) and ends as cancelled when the
//                      script is over
//   a number           the id of the push button to press (2, IDCANCEL, is
//                      also Escape)
//   a string           the caption of the push button to press ("OK",
//                      "Cancel", "Yes"; without '&', in either case)
//   a table            {button = id or caption (default: the default
//                      button), values = {[id] = value, ...}}: each value
//                      goes to its control as typed or chosen, in the order
//                      of the ids, then the button is pressed; an edit field
//                      takes a text (or a number), a list box or tabs an
//                      item's text or its position in items
// A handler that fails, or returns an answer the dialog cannot take, fails
// the script at the line that opened the dialog; the dialog is closed as
// cancelled. Without a handler (and, for a print dialog, without
// --print-to, below), on the headless display Escape is pressed in the
// dialog, which closes it (one that takes no Escape ends as cancelled once
// the script is over), and the run says so on standard error, one line (for
// a message box, with its text); on a screen the dialog is left to its user,
// in its window.
//
// The print dialog (CPrintDialog.h) shows d.controls with its list of
// destinations (IDC_PRINT_DESTINATIONS: items, selection), the PDF file's
// name and resolution fields and OK; a handler answers it as any dialog.
// When the script has no handler, a print dialog is answered as duvo-run's
// --print-to says, when it is given (print/PrintAnswer.h): a handler,
// written for the script's own dialogs, wins over the command line's one
// answer for every print dialog. A --print-to answer the dialog cannot
// take (a queue it does not list) fails the script at the line that
// opened the dialog, as a handler's does.
#pragma once

#include "lua.h"
#include "platform/dialog/DialogAnswerer.h"

namespace duvo::window {
class HeadlessDisplay;
}

namespace duvo::print {
class PrintAnswer;
}

namespace duvo::script {

class DialogResponder : public dialog::DialogAnswerer {
public:
    // Answers the dialogs of this thread while it lives, with the handler of
    // L (whose state must outlive it), else the print dialogs with printTo
    // (null: none; it must outlive the responder); else Escape is scripted
    // on escapeOn, the headless display, and program (as "duvo-run") says
    // so, or with escapeOn null (a screen) the user answers.
    DialogResponder(lua_State* L, const char* program, window::HeadlessDisplay* escapeOn,
                    const print::PrintAnswer* printTo);

    void OnDialog(CDialog& dialog) override;

private:
    lua_State* m_state;
    const char* m_program;
    window::HeadlessDisplay* m_escapeOn;
    const print::PrintAnswer* m_printTo;
    dialog::AnswererScope m_scope{*this};
};

// Keeps the value at index (a function, or nil to remove the handler) as
// the handler of the dialogs to come.
void StoreDialogHandler(lua_State* L, int index);

}  // namespace duvo::script
