/*
 * Runs the about dialog modally, so AboutBox returns once the user closes it.
 */
#include "model/DUVOCtrl.h"
#include "platform/dialog/CDialog.h"
#include "resources/Resources.h"

void CDUVOCtrl::AboutBox() {
    CDialog dlgAbout(IDD_ABOUTBOX_DUVO, duvo::resources::FindResourceHandle());
    dlgAbout.DoModal();
}
