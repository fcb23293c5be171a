// The property frame with pages of the tests' own: its title, tabs and
// buttons, when it applies the pages, and how the tabs change page.
#include <gtest/gtest.h>

#include <array>

#include "dialog/DialogDesk.h"
#include "platform/dialog/CButton.h"
#include "platform/dialog/CDataExchange.h"
#include "platform/dialog/CEdit.h"
#include "platform/dialog/COlePropertyPage.h"
#include "platform/dialog/PropertyFrame.h"
#include "platform/window/VirtualKeys.h"

using namespace duvo::dialog;
using namespace duvo::dialog::test;

namespace {

constexpr int kValue = 301;
constexpr int kHello = 302;

// "Couleurs", 170 x 40 units: a text and a field; "Autres", 150 x 50: a
// button.
constexpr std::array kColoursItems{
    DialogItem{ControlClass::Static, "Couleur du fond :", IDC_STATIC, 7, 7, 60, 8, SS_LEFT},
    DialogItem{ControlClass::Edit, "", kValue, 70, 5, 40, 12, WS_TABSTOP | WS_BORDER},
};
constexpr std::array kOtherItems{
    DialogItem{ControlClass::Button, "Bonjour", kHello, 7, 7, 50, 14, WS_TABSTOP},
};
constexpr DialogTemplate kColours{
    .style = WS_CHILD, .cx = 170, .cy = 40, .caption = "", .items = kColoursItems};
constexpr DialogTemplate kOther{.style = WS_CHILD, .cx = 150, .cy = 50, .caption = "", .items = kOtherItems};

TestResources PageResources() {
    TestResources r;
    r.dialogs[1] = &kColours;
    r.dialogs[2] = &kOther;
    return r;
}

// A page whose field is the member m_value; a change in it modifies the
// page, a click on its button is counted.
class TestPage : public COlePropertyPage {
public:
    TestPage(UINT id, const ResourceSource& resources, const char* caption)
        : COlePropertyPage(id, resources, caption) {}

    CString m_value = "blanc";
    int applied = 0;
    int hellos = 0;

protected:
    void DoDataExchange(CDataExchange* pDX) override {
        DDX_Text(pDX, kValue, m_value);
        if (pDX->m_bSaveAndValidate) ++applied;
    }
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override {
        if (LOWORD(wParam) == kValue && HIWORD(wParam) == EN_CHANGE) SetModifiedFlag();
        if (LOWORD(wParam) == kHello && HIWORD(wParam) == BN_CLICKED) ++hellos;
        return COlePropertyPage::OnCommand(wParam, lParam);
    }
};

const ControlState* OfKind(const DialogDescription& d, ControlKind kind) {
    for (const ControlState& c : d.controls)
        if (c.kind == kind) return &c;
    return nullptr;
}

}  // namespace

TEST(OleCreatePropertyFrame, ShowsThePagesAsTabsWithOkCancelAndApply) {
    Desk desk;
    const TestResources resources = PageResources();
    TestPage page(1, resources, "Couleurs");
    COlePropertyPage* pages[] = {&page};
    Answers answers([](CDialog& d) {
        WritePng(d, "property-frame.png");
        d.EndDialog(IDCANCEL);
    });
    EXPECT_EQ(OleCreatePropertyFrame(&desk.form, 0, 0, "Planning", pages), S_OK);
    ASSERT_EQ(answers.seen.size(), 1u);
    const DialogDescription& d = answers.seen[0];
    EXPECT_EQ(d.title, "Planning Properties");
    EXPECT_EQ(d.defaultButton, IDOK);

    const ControlState* tabs = OfKind(d, ControlKind::Tabs);
    ASSERT_NE(tabs, nullptr);
    EXPECT_EQ(tabs->items, std::vector<CString>{"Couleurs"});
    EXPECT_EQ(tabs->selection, 0);
    EXPECT_EQ(tabs->text, "Couleurs");
    EXPECT_TRUE(tabs->focused);

    // The page's controls in their place: the page at the strip's page area.
    const ControlState* label = OfKind(d, ControlKind::Static);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text, "Couleur du fond :");
    const int pageLeft = tabs->rect.left + 4, pageTop = tabs->rect.top + 14 + 6 + 4;
    EXPECT_EQ(label->rect.TopLeft(), CPoint(pageLeft + 12, pageTop + 12)) << "(7, 7) units in the page";
    EXPECT_EQ(tabs->rect.Size(), CSize(298 + 8, 20 + 70 + 8)) << "the page, 170 x 40 units, and the tabs";

    struct Row {
        int id;
        const char* text;
        bool enabled;
    };
    const Row buttons[] = {{IDOK, "OK", true}, {IDCANCEL, "Cancel", true}, {ID_APPLY_NOW, "&Apply", false}};
    int x = 0;
    for (const Row& row : buttons) {
        SCOPED_TRACE(row.text);
        const ControlState* b = Find(d, row.id, ControlKind::Button);
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->text, row.text);
        EXPECT_EQ(b->enabled, row.enabled) << "Apply waits for a change";
        EXPECT_GT(b->rect.left, x) << "left to right";
        x = b->rect.left;
        EXPECT_EQ(b->rect.top - tabs->rect.bottom, 12) << "7 units below the strip";
    }
    EXPECT_EQ(Find(d, ID_APPLY_NOW, ControlKind::Button)->rect.right, tabs->rect.right);
    EXPECT_EQ(page.applied, 0);
    EXPECT_EQ(page.GetSafeHwnd(), nullptr) << "the page's window went with the frame";
}

TEST(OleCreatePropertyFrame, OkAppliesTheModifiedPagesCancelNone) {
    struct Row {
        const char* note;
        DialogAnswer answer;
        const char* value;
        int applied;
    };
    const Row rows[] = {
        {"OK after a change", {IDOK, {{kValue, CString("rouge")}}}, "rouge", 1},
        {"OK without a change applies nothing", {IDOK, {}}, "blanc", 0},
        {"Cancel after a change", {IDCANCEL, {{kValue, CString("rouge")}}}, "blanc", 0},
        {"Apply after a change, then the input ends", {ID_APPLY_NOW, {{kValue, CString("vert")}}}, "vert", 1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.note);
        Desk desk;
        const TestResources resources = PageResources();
        TestPage page(1, resources, "Couleurs");
        COlePropertyPage* pages[] = {&page};
        Answers answers(Press(row.answer));
        EXPECT_EQ(OleCreatePropertyFrame(&desk.form, 0, 0, "Planning", pages), S_OK);
        EXPECT_EQ(page.m_value, row.value);
        EXPECT_EQ(page.applied, row.applied);
        EXPECT_FALSE(page.IsModified() && row.applied) << "an applied page is no longer modified";
    }
    Desk desk;
    const TestResources resources = PageResources();
    TestPage page(1, resources, "Couleurs");
    COlePropertyPage* pages[] = {&page};
    std::string error;
    Answers answers([&](CDialog& d) {
        EXPECT_FALSE(Answer(d, {ID_APPLY_NOW, {}}, &error)) << "Apply is disabled before a change";
        d.EndDialog(IDCANCEL);
    });
    OleCreatePropertyFrame(&desk.form, 0, 0, "Planning", pages);
    EXPECT_EQ(error, "no button 12321 to press");
}

TEST(OleCreatePropertyFrame, TheTabsChangeThePageThatShows) {
    struct Row {
        const char* note;
        std::function<void(Desk&, CDialog&)> act;
        int hellos;
    };
    const Row rows[] = {
        {"a chosen tab shows its page, whose button an answer then presses",
         [](Desk&, CDialog& d) {
             const DialogDescription before = Describe(d);
             EXPECT_EQ(Find(before, kHello, ControlKind::Button), nullptr) << "the second page hides";
             const int tabs = OfKind(before, ControlKind::Tabs)->id;
             std::string error;
             EXPECT_TRUE(Answer(d, {kHello, {{tabs, CString("autres")}}}, &error)) << error;
         },
         1},
        {"Ctrl+Tab, then Tab into the page and Space",
         [](Desk& desk, CDialog& d) {
             duvo::window::InputInjector hands(desk.display, d);
             hands.KeyPress(VK_TAB, duvo::window::kControl);
             hands.KeyPress(VK_TAB);
             hands.KeyPress(VK_SPACE);
             hands.KeyPress(VK_ESCAPE);
         },
         1},
        {"Right on the tabs, then Tab and Space",
         [](Desk& desk, CDialog& d) {
             duvo::window::InputInjector hands(desk.display, d);
             hands.KeyPress(VK_RIGHT);
             hands.KeyPress(VK_TAB);
             hands.KeyPress(VK_SPACE);
             hands.KeyPress(VK_ESCAPE);
         },
         1},
        {"Ctrl+Shift+Tab goes round back to the first page",
         [](Desk& desk, CDialog& d) {
             duvo::window::InputInjector hands(desk.display, d);
             hands.KeyPress(VK_TAB, duvo::window::kControl | duvo::window::kShift);
             hands.KeyPress(VK_TAB, duvo::window::kControl | duvo::window::kShift);
             hands.KeyPress(VK_TAB);
             hands.KeyPress(VK_SPACE);
             hands.KeyPress(VK_ESCAPE);
         },
         0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.note);
        Desk desk;
        const TestResources resources = PageResources();
        TestPage first(1, resources, "Couleurs");
        TestPage second(2, resources, "Autres");
        COlePropertyPage* pages[] = {&first, &second};
        Answers answers([&](CDialog& d) { row.act(desk, d); });
        EXPECT_EQ(OleCreatePropertyFrame(&desk.form, 0, 0, "Planning", pages), S_OK);
        EXPECT_EQ(second.hellos, row.hellos);
        const ControlState* tabs = OfKind(answers.seen[0], ControlKind::Tabs);
        EXPECT_EQ(tabs->items, (std::vector<CString>{"Couleurs", "Autres"}));
        // The wider page is the first, the higher the second (150 x 50 units).
        EXPECT_EQ(tabs->rect.Size(), CSize(298 + 8, 20 + 88 + 8));
    }
}

TEST(OleCreatePropertyFrame, TheStripIsAtLeastAsWideAsTheRowOfButtons) {
    Desk desk;
    const TestResources resources = PageResources();
    TestPage narrow(2, resources, "Autres");
    COlePropertyPage* pages[] = {&narrow};
    Answers answers(Press({IDCANCEL, {}}));
    EXPECT_EQ(OleCreatePropertyFrame(&desk.form, 0, 0, "Planning", pages), S_OK);
    const DialogDescription& d = answers.seen.at(0);
    const CRect strip = OfKind(d, ControlKind::Tabs)->rect;
    EXPECT_EQ(strip.Width(), 3 * 88 + 2 * 7) << "three buttons of 50 units, 4 apart";
    EXPECT_EQ(Find(d, IDOK, ControlKind::Button)->rect.left, strip.left);
}

TEST(OleCreatePropertyFrame, RefusesWhatItCannotShow) {
    Desk desk;
    const TestResources resources = PageResources();
    TestPage page(1, resources, "Couleurs");
    TestPage missing(9, resources, "Absente");
    COlePropertyPage* none[] = {nullptr};
    COlePropertyPage* lacking[] = {&page, &missing};
    EXPECT_EQ(OleCreatePropertyFrame(&desk.form, 0, 0, "Planning", {}), E_INVALIDARG);
    EXPECT_EQ(OleCreatePropertyFrame(&desk.form, 0, 0, "Planning", none), E_INVALIDARG);
    EXPECT_EQ(OleCreatePropertyFrame(&desk.form, 0, 0, "Planning", lacking), E_FAIL)
        << "a page without template";
    constexpr DialogTemplate popup{
        .style = WS_POPUP | WS_CAPTION, .cx = 50, .cy = 20, .caption = "Seule", .items = {}};
    TestResources popups;
    popups.dialogs[1] = &popup;
    TestPage alone(1, popups, "Seule");
    COlePropertyPage* notChild[] = {&alone};
    EXPECT_EQ(OleCreatePropertyFrame(&desk.form, 0, 0, "Planning", notChild), E_FAIL)
        << "a page must be a child";
}

TEST(OleCreatePropertyFrame, FailsWithoutAWindowSystem) {
    const TestResources resources = PageResources();
    TestPage page(1, resources, "Couleurs");
    COlePropertyPage* pages[] = {&page};
    EXPECT_EQ(OleCreatePropertyFrame(nullptr, 0, 0, "Planning", pages), E_FAIL);
}
