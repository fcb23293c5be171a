/*
 * Connects sinks to the fake planner's events and compares what they heard. Point finds the
 * connection point, Advise connects a sink there, and an event is then sent either by Fire
 * directly or by a dispatch call that makes the planner fire. Each sink made by Sink adds a line
 * to log, so one comparison covers the receivers, their order and the arguments. Several sinks act
 * on the planner while it is still firing: they disconnect sinks, connect one, change the tasks or
 * drop the planner. The fixture is built anew for each test, so log and connections start empty.
 */
#include "platform/ole/ConnectionPoint.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "FakePlanner.h"
#include "Invoke.h"
#include "TestObjects.h"
#include "platform/ole/FunctionSink.h"
#include "platform/ole/ModuleLock.h"
#include "support/VariantText.h"

using duvo::test::VariantText;

using duvo::ole::ComPtr;
using duvo::ole::ComVariant;
using duvo::ole::FunctionSink;
using fake::FakePlanner;

namespace {

class ConnectionPointFixture : public ::testing::Test {
public:
    // Looks the point up at each call. In a statement such as Point()->Advise(...) the reference
    // is released when the statement ends, so it does not disturb later counts.
    ComPtr<IConnectionPoint> Point() {
        ComPtr<IConnectionPoint> point;
        EXPECT_EQ(planner->FindConnectionPoint(fake::IID_DPlannerEvents, point.Out()), S_OK);
        return point;
    }

    // A sink that logs "<name> <event id> <arguments>" and then runs then().
    ComPtr<FunctionSink> Sink(std::string name, std::function<void()> then = {}) {
        // name and then are copied into the sink, but the log is reached through this, so the sink
        // must not be called once the fixture is gone. The line is logged before then() runs and
        // so precedes anything that then() causes.
        return duvo::ole::MakeCom<FunctionSink>([this, name, then](DISPID id, std::span<const VARIANT> args) {
            std::string line = name + " " + std::to_string(id);
            for (const VARIANT& a : args) line += " " + VariantText(a);
            log.push_back(line);
            if (then) then();
        });
    }

    // Returns 0 when the connection fails, a value that no accepted connection is expected to
    // have.
    DWORD Advise(IUnknown* sink) {
        DWORD cookie = 0;
        EXPECT_EQ(Point()->Advise(sink, &cookie), S_OK);
        return cookie;
    }

    ComPtr<FakePlanner> planner = duvo::ole::MakeCom<FakePlanner>();
    std::vector<std::string> log;
};

using ConnectionPoint = ConnectionPointFixture;

TEST_F(ConnectionPoint, IsFoundByItsEventInterfaceOnly) {
    ComPtr<IConnectionPoint> point;
    EXPECT_EQ(planner->FindConnectionPoint(fake::IID_DPlanner, point.Out()), CONNECT_E_NOCONNECTION);
    EXPECT_FALSE(point);
    IID iid{};
    EXPECT_EQ(Point()->GetConnectionInterface(&iid), S_OK);
    EXPECT_EQ(iid, fake::IID_DPlannerEvents);
    // The point's references are the planner's.
    const ULONG before = fake::RefCount(planner.get());
    const ComPtr<IConnectionPoint> held = Point();
    EXPECT_EQ(fake::RefCount(planner.get()), before + 1);
}

// Follows the cookies through a removal: ca is non-zero and cb is greater. After ca is given up,
// connecting a again must give a cookie above cb, so an old cookie cannot disconnect a newer sink.
TEST_F(ConnectionPoint, ConnectsSinksWithCookiesThatAreNeverReused) {
    const auto a = Sink("a");
    const auto b = Sink("b");
    const DWORD ca = Advise(a.get());
    const DWORD cb = Advise(b.get());
    EXPECT_NE(ca, 0u);
    EXPECT_GT(cb, ca);
    EXPECT_EQ(planner->m_events.SinkCount(), 2u);
    EXPECT_EQ(Point()->Unadvise(ca), S_OK);
    EXPECT_EQ(Point()->Unadvise(ca), CONNECT_E_NOCONNECTION);
    EXPECT_EQ(Point()->Unadvise(12345), CONNECT_E_NOCONNECTION);
    EXPECT_GT(Advise(a.get()), cb);

    DWORD cookie = 7;
    const auto opaque = duvo::ole::MakeCom<fake::Opaque>();
    EXPECT_EQ(Point()->Advise(opaque.get(), &cookie), CONNECT_E_CANNOTCONNECT);
    EXPECT_EQ(cookie, 0u);
    EXPECT_EQ(Point()->Advise(nullptr, &cookie), E_POINTER);
    // The two are b and the sink a connected again; the refused attempts added none.
    EXPECT_EQ(planner->m_events.SinkCount(), 2u);
}

TEST_F(ConnectionPoint, FiresToEverySinkInOrderWithTheArgumentsInCallOrder) {
    const auto a = Sink("a");
    const auto b = Sink("b");
    Advise(a.get());
    Advise(b.get());
    // The event has one 8-bit string, in which byte 0xEA is the letter ê; the log shows it as
    // U+00EA, so the text was converted. DISPPARAMS stores arguments last first, yet the sinks
    // must see 7 before the string.
    planner->m_events.Fire(fake::kEventChanged,
                           {ComVariant::Long(7), ComVariant::String(CString("F\xEAte"))});
    const std::vector<std::string> expected = {"a 1 I4 7 BSTR \"F\u00EAte\"", "b 1 I4 7 BSTR \"F\u00EAte\""};
    EXPECT_EQ(log, expected);
}

// What a sink does while the planner fires, and what the firing then does.
TEST_F(ConnectionPoint, SurvivesSinksThatChangeTheConnectionsWhileItFires) {
    struct Row {
        const char* note;
        // Given the cookies of sinks a, b, c, what sink b does when it hears
        // the event; the log of two firings.
        std::function<void(ConnectionPointFixture&, DWORD a, DWORD b, DWORD c)> action;
        std::vector<std::string> log;
    };
    const Row rows[] = {
        {"b unadvises itself",
         [](ConnectionPointFixture& f, DWORD, DWORD b, DWORD) { f.Point()->Unadvise(b); },
         {"a 2 I2 5", "b 2 I2 5", "c 2 I2 5", "a 2 I2 5", "c 2 I2 5"}},
        {"b unadvises c, who has not heard yet",
         [](ConnectionPointFixture& f, DWORD, DWORD, DWORD c) { f.Point()->Unadvise(c); },
         {"a 2 I2 5", "b 2 I2 5", "a 2 I2 5", "b 2 I2 5"}},
        {"b unadvises a, who has heard",
         [](ConnectionPointFixture& f, DWORD a, DWORD, DWORD) { f.Point()->Unadvise(a); },
         {"a 2 I2 5", "b 2 I2 5", "c 2 I2 5", "b 2 I2 5", "c 2 I2 5"}},
    };
    // Two firings per row: the first shows whether the change made by b already counts for the
    // firing under way, the second which sinks are left. When b disconnects c, for example, c is
    // missing from both.
    for (const Row& row : rows) {
        SCOPED_TRACE(row.note);
        log.clear();
        // The sinks are made before their cookies exist. Sink b refers to these variables and
        // reads them when the event arrives, after all three have been filled.
        DWORD ca = 0, cb = 0, cc = 0;
        // Limits the action to the first firing, so that the second only observes.
        bool acted = false;
        const auto a = Sink("a");
        const auto b = Sink("b", [&] {
            if (!acted) row.action(*this, ca, cb, cc);
            acted = true;
        });
        const auto c = Sink("c");
        ca = Advise(a.get());
        cb = Advise(b.get());
        cc = Advise(c.get());
        // RequestRemove fires Removing(short) through the dispatch interface.
        EXPECT_EQ(fake::Invoke(planner.get(), 19, DISPATCH_METHOD, {ComVariant::Long(5)}).hr, S_OK);
        // The argument is passed as a long but the event carries a short, which is why the log
        // shows "I2 5" and not "I4 5".
        EXPECT_EQ(fake::Invoke(planner.get(), 19, DISPATCH_METHOD, {ComVariant::Long(5)}).hr, S_OK);
        EXPECT_EQ(log, row.log);
        // Disconnects whatever the row left connected; for a cookie already given up the result is
        // ignored. Sink b refers to variables of this pass of the loop, so it must not hear an
        // event in the next row.
        for (DWORD cookie : {ca, cb, cc}) Point()->Unadvise(cookie);
    }
}

TEST_F(ConnectionPoint, CallsASinkAdvisedDuringAFiringFromTheNextOne) {
    const auto late = Sink("late");
    bool advised = false;
    // late is connected while event 3 is being sent, so it misses that one and hears event 4. The
    // flag keeps a from connecting it a second time at event 4, which would log "late" twice from
    // then on.
    const auto a = Sink("a", [&] {
        if (!advised) Advise(late.get());
        advised = true;
    });
    Advise(a.get());
    planner->m_events.Fire(3, {});
    planner->m_events.Fire(4, {});
    const std::vector<std::string> expected = {"a 3", "a 4", "late 4"};
    EXPECT_EQ(log, expected);
}

TEST_F(ConnectionPoint, LetsASinkCallBackIntoTheObject) {
    // Flush reports tasks 1, 2 and 3; the sink deletes task 2 when it hears
    // about task 1 and adds task 9 (changed) when it hears about task 3.
    for (LONG id : {1, 2, 3}) planner->AddTask(id, 0, "t");
    // Marks the tasks as changed, so that Flush has all three to report.
    for (FakePlanner::Task& t : planner->m_tasks) t.changed = true;
    IDispatch* object = planner.get();
    // Task 2 is deleted while task 1 is being reported, so it must not be reported any more. Task
    // 9 is added and marked during the report of task 3, and the same Flush still has to reach it,
    // which gives 1, 3, 9.
    const auto sink = duvo::ole::MakeCom<FunctionSink>([&](DISPID, std::span<const VARIANT> args) {
        log.push_back(VariantText(args[0]));
        if (args[0].lVal == 1) fake::Invoke(object, 12, DISPATCH_METHOD, {ComVariant::Long(2)});
        if (args[0].lVal == 3) {
            fake::Invoke(object, 11, DISPATCH_METHOD,
                         {ComVariant::Long(9), ComVariant::Long(0), ComVariant::Utf8("new")});
            fake::Invoke(object, 14, DISPATCH_METHOD, {ComVariant::Long(9)});
        }
    });
    Advise(sink.get());
    const fake::Outcome o = fake::Invoke(object, 13, DISPATCH_METHOD);
    EXPECT_EQ(o.hr, S_OK);
    const std::vector<std::string> expected = {"I4 1", "I4 3", "I4 9"};
    EXPECT_EQ(log, expected);
    // Three tasks were added, one was deleted and one was added during the firing: 1, 3 and 9 are
    // left. Flush has cleared the mark of each, the late one included.
    ASSERT_EQ(planner->m_tasks.size(), 3u);
    for (const FakePlanner::Task& t : planner->m_tasks) EXPECT_FALSE(t.changed) << t.id;
}

TEST_F(ConnectionPoint, KeepsTheObjectAliveWhenASinkDropsItDuringTheFiring) {
    // Gives up the fixture's reference to the planner in the middle of the firing, so the firing
    // has to keep the planner alive until it is done.
    const auto sink = Sink("a", [this] { planner = nullptr; });
    Advise(sink.get());
    // The member becomes null during the call, so the raw pointer is taken first. It must not be
    // used after Fire returns, because the planner is gone by then.
    FakePlanner* raw = planner.get();
    raw->m_events.Fire(fake::kEventRemoving, {ComVariant::Short(1)});
    EXPECT_FALSE(planner);
    EXPECT_EQ(log.size(), 1u);
    // The connection held a second reference on the sink; a count of 1 shows that it was released
    // and that the test's own pointer is left.
    EXPECT_EQ(fake::RefCount(sink.get()), 1u);  // the planner went with its connections
}

// A sink that frees the arguments it is given, as a careless sink might.
class Spoiler final : public duvo::ole::ComObject<IDispatch> {
public:
    // Events arrive through Invoke, so the other three methods of IDispatch can stay
    // unimplemented.
    HRESULT GetTypeInfoCount(UINT*) override { return E_NOTIMPL; }
    HRESULT GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
    HRESULT GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override { return E_NOTIMPL; }
    HRESULT Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS* params, VARIANT*, EXCEPINFO*, UINT*) override {
        // VariantClear frees a string and leaves the variant empty. If the sinks shared one set of
        // arguments, the next sink would find nothing in it.
        for (UINT k = 0; k < params->cArgs; ++k) VariantClear(&params->rgvarg[k]);
        // The failure result adds a second check: a sink that fails must not keep the event from
        // those after it.
        return E_FAIL;
    }
};

TEST_F(ConnectionPoint, GivesEachSinkItsOwnArguments) {
    const auto spoiler = duvo::ole::MakeCom<Spoiler>();
    // Connected first, so it spoils its arguments before b is called; in the other order the test
    // would prove nothing.
    Advise(spoiler.get());
    const auto b = Sink("b");
    Advise(b.get());
    planner->m_events.Fire(fake::kEventChanged, {ComVariant::Long(3), ComVariant::Utf8("kept")});
    const std::vector<std::string> expected = {"b 1 I4 3 BSTR \"kept\""};
    EXPECT_EQ(log, expected);
}

}  // namespace
