/*
 * Checks the base control without a derived class: modified flag, repaint requests, interface ids,
 * event delivery and the persisted size. Events are observed through recording sinks that append
 * to one common log, so the order of its entries is the order of delivery. Repaint requests gather
 * in the control until TakePendingInvalidation hands them over and clears them.
 */
#include "platform/control/COleControl.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace {

// The arguments are held by value, so a test can inspect them after FireEvent has returned.
struct Delivery {
    std::string sink;
    DISPID id;
    std::vector<EventArg> args;
};

class RecordingSink : public IEventSink {
public:
    RecordingSink(std::string name, std::vector<Delivery>& log) : m_name(std::move(name)), m_log(log) {}
    void OnEvent(DISPID id, const std::vector<EventArg>& args) override {
        m_log.push_back({m_name, id, args});
        // The delivery is logged before the hook runs, so a hook that disconnects sinks cannot
        // lose the entry. Calling an empty std::function would throw, hence the test.
        if (onEvent) onEvent();
    }
    std::function<void()> onEvent;

private:
    std::string m_name;
    // Held by reference, so the log must outlive the sink; the tests declare it first.
    std::vector<Delivery>& m_log;
};

}  // namespace

TEST(COleControl, ModifiedFlagIsWhatWasLastSet) {
    COleControl control;
    EXPECT_FALSE(control.IsModified());
    control.SetModifiedFlag();
    EXPECT_TRUE(control.IsModified());
    control.SetModifiedFlag(FALSE);
    EXPECT_FALSE(control.IsModified());
}

TEST(COleControl, InvalidationRequestsAddUpUntilTaken) {
    const CRect a(10, 10, 20, 20);
    const CRect b(15, 5, 30, 18);
    const CRect empty(5, 5, 5, 9);
    struct Row {
        const char* note;
        std::vector<std::pair<const CRect*, BOOL>> requests;
        bool pending;
        BOOL whole;
        CRect rect;
        BOOL erase;
    };
    // A null rectangle stands for the whole control. The union of a and b takes the smaller left
    // and top and the larger right and bottom: 10, 5, 30, 20. The empty rectangle has no width,
    // and its erase flag is dropped along with it.
    const Row rows[] = {
        {"nothing asked", {}, false, FALSE, {}, FALSE},
        {"whole control with erase", {{nullptr, TRUE}}, true, TRUE, {}, TRUE},
        {"one rectangle without erase", {{&a, FALSE}}, true, FALSE, a, FALSE},
        {"two rectangles: their bounding rectangle",
         {{&a, FALSE}, {&b, FALSE}},
         true,
         FALSE,
         {10, 5, 30, 20},
         FALSE},
        {"a rectangle then the whole control", {{&a, FALSE}, {nullptr, FALSE}}, true, TRUE, a, FALSE},
        {"the whole control then a rectangle", {{nullptr, FALSE}, {&b, FALSE}}, true, TRUE, {}, FALSE},
        {"erase of any request counts", {{&a, TRUE}, {&b, FALSE}}, true, FALSE, {10, 5, 30, 20}, TRUE},
        {"an empty rectangle asks for nothing", {{&empty, TRUE}}, false, FALSE, {}, FALSE},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.note);
        COleControl control;
        for (const auto& [rect, erase] : row.requests) control.InvalidateControl(rect, erase);
        std::optional<COleControl::Invalidation> taken = control.TakePendingInvalidation();
        ASSERT_EQ(taken.has_value(), row.pending);
        EXPECT_FALSE(control.GetPendingInvalidation());
        if (!taken) continue;
        EXPECT_EQ(taken->wholeControl, row.whole);
        // Once the whole control is to be repainted the rectangle no longer matters, so the rect
        // given in those rows is not compared.
        if (!row.whole) {
            EXPECT_EQ(taken->rect, row.rect);
        }
        EXPECT_EQ(taken->erase, row.erase);
    }
}

TEST(COleControl, InitializeIIDsKeepsTheInterfaceIds) {
    // Each number differs, so swapped ids or a partly copied one would show.
    const IID dispatch = {1, 2, 3, {4, 5, 6, 7, 8, 9, 10, 11}};
    const IID events = {12, 13, 14, {15, 16, 17, 18, 19, 20, 21, 22}};
    COleControl control;
    control.InitializeIIDs(&dispatch, &events);
    EXPECT_EQ(control.GetDispatchIID(), dispatch);
    EXPECT_EQ(control.GetEventsIID(), events);
    EXPECT_FALSE(control.GetDispatchIID() == events);
    // Null pointers clear the ids to GUID_NULL and do not keep the earlier ones.
    control.InitializeIIDs(nullptr, nullptr);
    EXPECT_EQ(control.GetEventsIID(), GUID_NULL);
}

TEST(COleControl, FireEventDeliversToEverySinkBeforeReturning) {
    std::vector<Delivery> log;
    RecordingSink first("first", log), second("second", log);
    COleControl control;
    control.ConnectEventSink(&first);
    control.ConnectEventSink(&second);
    // Connecting a sink a second time has no effect: the log below gets two entries, not three,
    // and one disconnect is enough to remove it.
    control.ConnectEventSink(&first);

    control.FireEvent(1, {LONG(7), LONG(3), CString("20050221000000"), SHORT(2)});

    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log[0].sink, "first");
    EXPECT_EQ(log[1].sink, "second");
    EXPECT_EQ(log[1].id, 1);
    ASSERT_EQ(log[1].args.size(), 4u);
    // std::get throws if the variant holds another type, so these lines check the argument's type
    // as well as its value.
    EXPECT_EQ(std::get<LONG>(log[1].args[0]), 7);
    EXPECT_EQ(std::get<CString>(log[1].args[2]), "20050221000000");
    EXPECT_EQ(std::get<SHORT>(log[1].args[3]), 2);

    control.DisconnectEventSink(&first);
    control.FireEvent(3, {});
    ASSERT_EQ(log.size(), 3u);
    EXPECT_EQ(log[2].sink, "second");
}

TEST(COleControl, ASinkDisconnectedByAnEarlierHandlerIsSkipped) {
    std::vector<Delivery> log;
    RecordingSink first("first", log), second("second", log);
    COleControl control;
    control.ConnectEventSink(&first);
    control.ConnectEventSink(&second);
    // The second sink is removed while FireEvent is still delivering. The control must therefore
    // check before each call that a sink is still connected; walking a copied list without that
    // check would call a sink that may no longer exist.
    first.onEvent = [&] { control.DisconnectEventSink(&second); };

    control.FireEvent(2, {SHORT(5)});

    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0].sink, "first");
}

TEST(COleControl, TheExtentIsPersistedAndAResetKeepsIt) {
    COleControl saved;
    saved.SetControlSize(640, 480);
    const std::vector<BYTE> bytes = saved.SavePropertySet();

    COleControl loaded;
    // Set beforehand so that the check below proves that a successful load clears the flag.
    loaded.SetModifiedFlag(TRUE);
    ASSERT_TRUE(loaded.LoadPropertySet(bytes));
    int cx = 0, cy = 0;
    loaded.GetControlSize(&cx, &cy);
    EXPECT_EQ(cx, 640);
    EXPECT_EQ(cy, 480);
    EXPECT_FALSE(loaded.IsModified());

    // A reset leaves the size alone, so the values loaded above must still be there.
    loaded.OnResetState();
    loaded.GetControlSize(&cx, &cy);
    EXPECT_EQ(cx, 640);
    EXPECT_EQ(cy, 480);
}

TEST(COleControl, BytesThatAreNoPropertySetChangeNothing) {
    COleControl control;
    control.SetControlSize(30, 40);
    control.SetModifiedFlag(TRUE);
    const std::vector<BYTE> junk = {'n', 'o', 'p', 'e'};
    EXPECT_FALSE(control.LoadPropertySet(junk));
    int cx = 0, cy = 0;
    control.GetControlSize(&cx, &cy);
    EXPECT_EQ(cx, 30);
    EXPECT_EQ(cy, 40);
    // A refused load leaves the flag as it was, whereas a successful one clears it.
    EXPECT_TRUE(control.IsModified());
}
