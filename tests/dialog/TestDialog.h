// The tests' own dialog: a form to fill in (a name, a day from a list) with
// OK, Cancel and a third button, whose data exchange and commands the tests
// watch.
#pragma once

#include <string>
#include <vector>

#include "dialog/DialogDesk.h"
#include "platform/dialog/CDialog.h"

namespace duvo::dialog::test {

constexpr int kName = 101;
constexpr int kDays = 102;
constexpr int kCopy = 3;
constexpr UINT kFicheId = 1;

// "Fiche", 200 x 100 units at (10, 20): the label "&Nom :", the name field
// (kName), the list of days (kDays), OK (the default), Cancel, "&Copier"
// (kCopy), and a group box "Options".
const DialogTemplate& FicheTemplate();

class TestDialog : public CDialog {
public:
    explicit TestDialog(const ResourceSource& resources, CWnd* owner = nullptr)
        : CDialog(kFicheId, resources, owner) {}

    CString m_name;
    int m_day = -1;

    // Every WM_COMMAND that reached the dialog: "id code".
    std::vector<std::string> commands;
    // Before each key press the dialog took: the control with the focus and
    // the default button.
    std::vector<int> focusBefore;
    std::vector<int> defaultBefore;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL PreTranslateMessage(MSG* pMsg) override;
};

// The desk's resources with the Fiche template.
TestResources FicheResources();

}  // namespace duvo::dialog::test
