// AboutBox, called through the dispatch interface as a host calls it: the
// About box shown modally with no parent, answered from inside its loop.
#include <gtest/gtest.h>

#include <functional>

#include "CreatedControl.h"
#include "platform/dialog/CDialog.h"
#include "platform/dialog/DialogAnswerer.h"
#include "platform/gdi/Png.h"
#include "platform/gdi/Surface.h"
#include "platform/window/Form.h"
#include "platform/window/HeadlessDisplay.h"
#include "platform/window/WindowSystem.h"
#include "resources/Resources.h"
#include "support/PixelArt.h"

using namespace automation_test;
using duvo::dialog::ControlKind;
using duvo::dialog::ControlState;
using duvo::dialog::DialogDescription;

namespace {

// A container's window system, its form away from the screen's origin,
// and an answerer running a function on each dialog.
struct Container : duvo::dialog::DialogAnswerer {
    explicit Container(std::function<void(CDialog&)> answer) : answer(std::move(answer)) {}

    void OnDialog(CDialog& dialog) override {
        seen.push_back(duvo::dialog::Describe(dialog));
        dialog.GetFrame()->GetWindowRect(&frame);
        if (const duvo::gdi::Surface* s = duvo::dialog::SurfaceOf(dialog)) picture = *s;
        if (answer) answer(dialog);
    }

    duvo::window::HeadlessDisplay display;
    duvo::window::WindowSystem system{display};
    duvo::window::Form form{system, 800, 500, RGB(255, 255, 255), CPoint(100, 100)};
    std::function<void(CDialog&)> answer;
    std::vector<DialogDescription> seen;
    CRect frame;
    duvo::gdi::Surface picture;
    duvo::dialog::AnswererScope scope{*this};
};

const ControlState* OfKind(const DialogDescription& d, ControlKind kind) {
    for (const ControlState& c : d.controls)
        if (c.kind == kind) return &c;
    return nullptr;
}

void PressOk(CDialog& dialog) {
    std::string error;
    EXPECT_TRUE(duvo::dialog::Answer(dialog, {IDOK, {}}, &error)) << error;
}

}  // namespace

TEST(AboutBox, ShowsTheTitleTheVersionTheIconAndTheDefaultButtonOk) {
    Container container(&PressOk);
    CreatedControl c;
    EXPECT_EQ(c.Call(DISPID_ABOUTBOX).hr, S_OK);
    ASSERT_EQ(container.seen.size(), 1u);
    const DialogDescription& d = container.seen[0];
    EXPECT_TRUE(duvo::gdi::WritePng(container.picture, duvo::test::OutputDir() + "aboutbox.png"));
    EXPECT_EQ(d.title, "About DUVO Control");
    EXPECT_EQ(d.size, CSize(455, 105)) << "260 x 60 units of 7 x 14 pixels";
    ASSERT_EQ(d.controls.size(), 3u);

    const ControlState* icon = OfKind(d, ControlKind::Icon);
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->rect, CRect(18, 18, 50, 50)) << "at (10, 10) units, 32 x 32 pixels";
    const ControlState* text = OfKind(d, ControlKind::Static);
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->text, "DUVO Control, Version 1.0");
    EXPECT_EQ(text->rect, CRect(70, 18, 368, 32)) << "170 x 8 units at (40, 10)";
    const ControlState* ok = OfKind(d, ControlKind::Button);
    ASSERT_NE(ok, nullptr);
    EXPECT_EQ(ok->id, IDOK);
    EXPECT_EQ(ok->text, "OK");
    EXPECT_EQ(ok->rect, CRect(387, 12, 443, 37)) << "32 x 14 units at (221, 7)";
    EXPECT_TRUE(ok->isDefault);
    EXPECT_EQ(d.defaultButton, IDOK);
    EXPECT_EQ(d.focus, IDOK);

    // The icon's pixels where the control is: icon 1's navy header band, in
    // the client area inside the frame (3 pixels, and the title bar).
    const duvo::dialog::IconImage* image =
        duvo::resources::FindResourceHandle().FindIcon(IDI_DUVO)->ImageOf(32);
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->rows[5][10], '4');
    EXPECT_EQ(container.picture.GetColor(3 + 18 + 10, 22 + 18 + 5), RGB(0, 0, 128));
}

TEST(AboutBox, HasNoParentAndReturnsWhenOkClosesIt) {
    // OK, then a pause the loop would reach if OK had not ended it.
    Container container(nullptr);
    container.answer = [&](CDialog& dialog) {
        PressOk(dialog);
        container.display.Wait(5000);
    };
    CreatedControl c(&container.form);
    c.Activate();
    EXPECT_EQ(c.Call(DISPID_ABOUTBOX).hr, S_OK);
    // (34, 22) units from the screen's origin, not from the control's form
    // at (100, 100): the frame round the client area at (60, 39).
    EXPECT_EQ(container.frame, CRect(57, 17, 57 + 3 + 455 + 3, 17 + 22 + 105 + 3));
    ASSERT_EQ(container.seen.size(), 1u);
    EXPECT_EQ(container.display.Now(), 0u) << "OK ended it before the pause";
}

TEST(AboutBox, ReturnsAtOnceWhenNobodyAnswersOrNoWindowSystemRuns) {
    {
        CreatedControl c;
        EXPECT_EQ(c.Call(DISPID_ABOUTBOX).hr, S_OK) << "no window system: nothing shows";
    }
    Container container(nullptr);
    CreatedControl c;
    EXPECT_EQ(c.Call(DISPID_ABOUTBOX).hr, S_OK) << "the input over: closed as cancelled";
    EXPECT_EQ(container.seen.size(), 1u);
}
