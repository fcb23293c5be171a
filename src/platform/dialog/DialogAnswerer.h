// How a container answers the dialogs that open while it runs: it installs
// an answerer, which is asked about each modal dialog from inside the
// dialog's modal loop, once the dialog is made, initialized and painted.
//
//     class Answers : public duvo::dialog::DialogAnswerer {
//         void OnDialog(CDialog& dialog) override {
//             const auto seen = duvo::dialog::Describe(dialog);    // title, controls, default button
//             std::string error;
//             duvo::dialog::Answer(dialog, {IDOK, {{101, CString("3")}}}, &error);
//         }
//     } answers;
//     duvo::dialog::AnswererScope scope(answers);   // while it lives
//
// The answerer may describe the dialog, answer it (the values go to their
// controls as a person's input would, then the button is pressed), script
// input on it for the loop to take (InputInjector on the dialog), end it
// (EndDialog), or leave it to the input that comes. A dialog nobody answers
// works through input alone, and ends as cancelled when the headless
// display's script is over.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/base/CRect.h"
#include "platform/base/CString.h"
#include "platform/dialog/DialogControl.h"
#include "platform/dialog/DialogTemplate.h"
#include "platform/dialog/DialogUnits.h"
#include "platform/window/WindowTypes.h"

class CDialog;

namespace duvo::gdi {
class Surface;
}

namespace duvo::dialog {

// The message a modal dialog posts itself to ask the answerer, first thing
// in its loop (a number of the dialog layer's own).
constexpr UINT kAskAnswerer = 0xC0DA;

class DialogAnswerer {
public:
    virtual ~DialogAnswerer() = default;
    virtual void OnDialog(CDialog& dialog) = 0;
};

// Installs answerer for the dialogs of this thread while the scope lives;
// the scope made last answers.
class AnswererScope {
public:
    explicit AnswererScope(DialogAnswerer& answerer);
    AnswererScope(const AnswererScope&) = delete;
    AnswererScope& operator=(const AnswererScope&) = delete;
    ~AnswererScope();

private:
    DialogAnswerer* m_outer;
};

// The answerer of this thread's innermost scope, or null.
DialogAnswerer* CurrentAnswerer();

// A dialog as an answerer sees it.
struct DialogDescription {
    CString title;
    CSize size;                          // the client area, pixels
    DialogUnits units;                   // its base units
    int defaultButton = 0;               // the id of the push button Enter presses now, 0 for none
    int focus = 0;                       // the id of the control with the focus, 0 for none
    std::vector<ControlState> controls;  // shown controls in Tab order, rectangles in the client area
};

DialogDescription Describe(const CDialog& dialog);

// What a popup dialog shows, frame and all (its form's raster), or null for
// a dialog that is not showing in a frame.
const gdi::Surface* SurfaceOf(const CDialog& dialog);

struct DialogAnswer {
    int button = IDOK;  // the push button to press, by id (IDCANCEL also as Escape)
    std::vector<std::pair<int, FieldValue>> values;  // by control id, given in this order
};

// Gives each value to the first shown control with its id, then presses
// the button: a shown and enabled push button of that id once the values
// are given, or, for IDCANCEL, the dialog's cancel (when it takes one); the
// press reaches the dialog as the button's click does, through the loop.
// False, with the reason in *error and nothing pressed, when a control is
// missing or refuses its value (the values before it stay given) or the
// button is missing.
bool Answer(CDialog& dialog, const DialogAnswer& answer, std::string* error);

}  // namespace duvo::dialog
