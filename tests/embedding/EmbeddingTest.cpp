// The control embedded by a container through its interfaces: made into
// the site, activated in place in the container's window and for its user,
// moved and resized, told its verbs, closed; and everything released, the
// module then unloaded.
#include <gtest/gtest.h>

#include "embedding/Container.h"
#include "platform/embedding/IOleInPlace.h"
#include "platform/embedding/IViewObject.h"
#include "platform/kernel/Module.h"
#include "platform/ole/ComCreation.h"
#include "platform/ole/IPersist.h"
#include "platform/ole/OleMisc.h"
#include "platform/window/CWnd.h"

using namespace embedding_test;

namespace {

// A handle without a live window gives null from FromHandle, as the test that closes the control
// expects, so the lookup is checked and such a handle yields a default rectangle instead of a
// crash.
CRect WindowRect(HWND hwnd) {
    CRect r;
    if (CWnd* w = CWnd::FromHandle(hwnd)) w->GetWindowRect(&r);
    return r;
}

// The size starts at -1 x -1, which no check here expects, so a call that fails and writes nothing
// cannot pass for a real extent. EXPECT is used because a fatal ASSERT cannot stand in a function
// that returns a value.
SIZEL Extent(const Container& c) {
    SIZEL extent{-1, -1};
    EXPECT_EQ(c.As<IOleObject>()->GetExtent(DVASPECT_CONTENT, &extent), S_OK);
    return extent;
}

}  // namespace

TEST(Embedding, TheControlIsMadeIntoTheSiteAndStartedWithoutAWindow) {
    Container c;
    ASSERT_EQ(c.Create(), S_OK);
    const auto object = c.As<IOleObject>();
    ASSERT_TRUE(object);
    DWORD status = 0;
    EXPECT_EQ(object->GetMiscStatus(DVASPECT_CONTENT, &status), S_OK);
    // The status word is compared whole, so a control that gains or drops a single flag fails
    // here.
    EXPECT_EQ(status, 0x20191u);
    EXPECT_EQ(object->GetMiscStatus(4, &status), DV_E_DVASPECT);
    ComPtr<IOleClientSite> site;
    ASSERT_EQ(object->GetClientSite(site.Out()), S_OK);
    EXPECT_TRUE(site) << "given the site before it was started";
    CLSID clsid{};
    EXPECT_EQ(object->GetUserClassID(&clsid), S_OK);
    EXPECT_EQ(clsid, c.clsid);
    EXPECT_EQ(c.As<IPersistStreamInit>()->GetClassID(&clsid), S_OK);
    EXPECT_EQ(clsid, c.clsid);
    // Extents count in the units of the site's rectangle, with no HIMETRIC conversion: the default
    // site of 600 x 400 reads back as 600 and 400.
    EXPECT_EQ(Extent(c).cx, 600) << "the site's size";
    EXPECT_EQ(Extent(c).cy, 400);
    EXPECT_EQ(c.site->GetControlWindow(), nullptr) << "no window before a verb";
    EXPECT_EQ(c.Get(u"iniNbJours").result.get().lVal, 20);
    EXPECT_EQ(c.Create(), E_UNEXPECTED) << "one control a site";
}

TEST(Embedding, ActivatesInPlaceInTheContainersWindowThenForItsUser) {
    Container c(CSize(700, 450));
    // The rectangle is 600 x 400 placed at (40, 30), which leaves a margin of the 700 x 450 form
    // uncovered for the white pixel check further down.
    c.site->MoveWindow(CRect(40, 30, 640, 430));
    ASSERT_EQ(c.Create(), S_OK);
    ASSERT_EQ(c.site->DoVerb(OLEIVERB_INPLACEACTIVATE), S_OK);
    // The handle is kept so that activation for the user can be shown to reuse this window and not
    // make a second one.
    const HWND window = c.site->GetControlWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(c.site->IsInPlaceActive());
    EXPECT_FALSE(c.site->IsUIActive());
    EXPECT_EQ(CWnd::FromHandle(window)->GetParent(), &c.form) << "a child of the container's window";
    EXPECT_EQ(WindowRect(window), CRect(40, 30, 640, 430)) << "at the site's rectangle";
    EXPECT_NE(CWnd::GetFocus(), CWnd::FromHandle(window));
    HWND parent = nullptr;
    ComPtr<IOleClientSite> site;
    c.As<IOleObject>()->GetClientSite(site.Out());
    EXPECT_EQ(site.As<IOleInPlaceSite>()->GetWindow(&parent), S_OK);
    EXPECT_EQ(parent, c.form.GetSafeHwnd());

    ASSERT_EQ(c.site->DoVerb(OLEIVERB_UIACTIVATE), S_OK);
    EXPECT_TRUE(c.site->IsUIActive());
    EXPECT_EQ(c.site->GetControlWindow(), window) << "the same window";
    EXPECT_EQ(CWnd::GetFocus(), CWnd::FromHandle(window)) << "focused for its user";

    // The window paints the chart: the header's line under 50 pixels.
    c.Fill();
    // Painting waits for the message loop, so the queue is run dry before pixels are read.
    // Positions on the form's surface are the site's origin plus the control's own coordinates:
    // (300, 50) in the control is (340, 80) on the form.
    c.system.RunUntilIdle();
    EXPECT_EQ(c.form.GetSurface().GetColor(40 + 300, 30 + 50), RGB(0, 0, 0));
    EXPECT_EQ(c.form.GetSurface().GetColor(20, 20), RGB(255, 255, 255)) << "the form outside the site";

    HWND own = nullptr;
    EXPECT_EQ(c.As<IOleInPlaceObject>()->GetWindow(&own), S_OK);
    EXPECT_EQ(own, window);
    // The two activations are undone in reverse order: this step drops the user interface state
    // and keeps the window, the next one destroys the window.
    EXPECT_EQ(c.As<IOleInPlaceObject>()->UIDeactivate(), S_OK);
    EXPECT_FALSE(c.site->IsUIActive());
    EXPECT_TRUE(c.site->IsInPlaceActive());
    EXPECT_EQ(c.As<IOleInPlaceObject>()->InPlaceDeactivate(), S_OK);
    EXPECT_FALSE(c.site->IsInPlaceActive());
    EXPECT_EQ(c.site->GetControlWindow(), nullptr) << "its window went";
    EXPECT_EQ(c.As<IOleInPlaceObject>()->GetWindow(&own), E_FAIL);
    ASSERT_EQ(c.site->DoVerb(OLEIVERB_SHOW), S_OK) << "activated again";
    EXPECT_NE(c.site->GetControlWindow(), nullptr);
}

TEST(Embedding, VerbsItDoesNotKnowAndSitesThatCannotHoldItAreRefused) {
    Container c;
    ASSERT_EQ(c.Create(), S_OK);
    // The list mixes verbs that OLE predefines with 1, a positive number that OLE leaves for an
    // object's own verbs. LONG{1} gives it the type of the others, as a braced list in a range-for
    // needs one element type.
    for (LONG verb : {OLEIVERB_OPEN, OLEIVERB_HIDE, OLEIVERB_DISCARDUNDOSTATE, LONG{1}}) {
        SCOPED_TRACE(verb);
        EXPECT_EQ(c.site->DoVerb(verb), E_NOTIMPL);
    }
    // A site on no window cannot have it in place.
    CWnd nowhere;
    // The window object behind this site was never created. Making the control there still works,
    // because that needs no window; only the activation is refused.
    COleControlSite away(nowhere, CRect(0, 0, 100, 100));
    ASSERT_EQ(away.CreateControl(c.clsid), S_OK);
    EXPECT_EQ(away.DoVerb(OLEIVERB_INPLACEACTIVATE), OLE_E_NOT_INPLACEACTIVE);
    EXPECT_FALSE(away.IsInPlaceActive());
    // Without a site, no verb activates it.
    const auto object = c.As<IOleObject>();
    // The verb then goes straight to the object with a null site argument. The form's handle is a
    // valid parent, so what is refused is the absent site and not the window.
    object->SetClientSite(nullptr);
    EXPECT_EQ(object->DoVerb(OLEIVERB_SHOW, nullptr, nullptr, 0, c.form.GetSafeHwnd(), nullptr),
              E_UNEXPECTED);
}

TEST(Embedding, TheContainerMovesAndResizesTheActiveControl) {
    Container c(CSize(800, 500));
    c.site->MoveWindow(CRect(0, 0, 600, 400));
    ASSERT_EQ(c.Create(), S_OK);
    c.Fill();
    ASSERT_EQ(c.site->DoVerb(OLEIVERB_UIACTIVATE), S_OK);
    c.system.RunUntilIdle();
    // The header's day cells are 25 pixels apart at 600: day 19 starts at
    // 575.
    EXPECT_EQ(c.form.GetSurface().GetColor(575, 45), RGB(0, 0, 0));

    // The rectangle moves and grows in one call: 800 - 100 = 700 wide and 500 - 50 = 450 high. A
    // control that only moved or only resized fails one of the checks that follow.
    EXPECT_EQ(c.site->MoveWindow(CRect(100, 50, 800, 500)), S_OK);
    c.system.RunUntilIdle();
    EXPECT_EQ(WindowRect(c.site->GetControlWindow()), CRect(100, 50, 800, 500));
    EXPECT_EQ(Extent(c).cx, 700);
    EXPECT_EQ(Extent(c).cy, 450);
    SIZEL drawn{};
    // The drawing interface reports the size by a second path, which must agree with IOleObject.
    // The index -1 asks for the whole object.
    EXPECT_EQ(c.As<IViewObject2>()->GetExtent(DVASPECT_CONTENT, -1, &drawn), S_OK);
    EXPECT_EQ(drawn.cx, 700);
    EXPECT_EQ(drawn.cy, 450);
    // Repainted at its new size: 20 columns of 30 in 600 after the item
    // column, day 19 from 100 + 570 in the control.
    EXPECT_EQ(c.form.GetSurface().GetColor(100 + 670, 50 + 45), RGB(0, 0, 0));
    // The point (50, 50) lay inside the old rectangle, which began at (0, 0), and lies left of the
    // new one, which begins at x = 100.
    EXPECT_EQ(c.form.GetSurface().GetColor(50, 50), RGB(255, 255, 255)) << "uncovered, erased by the form";

    // Each refused call has one thing wrong: first the aspect with a usable size, then a negative
    // width with the right aspect. That way each error code has a single cause.
    SIZEL wrong{5, 5};
    EXPECT_EQ(c.As<IOleObject>()->SetExtent(2, &wrong), DV_E_DVASPECT);
    SIZEL negative{-1, 5};
    EXPECT_EQ(c.As<IOleObject>()->SetExtent(DVASPECT_CONTENT, &negative), E_INVALIDARG);
    EXPECT_EQ(Extent(c).cx, 700) << "refused extents change nothing";
}

TEST(Embedding, ClosedAndReleasedTheModuleMayUnloadAndDoes) {
    {
        Container c;
        ASSERT_EQ(c.Create(), S_OK);
        c.Fill();
        ASSERT_EQ(c.site->DoVerb(OLEIVERB_UIACTIVATE), S_OK);
        c.system.RunUntilIdle();
        const HWND window = c.site->GetControlWindow();
        // This extra reference outlives the site's own, so the closed object can still be
        // questioned after Close.
        ComPtr<IOleObject> object = c.As<IOleObject>();
        c.site->Close();
        EXPECT_EQ(CWnd::FromHandle(window), nullptr) << "its window went";
        EXPECT_FALSE(c.site->IsInPlaceActive());
        EXPECT_EQ(c.site->GetControlUnknown(), nullptr);
        ComPtr<IOleClientSite> site;
        EXPECT_EQ(object->GetClientSite(site.Out()), S_OK);
        EXPECT_FALSE(site) << "the site taken back";
        EXPECT_EQ(object->Close(OLECLOSE_NOSAVE), S_OK) << "closing twice does nothing more";
        // 7 is no OLECLOSE value, and the argument is checked even though the object is closed
        // already.
        EXPECT_EQ(object->Close(7), E_INVALIDARG);

        CoFreeUnusedLibraries();
        EXPECT_NE(GetModuleHandle(kModule.c_str()), nullptr) << "the container still holds the control";
        // The function pointer is good only while the module stays loaded, so its last call comes
        // before the CoFreeUnusedLibraries after this block.
        const auto canUnload = reinterpret_cast<HRESULT (*)()>(
            GetProcAddress(GetModuleHandle(kModule.c_str()), "DllCanUnloadNow"));
        ASSERT_NE(canUnload, nullptr);
        EXPECT_EQ(canUnload(), S_FALSE);
        // The test's pointer and the container's are the references left after Close, and both
        // must go before the module agrees. S_OK only permits unloading; the library call after
        // the block carries it out.
        object = nullptr;
        c.control = nullptr;
        EXPECT_EQ(canUnload(), S_OK) << "no object and no lock left";
    }
    CoFreeUnusedLibraries();
    EXPECT_EQ(GetModuleHandle(kModule.c_str()), nullptr) << "unloaded";
}

TEST(Embedding, ClosingAChangedControlAsksTheSiteToSaveIt) {
    Container c;
    ASSERT_EQ(c.Create(), S_OK);
    ASSERT_EQ(c.site->DoVerb(OLEIVERB_INPLACEACTIVATE), S_OK);
    // Setting a property makes the control dirty even though a saved set holds just the version
    // and the extent, so the value 7 itself is not among the saved bytes.
    EXPECT_EQ(c.Put(u"iniNbJours", L(7)).hr, S_OK) << "marks it modified";
    c.site->Close(OLECLOSE_SAVEIFDIRTY);
    ASSERT_NE(c.site->GetSavedState(), nullptr) << "saved through the site";

    // The counterpart: a control that was only created is clean, so the same close option must
    // leave the site without a saved state.
    Container unchanged;
    ASSERT_EQ(unchanged.Create(), S_OK);
    unchanged.site->Close(OLECLOSE_SAVEIFDIRTY);
    EXPECT_EQ(unchanged.site->GetSavedState(), nullptr) << "nothing to save";
}
