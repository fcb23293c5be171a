// The property frame with pages of the tests' own classes, registered for
// the test: its title, tabs and buttons, when it applies the pages and what
// their bindings then set on the object they edit, how the tabs change
// page, and what it refuses.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "dialog/DialogDesk.h"
#include "platform/dialog/CButton.h"
#include "platform/dialog/CDataExchange.h"
#include "platform/dialog/CEdit.h"
#include "platform/dialog/COlePropertyPage.h"
#include "platform/dialog/PropertyFrame.h"
#include "platform/ole/ComBstr.h"
#include "platform/ole/ComCreation.h"
#include "platform/ole/ComObject.h"
#include "platform/ole/IClassFactory.h"
#include "platform/window/VirtualKeys.h"

using namespace duvo::dialog;
using namespace duvo::dialog::test;
using duvo::ole::ComPtr;

namespace {

// Shows property frames over a form and checks what their pages do to the object they edit. A
// Frame registers a class factory per test page; Show hands the class ids and one Fiche to
// OleCreatePropertyFrame, which has the factories make the pages. A page reads the object's
// Couleur through its binding and puts it back when applied. Show returns only when the frame
// closes, so a test sets up its Answers first. The factories keep the pages they made, so their
// counters can be read after the frame has gone.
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
// The page has to be WS_CHILD: a popup template makes the frame fail with E_FAIL. The caption is
// empty because the tab takes its text from the string resource.
constexpr DialogTemplate kColours{
    .style = WS_CHILD, .cx = 170, .cy = 40, .caption = "", .items = kColoursItems};
constexpr DialogTemplate kOther{.style = WS_CHILD, .cx = 150, .cy = 50, .caption = "", .items = kOtherItems};

// Templates 1 and 2 with their captions, and 9, a caption without a
// template.
TestResources PageResources() {
    // A template and its caption share a number because TestPage passes one id for both. The
    // templates are held by address, which works as they are static and outlive the returned copy.
    TestResources r;
    r.dialogs[1] = &kColours;
    r.dialogs[2] = &kOther;
    r.strings[1] = "Couleurs";
    r.strings[2] = "Autres";
    r.strings[9] = "Absente";
    return r;
}

// The object the pages edit: one property, "Couleur", a text; with refuse,
// every put of it fails.
class Fiche final : public duvo::ole::ComObject<IDispatch> {
public:
    static constexpr DISPID kCouleur = 1;

    CString couleur = "blanc";
    bool refuse = false;

    // No type information is offered, so callers have to go through GetIDsOfNames and Invoke.
    HRESULT GetTypeInfoCount(UINT* count) override {
        *count = 0;
        return S_OK;
    }
    HRESULT GetTypeInfo(UINT, LCID, ITypeInfo**) override { return DISP_E_BADINDEX; }
    // Looks at the first name alone and compares it exactly, letter case included. An unknown name
    // still writes an id, DISPID_UNKNOWN, beside the error.
    HRESULT GetIDsOfNames(REFIID, LPOLESTR* names, UINT, LCID, DISPID* ids) override {
        *ids = std::u16string_view(names[0]) == u"Couleur" ? kCouleur : DISPID_UNKNOWN;
        return *ids == kCouleur ? S_OK : DISP_E_UNKNOWNNAME;
    }
    // A call without the put flag counts as a read, which needs a result to write to. A put
    // expects its text as a BSTR in the first argument. The string read is detached into the
    // result, so the caller owns it and frees it.
    HRESULT Invoke(DISPID id, REFIID, LCID, WORD flags, DISPPARAMS* params, VARIANT* result, EXCEPINFO*,
                   UINT*) override {
        if (id != kCouleur) return DISP_E_MEMBERNOTFOUND;
        if (flags & DISPATCH_PROPERTYPUT) {
            // Refusing comes before the assignment, so couleur keeps its old value.
            if (refuse) return DISP_E_EXCEPTION;
            couleur = duvo::ole::BstrToCString(params->rgvarg[0].bstrVal);
            return S_OK;
        }
        *result = duvo::ole::ComVariant::String(couleur).Detach();
        return S_OK;
    }
};

// A page whose field shows the object's "Couleur" (kept in m_value); a
// change in it modifies the page, a click on its button is counted.
class TestPage : public COlePropertyPage {
public:
    // The same id picks both the dialog template and the caption string.
    TestPage(UINT id, const ResourceSource& resources) : COlePropertyPage(id, id, resources) {}

    CString m_value;
    int applied = 0;
    int hellos = 0;

protected:
    // On loading, DDP_Text has to fill m_value from the object before DDX_Text shows it in the
    // field. On saving, DDX_Text is what brings the field into m_value, so the put on the object
    // waits for DDP_PostProcessing at the end.
    void DoDataExchange(CDataExchange* pDX) override {
        DDP_Text(pDX, kValue, m_value, "Couleur");
        DDX_Text(pDX, kValue, m_value);
        DDP_PostProcessing(pDX);
        // Counts saving exchanges only; the load that fills the page on opening leaves it at 0.
        if (pDX->m_bSaveAndValidate) ++applied;
    }
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override {
        // The id is in the low word and the notification in the high word. The modified flag set
        // here is what enables Apply and makes OK apply the page.
        if (LOWORD(wParam) == kValue && HIWORD(wParam) == EN_CHANGE) SetModifiedFlag();
        if (LOWORD(wParam) == kHello && HIWORD(wParam) == BN_CLICKED) ++hellos;
        return COlePropertyPage::OnCommand(wParam, lParam);
    }
};

// The class of the test pages of template id, registered for the process
// while it lives; made keeps every page it made.
class PageClass final : public duvo::ole::ComObject<IClassFactory> {
public:
    // The resources are kept by reference, so they have to outlive the factory.
    PageClass(const CLSID& clsid, UINT id, const ResourceSource& resources)
        : m_clsid(clsid), m_id(id), m_resources(resources) {}

    // The page is held in made as well as by the pointer handed out, so it outlives the frame's
    // release. It is recorded before QueryInterface, so it counts as made even if the interface
    // asked for is refused.
    HRESULT CreateInstance(IUnknown*, REFIID iid, void** object) override {
        const auto page = duvo::ole::MakeCom<TestPage>(m_id, m_resources);
        made.push_back(page);
        return page->QueryInterface(iid, object);
    }
    HRESULT LockServer(BOOL) override { return S_OK; }

    const CLSID m_clsid;
    std::vector<ComPtr<TestPage>> made;

private:
    UINT m_id;
    const ResourceSource& m_resources;
};

// {0A5B3C2D-1E4F-4A6B-8C7D-9E0F1A2B3C4D} and the next ones: the test
// classes of templates 1, 2 and 9.
constexpr CLSID kColoursClass = {
    0x0A5B3C2D, 0x1E4F, 0x4A6B, {0x8C, 0x7D, 0x9E, 0x0F, 0x1A, 0x2B, 0x3C, 0x4D}};
constexpr CLSID kOtherClass = {0x0A5B3C2D, 0x1E4F, 0x4A6B, {0x8C, 0x7D, 0x9E, 0x0F, 0x1A, 0x2B, 0x3C, 0x4E}};
constexpr CLSID kMissingClass = {
    0x0A5B3C2D, 0x1E4F, 0x4A6B, {0x8C, 0x7D, 0x9E, 0x0F, 0x1A, 0x2B, 0x3C, 0x4F}};

// The registered classes of one test, the object their pages edit, and the
// frame shown over the desk's form for it.
struct Frame {
    // Registers the three classes whatever the test shows; the list given to Show decides which
    // become pages. The cookies follow the order colours, other, missing, and a later test relies
    // on the missing class being last.
    Frame() {
        for (const ComPtr<PageClass>& c : {colours, other, missing}) {
            DWORD cookie = 0;
            EXPECT_EQ(
                CoRegisterClassObject(c->m_clsid, c.get(), CLSCTX_INPROC_SERVER, REGCLS_MULTIPLEUSE, &cookie),
                S_OK);
            cookies.push_back(cookie);
        }
    }
    // Registrations belong to the process, and tests make one Frame after another with the same
    // class ids, so each has to take its own away. Results are not checked, as one test revokes
    // the last cookie itself.
    ~Frame() {
        for (DWORD cookie : cookies) CoRevokeClassObject(cookie);
    }

    // The frame gets one object, so its pages all edit the same fiche.
    HRESULT Show(std::vector<CLSID> pages) {
        IUnknown* objects[] = {fiche.get()};
        return OleCreatePropertyFrame(desk.form.GetSafeHwnd(), 0, 0, "Planning", 1, objects,
                                      static_cast<ULONG>(pages.size()), pages.data(), 0);
    }
    // With no page made, at throws instead of reading past the end of the vector.
    TestPage& First() { return *colours->made.at(0).get(); }

    // Declared first, so the window system is there before the other members and goes after them.
    Desk desk;
    // Declared before the factories that refer to it, so it is destroyed after them.
    const TestResources resources = PageResources();
    const ComPtr<PageClass> colours = duvo::ole::MakeCom<PageClass>(kColoursClass, 1, resources);
    const ComPtr<PageClass> other = duvo::ole::MakeCom<PageClass>(kOtherClass, 2, resources);
    const ComPtr<PageClass> missing = duvo::ole::MakeCom<PageClass>(kMissingClass, 9, resources);
    const ComPtr<Fiche> fiche = duvo::ole::MakeCom<Fiche>();
    std::vector<DWORD> cookies;
};

// Gives the first control of the kind, or null. The pointer leads into d, which has to stay alive.
const ControlState* OfKind(const DialogDescription& d, ControlKind kind) {
    for (const ControlState& c : d.controls)
        if (c.kind == kind) return &c;
    return nullptr;
}

}  // namespace

TEST(OleCreatePropertyFrame, ShowsThePagesAsTabsWithOkCancelAndApply) {
    Frame f;
    Answers answers([](CDialog& d) {
        WritePng(d, "property-frame.png");
        d.EndDialog(IDCANCEL);
    });
    EXPECT_EQ(f.Show({kColoursClass}), S_OK);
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
    // The page begins 4 pixels inside the strip and below the tabs, which are 14 + 6 = 20 pixels
    // high. Its label at 7 units is 12.25 pixels further, rounded to 12.
    const int pageLeft = tabs->rect.left + 4, pageTop = tabs->rect.top + 14 + 6 + 4;
    EXPECT_EQ(label->rect.TopLeft(), CPoint(pageLeft + 12, pageTop + 12)) << "(7, 7) units in the page";
    const ControlState* field = Find(d, kValue, ControlKind::Edit);
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(field->text, "blanc") << "the object's Couleur, read by the page's binding";
    // 170 units are 297.5 pixels, rounded to 298, and 40 units are 70. With 4 pixels on each side
    // and 20 for the tabs the strip is 306 x 98.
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
    // The row of buttons ends flush with the strip's right edge.
    EXPECT_EQ(Find(d, ID_APPLY_NOW, ControlKind::Button)->rect.right, tabs->rect.right);
    ASSERT_EQ(f.colours->made.size(), 1u) << "one page made by its class";
    TestPage& page = f.First();
    EXPECT_EQ(page.applied, 0);
    EXPECT_EQ(page.GetSafeHwnd(), nullptr) << "the page's window went with the frame";
    // Starts at 1, so the 0 expected below has to come from the call.
    ULONG objects = 1;
    page.GetObjectArray(&objects);
    EXPECT_EQ(objects, 0u) << "the page gave its object back";
}

TEST(OleCreatePropertyFrame, OkAppliesTheModifiedPagesCancelNone) {
    struct Row {
        const char* note;
        DialogAnswer answer;
        const char* value;
        int applied;
    };
    // An answer fills the listed fields first and then presses the button. Apply leaves the frame
    // open, so in the last row it closes because the input ends, and the value already applied
    // stays.
    const Row rows[] = {
        {"OK after a change", {IDOK, {{kValue, CString("rouge")}}}, "rouge", 1},
        {"OK without a change applies nothing", {IDOK, {}}, "blanc", 0},
        {"Cancel after a change", {IDCANCEL, {{kValue, CString("rouge")}}}, "blanc", 0},
        {"Apply after a change, then the input ends", {ID_APPLY_NOW, {{kValue, CString("vert")}}}, "vert", 1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.note);
        Frame f;
        Answers answers(Press(row.answer));
        EXPECT_EQ(f.Show({kColoursClass}), S_OK);
        EXPECT_EQ(f.fiche->couleur, row.value) << "set on the object by the page's binding";
        EXPECT_EQ(f.First().applied, row.applied);
        // Only applied pages are held to this; a cancelled page may still be modified.
        EXPECT_FALSE(f.First().IsModified() && row.applied) << "an applied page is no longer modified";
    }
    Frame f;
    std::string error;
    Answers answers([&](CDialog& d) {
        EXPECT_FALSE(Answer(d, {ID_APPLY_NOW, {}}, &error)) << "Apply is disabled before a change";
        d.EndDialog(IDCANCEL);
    });
    f.Show({kColoursClass});
    // 12321 is ID_APPLY_NOW. A disabled button is reported as if it were not there.
    EXPECT_EQ(error, "no button 12321 to press");
}

TEST(OleCreatePropertyFrame, APageTheObjectRefusesStaysOpen) {
    Frame f;
    f.fiche->refuse = true;
    // Starts true, so the test also fails if the callback does not run.
    bool ended = true;
    Answers answers([&](CDialog& d) {
        std::string error;
        EXPECT_TRUE(Answer(d, {IDOK, {{kValue, CString("rouge")}}}, &error)) << error;
        // Has to be read before EndDialog below, which ends the dialog in any case.
        ended = d.IsEnded();
        d.EndDialog(IDCANCEL);
    });
    EXPECT_EQ(f.Show({kColoursClass}), S_OK);
    EXPECT_FALSE(ended) << "OK closes nothing while a page fails to apply";
    EXPECT_EQ(f.fiche->couleur, "blanc");
    EXPECT_TRUE(f.First().IsModified()) << "the page stays modified";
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
             // The description lists the showing page's controls only, so the second page's button
             // is absent until its tab is chosen.
             const DialogDescription before = Describe(d);
             EXPECT_EQ(Find(before, kHello, ControlKind::Button), nullptr) << "the second page hides";
             const int tabs = OfKind(before, ControlKind::Tabs)->id;
             std::string error;
             // The tab is found although the answer writes it in small letters and its caption is
             // "Autres".
             EXPECT_TRUE(Answer(d, {kHello, {{tabs, CString("autres")}}}, &error)) << error;
         },
         1},
        {"Ctrl+Tab, then Tab into the page and Space",
         [](Desk& desk, CDialog& d) {
             duvo::window::InputInjector hands(desk.display, d);
             // Ctrl+Tab brings up the second page, Tab moves to its one tab stop, Space presses
             // that button and Escape closes the frame.
             hands.KeyPress(VK_TAB, duvo::window::kControl);
             hands.KeyPress(VK_TAB);
             hands.KeyPress(VK_SPACE);
             hands.KeyPress(VK_ESCAPE);
         },
         1},
        {"Right on the tabs, then Tab and Space",
         [](Desk& desk, CDialog& d) {
             duvo::window::InputInjector hands(desk.display, d);
             // The arrow needs no Tab before it, because the strip has the focus when the frame
             // opens.
             hands.KeyPress(VK_RIGHT);
             hands.KeyPress(VK_TAB);
             hands.KeyPress(VK_SPACE);
             hands.KeyPress(VK_ESCAPE);
         },
         1},
        {"Ctrl+Shift+Tab goes round back to the first page",
         [](Desk& desk, CDialog& d) {
             duvo::window::InputInjector hands(desk.display, d);
             // From the first of two pages, going back wraps round to the second, and the second
             // press returns to the first. Tab then reaches the colour field, so Space presses no
             // button and the count stays 0.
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
        Frame f;
        // The desk is passed in because the rows are built before their Frame exists.
        Answers answers([&](CDialog& d) { row.act(f.desk, d); });
        EXPECT_EQ(f.Show({kColoursClass, kOtherClass}), S_OK);
        EXPECT_EQ(f.other->made.at(0)->hellos, row.hellos);
        const ControlState* tabs = OfKind(answers.seen[0], ControlKind::Tabs);
        EXPECT_EQ(tabs->items, (std::vector<CString>{"Couleurs", "Autres"}));
        // The wider page is the first, the higher the second (150 x 50 units).
        EXPECT_EQ(tabs->rect.Size(), CSize(298 + 8, 20 + 88 + 8));
    }
}

TEST(OleCreatePropertyFrame, TheStripIsAtLeastAsWideAsTheRowOfButtons) {
    Frame f;
    Answers answers(Press({IDCANCEL, {}}));
    EXPECT_EQ(f.Show({kOtherClass}), S_OK);
    const DialogDescription& d = answers.seen.at(0);
    const CRect strip = OfKind(d, ControlKind::Tabs)->rect;
    // A button is 87.5 pixels, rounded to 88, and a gap 7, which makes 278. The page alone would
    // need 263 + 8 = 271, so here the buttons set the width.
    EXPECT_EQ(strip.Width(), 3 * 88 + 2 * 7) << "three buttons of 50 units, 4 apart";
    EXPECT_EQ(Find(d, IDOK, ControlKind::Button)->rect.left, strip.left);
}

TEST(OleCreatePropertyFrame, RefusesWhatItCannotShow) {
    Frame f;
    // Cancels a frame should one open after all, and records it in seen, which is expected to stay
    // empty.
    Answers answers(Press({IDCANCEL, {}}));
    IUnknown* objects[] = {f.fiche.get()};
    IUnknown* none[] = {nullptr};
    const CLSID page = kColoursClass;
    const HWND owner = f.desk.form.GetSafeHwnd();
    EXPECT_EQ(OleCreatePropertyFrame(owner, 0, 0, "Planning", 1, objects, 0, &page, 0), E_INVALIDARG)
        << "no page";
    EXPECT_EQ(OleCreatePropertyFrame(owner, 0, 0, "Planning", 0, objects, 1, &page, 0), E_INVALIDARG)
        << "no object";
    EXPECT_EQ(OleCreatePropertyFrame(owner, 0, 0, "Planning", 1, none, 1, &page, 0), E_INVALIDARG);
    // The last byte follows those of the three registered classes, so no factory answers to this
    // id.
    const CLSID unknown = {0x0A5B3C2D, 0x1E4F, 0x4A6B, {0x8C, 0x7D, 0x9E, 0x0F, 0x1A, 0x2B, 0x3C, 0x50}};
    // The valid class comes first in this call and the next, so a page of it may already exist
    // when the other one fails. The loop below checks that such pages hold no object.
    EXPECT_EQ(f.Show({kColoursClass, unknown}), REGDB_E_CLASSNOTREG) << "a class nobody registered";
    EXPECT_EQ(f.Show({kColoursClass, kMissingClass}), E_FAIL) << "a page without template";
    EXPECT_TRUE(answers.seen.empty()) << "no frame for pages it cannot all show";
    for (const ComPtr<TestPage>& made : f.colours->made) {
        ULONG count = 1;
        made->GetObjectArray(&count);
        EXPECT_EQ(count, 0u) << "the pages made give the object back";
    }

    constexpr DialogTemplate popup{
        .style = WS_POPUP | WS_CAPTION, .cx = 50, .cy = 20, .caption = "Seule", .items = {}};
    TestResources popups;
    popups.dialogs[1] = &popup;
    // The factory refers to popups, which therefore comes before it.
    const auto alone = duvo::ole::MakeCom<PageClass>(kMissingClass, 1, popups);
    // The last cookie is that of the missing class. Its registration has to go first, so that the
    // id leads to the new factory.
    EXPECT_EQ(CoRevokeClassObject(f.cookies.back()), S_OK);
    DWORD cookie = 0;
    ASSERT_EQ(
        CoRegisterClassObject(kMissingClass, alone.get(), CLSCTX_INPROC_SERVER, REGCLS_MULTIPLEUSE, &cookie),
        S_OK);
    EXPECT_EQ(f.Show({kMissingClass}), E_FAIL) << "a page must be a child";
    // The new factory was asked, and the refusal came after its page was made.
    EXPECT_EQ(alone->made.size(), 1u);
    // The Frame's destructor knows only its own cookies, so this one is revoked by hand.
    CoRevokeClassObject(cookie);
}

// Uses no Frame, since a Frame holds a Desk and with it a window system. The page's class is not
// registered here either, yet E_FAIL comes back and not REGDB_E_CLASSNOTREG: the window system is
// checked before the classes are looked up.
TEST(OleCreatePropertyFrame, FailsWithoutAWindowSystem) {
    const TestResources resources = PageResources();
    const auto fiche = duvo::ole::MakeCom<Fiche>();
    IUnknown* objects[] = {fiche.get()};
    const CLSID page = kColoursClass;
    EXPECT_EQ(OleCreatePropertyFrame(nullptr, 0, 0, "Planning", 1, objects, 1, &page, 0), E_FAIL);
}
