/*
 * Describes the module's two dialogs, the About box and the property page, as constant data. The
 * items of each dialog form an array of their own, which its template in kDialogs takes, and
 * ModuleDialogs gives out the whole set. FindResourceHandle passes that set to the ResourceHandle,
 * whose FindDialog searches it by id.
 */
#include <array>

#include "resources/Resources.h"

namespace duvo::resources {

namespace {

using dialog::ControlClass;
using dialog::DialogItem;
using dialog::DialogTemplate;

// The About box: the module's icon, its name and version, and OK.
constexpr std::array kAboutItems{
    DialogItem{ControlClass::Static, "", IDC_STATIC, 10, 10, 0, 0, SS_ICON, IDI_DUVO},
    DialogItem{ControlClass::Static, "DUVO Control, Version 1.0", IDC_STATIC, 40, 10, 170, 8, SS_LEFT},
    DialogItem{ControlClass::Button, "OK", IDOK, 221, 7, 32, 14, BS_DEFPUSHBUTTON | WS_TABSTOP | WS_GROUP},
};

// The property page: one text where the controls of the properties go.
constexpr std::array kPropPageItems{
    DialogItem{ControlClass::Static,
               "Place the controls that change the properties of DUVO Control on this page.", IDC_STATIC, 7,
               25, 229, 16, SS_LEFT},
};

// Positions and sizes are in dialog units, which follow the font, so another faceName or pointSize
// rescales a dialog with its controls. The ids must differ, as FindDialog returns the first match.
constexpr std::array kDialogs{
    DialogResource{IDD_ABOUTBOX_DUVO,
                   DialogTemplate{.style = DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU,
                                  .x = 34,
                                  .y = 22,
                                  .cx = 260,
                                  .cy = 60,
                                  .caption = "About DUVO Control",
                                  .faceName = "MS Sans Serif",
                                  .pointSize = 8,
                                  .items = kAboutItems}},
    DialogResource{IDD_PROPPAGE_DUVO, DialogTemplate{.style = WS_CHILD,
                                                     .x = 0,
                                                     .y = 0,
                                                     .cx = 250,
                                                     .cy = 62,
                                                     .caption = "",
                                                     .faceName = "MS Sans Serif",
                                                     .pointSize = 8,
                                                     .items = kPropPageItems}},
};

}  // namespace

// The span views constant data of the module: it stays valid after the call and the caller frees
// nothing.
std::span<const DialogResource> ModuleDialogs() { return kDialogs; }

}  // namespace duvo::resources
