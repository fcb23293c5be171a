// The container's Properties verb: DoVerb(OLEIVERB_PROPERTIES) from the site
// opens the control's property frame over the container's window, with the
// one page "General" made by its class, which shows only its placeholder
// text and changes nothing; the frame's objects are all released after it.
#include <gtest/gtest.h>

#include <vector>

#include "dialog/DialogDesk.h"
#include "embedding/Container.h"
#include "platform/dialog/PropertyFrame.h"
#include "platform/kernel/Module.h"
#include "platform/ole/ComCreation.h"
#include "platform/ole/IPersist.h"
#include "platform/ole/MemoryStream.h"

using namespace embedding_test;
using namespace duvo::dialog;
using namespace duvo::dialog::test;

namespace {

// Gives the first control of the kind in the description's order, or null when there is none. The
// pointer leads into d, so it is valid only as long as that description lives.
const ControlState* OfKind(const DialogDescription& d, ControlKind kind) {
    for (const ControlState& c : d.controls)
        if (c.kind == kind) return &c;
    return nullptr;
}

}  // namespace

TEST(PropertiesVerb, OpensTheFrameWithTheOnePageGeneralAndItsPlaceholder) {
    Container c;
    ASSERT_EQ(c.Create(), S_OK);
    ASSERT_EQ(c.site->DoVerb(OLEIVERB_UIACTIVATE), S_OK);
    // The answer must be in place before the verb, since DoVerb does not return until the dialog
    // has closed. The picture is written before the button is pressed, while the dialog is still
    // open.
    Answers answers([](CDialog& d) {
        WritePng(d, "properties.png");
        Press({IDOK, {}})(d);
    });
    EXPECT_EQ(c.site->DoVerb(OLEIVERB_PROPERTIES), S_OK) << "returns once OK closed it";
    // Fatal on purpose, because the next line reads element 0.
    ASSERT_EQ(answers.seen.size(), 1u);
    const DialogDescription& d = answers.seen[0];
    EXPECT_EQ(d.title, "DUVO Control Properties");

    const ControlState* tabs = OfKind(d, ControlKind::Tabs);
    ASSERT_NE(tabs, nullptr);
    EXPECT_EQ(tabs->items, std::vector<CString>{"General"}) << "caption string 200";
    // The statics are collected rather than looked up with OfKind, because a second one would have
    // to fail the test and OfKind stops at the first.
    std::vector<const ControlState*> statics;
    for (const ControlState& s : d.controls)
        if (s.kind == ControlKind::Static) statics.push_back(&s);
    ASSERT_EQ(statics.size(), 1u) << "the page shows its placeholder text only";
    EXPECT_EQ(statics[0]->text,
              "Place the controls that change the properties of DUVO Control on this page.");
    // 229 x 16 units at (7, 25) of the page's "MS Sans Serif" 8 points, the
    // page 4 pixels inside the tab strip's body, under its row of tabs.
    const CPoint page(tabs->rect.left + 4, tabs->rect.top + 20 + 4);
    // The numbers fit dialog base units of 7 x 14 pixels, where x is units * 7 / 4 and y is units
    // * 14 / 8, rounded: 7 gives 12, 25 gives 44 (43.75), 229 gives 401 (400.75) and 16 gives 28.
    EXPECT_EQ(statics[0]->rect, CRect(page.x + 12, page.y + 44, page.x + 12 + 401, page.y + 44 + 28));
    // By the same rule 250 x 62 units are 438 x 109 pixels (437.5 and 108.5 rounded up). The 8 is
    // the margin of 4 pixels on both sides, and 20 is the height of the row of tabs.
    EXPECT_EQ(tabs->rect.Size(), CSize(438 + 8, 20 + 109 + 8)) << "the page, 250 x 62 units, and the tabs";

    struct Button {
        int id;
        const char* text;
        bool enabled;
    };
    for (const Button& b : {Button{IDOK, "OK", true}, Button{IDCANCEL, "Cancel", true},
                            Button{ID_APPLY_NOW, "&Apply", false}}) {
        SCOPED_TRACE(b.text);
        const ControlState* button = Find(d, b.id, ControlKind::Button);
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->text, b.text);
        EXPECT_EQ(button->enabled, b.enabled) << "nothing to apply";
    }
    EXPECT_EQ(d.defaultButton, IDOK);
}

TEST(PropertiesVerb, ThePageChangesNothingAndGoesWithTheFrame) {
    for (int button : {IDOK, IDCANCEL}) {
        SCOPED_TRACE(button);
        {
            // The container lives in an inner block so that it is destroyed before the module
            // check at the end of each round.
            Container c;
            ASSERT_EQ(c.Create(), S_OK);
            c.Fill();
            const auto before = duvo::ole::MakeCom<duvo::ole::MemoryStream>();
            // This save gives the bytes to compare with and also clears the dirty flag, so a
            // change made by the page would show as a new dirty state.
            ASSERT_EQ(c.site->Save(before.get()), S_OK);
            Answers answers(Press({button, {}}));
            EXPECT_EQ(c.site->DoVerb(OLEIVERB_PROPERTIES), S_OK) << "also before any activation";
            EXPECT_EQ(answers.seen.size(), 1u);
            // Asked before the second save, because saving would clear the flag and hide a change.
            EXPECT_EQ(c.As<IPersistStreamInit>()->IsDirty(), S_FALSE) << "nothing changed since the save";
            const auto after = duvo::ole::MakeCom<duvo::ole::MemoryStream>();
            ASSERT_EQ(c.site->Save(after.get()), S_OK);
            EXPECT_EQ(after->Bytes(), before->Bytes());
            EXPECT_EQ(c.Get(u"iniNbJours").result.get().lVal, 20);
        }
        // A page, frame or control still referenced would keep the module from agreeing to unload,
        // and its handle would still be found.
        CoFreeUnusedLibraries();
        EXPECT_EQ(GetModuleHandle(kModule.c_str()), nullptr) << "no page and no control left alive";
    }
}
