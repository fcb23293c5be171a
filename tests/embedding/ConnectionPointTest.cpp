// Every event of the control heard by a container's sink advised on the
// connection point of the control's events, with the arguments a host
// reads, as the user's input and the host's calls fire them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "embedding/Container.h"
#include "platform/ole/FunctionSink.h"
#include "platform/ole/IConnectionPoint.h"
#include "platform/window/VirtualKeys.h"
#include "support/VariantText.h"

using namespace embedding_test;
using Button = duvo::window::InputInjector::Button;

TEST(ConnectionPoint, TheContainerHearsEveryEventOfTheControl) {
    Container c;
    ASSERT_EQ(c.Create(), S_OK);
    c.Fill();
    ASSERT_EQ(c.site->DoVerb(OLEIVERB_UIACTIVATE), S_OK);
    c.system.RunUntilIdle();

    const ComPtr<IConnectionPoint> point = c.EventPoint();
    ASSERT_TRUE(point);
    IID events{};
    EXPECT_EQ(point->GetConnectionInterface(&events), S_OK);
    ComPtr<IConnectionPoint> none;
    EXPECT_EQ(c.As<IConnectionPointContainer>()->FindConnectionPoint(c.clsid, none.Out()),
              CONNECT_E_NOCONNECTION);
    EXPECT_FALSE(none);
    std::vector<std::string> heard;
    const auto sink =
        duvo::ole::MakeCom<duvo::ole::FunctionSink>([&](DISPID id, std::span<const VARIANT> args) {
            std::string line = std::to_string(id) + ":";
            for (const VARIANT& a : args) line += " " + duvo::test::VariantText(a);
            heard.push_back(line);
        });
    DWORD cookie = 0;
    ASSERT_EQ(point->Advise(sink.get(), &cookie), S_OK);

    const CPoint bar = Container::Cell(3, 1);
    // A double click on bar 501: MouseDown of its first press, PlageSelec.
    c.hands.DoubleClick(bar);
    c.hands.Wait(1000);
    // A drag of the selected bar two days on: a press, the first move, the
    // move and the release.
    c.hands.Press(Button::Left, bar);
    c.hands.Move(CPoint(bar.x + 1, bar.y));
    c.hands.Move(CPoint(bar.x + 51, bar.y));
    c.hands.Release(Button::Left, CPoint(bar.x + 51, bar.y));
    c.hands.Wait(1000);
    // Delete asks for the selected bar's deletion.
    c.hands.KeyPress(VK_DELETE);
    c.system.RunUntilIdle();
    // The host's Save reports the bar the user moved.
    EXPECT_EQ(c.Call(u"Save").hr, S_OK);

    const std::vector<std::string> expected = {
        "-605: I2 1 I2 0 I4 187 I4 61",
        "3: I4 501",
        "-605: I2 1 I2 0 I4 187 I4 61",
        "1: I4 501 I4 10 BSTR \"20050224000000\" BSTR \"20050226000000\"",
        "2: I2 501",
        "4: I4 501 I4 10 BSTR \"Escalier\" BSTR \"Commande 1047\" BSTR \"20050224000000\" BSTR "
        "\"20050226000000\" I4 1073860 I4 0",
    };
    EXPECT_EQ(heard, expected);

    EXPECT_EQ(point->Unadvise(cookie), S_OK);
    c.hands.Click(Button::Left, bar);
    c.system.RunUntilIdle();
    EXPECT_EQ(heard.size(), expected.size()) << "nothing after Unadvise";
}
