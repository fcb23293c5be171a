// The container's ambient properties as the control follows them: while the
// container says its user interface is dead, the control ignores its user
// (no press reaches it, no event is fired), and comes back to life when it
// says otherwise; the name the container knows it by titles its property
// frame.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dialog/DialogDesk.h"
#include "embedding/Container.h"
#include "platform/embedding/IOleControl.h"
#include "platform/ole/FunctionSink.h"
#include "platform/window/VirtualKeys.h"

using namespace embedding_test;

namespace {

// Counts the events the control fires through its connection point.
struct Listener {
    explicit Listener(const Container& c) : point(c.EventPoint()) {
        EXPECT_EQ(point->Advise(sink.get(), &cookie), S_OK);
    }
    ~Listener() { point->Unadvise(cookie); }

    int heard = 0;
    const ComPtr<duvo::ole::FunctionSink> sink =
        duvo::ole::MakeCom<duvo::ole::FunctionSink>([this](DISPID, std::span<const VARIANT>) { ++heard; });
    const ComPtr<IConnectionPoint> point;
    DWORD cookie = 0;
};

}  // namespace

TEST(Ambient, ADeadUserInterfaceIgnoresItsUserUntilItLivesAgain) {
    Container c;
    ASSERT_EQ(c.Create(), S_OK);
    c.Fill();
    ASSERT_EQ(c.site->DoVerb(OLEIVERB_UIACTIVATE), S_OK);
    c.system.RunUntilIdle();
    Listener listener(c);

    c.site->SetAmbientProperty(DISPID_AMBIENT_UIDEAD, ComVariant::Bool(true));
    c.hands.Click(duvo::window::InputInjector::Button::Left, Container::Cell(3, 1));
    c.hands.Wait(1000);
    c.hands.KeyPress(VK_DELETE);
    c.system.RunUntilIdle();
    EXPECT_EQ(listener.heard, 0) << "no MouseDown, no selection, no DeletePlage";

    c.site->SetAmbientProperty(DISPID_AMBIENT_UIDEAD, ComVariant::Bool(false));
    c.hands.Click(duvo::window::InputInjector::Button::Left, Container::Cell(3, 1));
    c.hands.Wait(1000);
    c.hands.KeyPress(VK_DELETE);
    c.system.RunUntilIdle();
    EXPECT_EQ(listener.heard, 2) << "MouseDown, then DeletePlage for the bar the click selected";
}

TEST(Ambient, TheControlReadsItFromTheSiteWhenGivenIt) {
    // Dead before the control is made: it is so from its first message.
    Container c;
    c.site->SetAmbientProperty(DISPID_AMBIENT_UIDEAD, ComVariant::Bool(true));
    ASSERT_EQ(c.Create(), S_OK);
    ASSERT_EQ(c.site->DoVerb(OLEIVERB_UIACTIVATE), S_OK);
    Listener listener(c);
    c.hands.Click(duvo::window::InputInjector::Button::Left, CPoint(300, 200));
    c.system.RunUntilIdle();
    EXPECT_EQ(listener.heard, 0);
    // A change of another property, or of one the container does not name,
    // leaves it as the site says.
    c.site->SetAmbientProperty(DISPID_AMBIENT_BACKCOLOR, L(0x808080));
    EXPECT_EQ(c.As<IOleControl>()->OnAmbientPropertyChange(DISPID_UNKNOWN), S_OK);
    c.hands.Click(duvo::window::InputInjector::Button::Left, CPoint(300, 200));
    c.system.RunUntilIdle();
    EXPECT_EQ(listener.heard, 0);
}

TEST(Ambient, TheDisplayNameTitlesThePropertyFrame) {
    struct Row {
        const char* note;
        const char* name;
        const char* title;
    };
    const Row rows[] = {
        {"the container's name for it", "Planning de l'atelier", "Planning de l'atelier Properties"},
        {"none: its user type name", nullptr, "DUVO Control Properties"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.note);
        Container c;
        if (row.name) c.site->SetAmbientProperty(DISPID_AMBIENT_DISPLAYNAME, S(row.name));
        ASSERT_EQ(c.Create(), S_OK);
        duvo::dialog::test::Answers answers([](CDialog& d) { d.EndDialog(IDCANCEL); });
        EXPECT_EQ(c.site->DoVerb(OLEIVERB_PROPERTIES), S_OK);
        ASSERT_EQ(answers.seen.size(), 1u);
        EXPECT_EQ(answers.seen[0].title, row.title);
    }
}
