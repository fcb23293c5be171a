/*
 * Runs Lua scripts against automation objects and checks both sides: what the script sees through
 * its own asserts and error messages, and what the C++ object holds afterwards. The fixture
 * supplies the Lua state and the objects planner and other; Run gives an empty text on success and
 * the error message otherwise. Globals and event handlers last from one Run to the next within a
 * test, and several tests build on that. Later tests cover events, errors raised in handlers,
 * reference counts, an object without type information and the observer of calls.
 */
#include <gtest/gtest.h>

#include <span>
#include <string>
#include <vector>

#include "LuaFixture.h"
#include "platform/ole/ComBstr.h"
#include "platform/ole/ComObject.h"
#include "platform/ole/ComVariant.h"
#include "platform/ole/DispatchTable.h"

using fake::FakePlanner;

namespace {

// Release returns the count that is left, so the pair reads the current count without changing it.
// The caller must hold a reference of its own, or Release could destroy the object.
template <class T>
ULONG RefCount(T* object) {
    object->AddRef();
    return object->Release();
}

using Automation = LuaFixture;

TEST_F(Automation, ReadsAndWritesPropertiesByName) {
    EXPECT_EQ(Run(R"lua(
        assert(planner.Days == 20)
        planner.Days = 31
        assert(planner.Days == 31 and math.type(planner.Days) == "integer")
        planner.days = 0
        assert(planner.Days == 1, "the change handler clamps")
        planner.Days = 7.6
        assert(planner.Days == 8)
        planner.Days = "12"
        assert(planner.DAYS == 12)
        planner.Title = "Été → ici"
        assert(planner.Title == "Été ? ici")
        planner.Locked = true
        assert(planner.Locked == true)
        planner.Mode = 2
        assert(planner.Mode == 2 and math.type(planner.Mode) == "integer")
        planner.Zoom = 1.5
        assert(planner.Zoom == 1.5)
        planner.Peer = other
        assert(rawequal(planner.Peer, other))
        assert(planner.Peer.Title == "Planning")
        planner.Peer = nil
        assert(planner.Peer == nil)
    )lua"),
              "");
    // The last value written to Days was the text "12", which arrives as a number. The title is
    // stored with one byte per accented letter, and the arrow, which has no such byte, became a
    // question mark.
    EXPECT_EQ(planner->m_nDays, 12);
    EXPECT_EQ(planner->m_strTitle, "\xC9t\xE9 ? ici");
    EXPECT_EQ(planner->m_bLocked, TRUE);
    EXPECT_FALSE(planner->m_peer);
}

TEST_F(Automation, CallsMethodsAndReturnsTheirResultsAndReferences) {
    // The task is added from C++ so that the script can find it: GetBlock(7) must give back id 7,
    // row 3 and length 4, the letters of "Pose". Those three fields fill 12 of the block's 16
    // bytes.
    planner->AddTask(7, 3, "Pose");
    EXPECT_EQ(Run(R"lua(
        planner:AddRow(1, "Équipe A", "Les peintres", 0xFF)
        planner:AddRow(2, "Four", "", 1, 2, 3, 4)
        assert(planner:Describe(7) == "Pose")
        assert(planner:Describe(99) == "")
        planner:MarkChanged(7)
        assert(planner:Flush() == true)
        assert(select("#", planner:Refresh()) == 0)
        assert(planner:Bump(41) == 42)
        local block = planner:GetBlock(7, nil)
        local id, row, length = string.unpack("<i4i4i4", block)
        assert(#block == 16 and id == 7 and row == 3 and length == 4)
        assert(planner:GetBlock(99, "abc") == "abc")
        assert(planner:Wrap(5) == "[5]" and planner:Wrap("é") == "[é]")
        assert(ole.dispid(planner, "days") == 1)
        assert(ole.dispid(planner, "Refresh") == -550)
        local add = planner.AddTask
        add(planner, 8, 0, "x")
        assert(tostring(planner):find("automation object"))
    )lua"),
              "");
    ASSERT_EQ(planner->m_rows.size(), 2u);
    EXPECT_EQ(planner->m_rows[0].label, "\xC9quipe A");
    // The first AddRow passes four arguments and leaves group at 0. The second passes seven, and
    // the last of them, 4, ends up in group.
    EXPECT_EQ(planner->m_rows[0].group, 0);
    EXPECT_EQ(planner->m_rows[1].group, 4);
    // One task came from C++ and one from the script, which fetched AddTask as a value and called
    // it with planner as first argument.
    EXPECT_EQ(planner->m_tasks.size(), 2u);
    // Looking up the id of Refresh must not call it, so only the script's one real call is
    // counted.
    EXPECT_EQ(planner->m_nRefreshes, 1);
}

TEST_F(Automation, ReportsFailedCallsWithTheMemberAndTheScriptsLine) {
    struct Row {
        const char* script;
        const char* message;
    };
    const Row rows[] = {
        {"planner:AddTask(1, 2)", "script.lua:1: AddTask: wrong number of parameters (expected 3, got 2)"},
        {"planner:AddRow(1, 'a', 'b')",
         "script.lua:1: AddRow: wrong number of parameters (expected 4, got 3)"},
        {"local a = 1\n\nplanner:AddTask(1, 'x', 'L')", "script.lua:3: AddTask: type mismatch in argument 2"},
        {"planner.Days = 'abc'", "script.lua:1: Days: type mismatch in argument 1"},
        {"planner.Days = 3e9", "script.lua:1: Days: overflow in argument 1"},
        {"planner:AddTask(1 << 40, 1, 'x')", "script.lua:1: AddTask: overflow in argument 1"},
        {"planner:Bump('x')", "script.lua:1: Bump: type mismatch in argument 1"},
        {"planner:Wrap(other)", "script.lua:1: Wrap: no text"},
        {"planner.Dayz = 1", "script.lua:1: Dayz: unknown name"},
        {"local x = planner.Foo", "script.lua:1: Foo: unknown name"},
        {"planner:Foo()", "script.lua:1: Foo: unknown name"},
        {"planner.AddTask = 1", "script.lua:1: AddTask: member not found"},
        {"planner.RowCount = 3", "script.lua:1: RowCount: RowCount cannot be written"},
        {"planner:AddTask(1, 2, {})", "script.lua:1: AddTask: cannot pass a table as argument 3"},
        {"planner.Title = print", "script.lua:1: Title: cannot assign a function"},
        {"planner.AddTask(1, 2, 'x')", "script.lua:1: AddTask: call it as object:AddTask(...)"},
        {"local x = planner[1]", "script.lua:1: automation members are named by strings, not by a number"},
        {"ole.on(planner, 'Nope', print)", "script.lua:1: Nope: unknown event"},
        {"ole.on(planner, 'Changed', 5)",
         "script.lua:1: bad argument #3 to 'on' (function expected, got number)"},
        {"ole.dispid({}, 'Days')",
         "script.lua:1: bad argument #1 to 'dispid' (automation object expected, got table)"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.script);
        EXPECT_EQ(Run(row.script), row.message);
    }
    // A refused call must leave no trace: the object still has its first values and no task,
    // although each row tried to change it or call it.
    EXPECT_EQ(planner->m_nDays, 20);
    EXPECT_EQ(planner->m_strTitle, "Planning");
    EXPECT_TRUE(planner->m_tasks.empty());
}

TEST_F(Automation, CallsEventHandlersThatCallBackIntoTheObject) {
    EXPECT_EQ(Run(R"lua(
        local log = {}
        ole.on(planner, "Changed", function(id, label)
            log[#log + 1] = id .. " " .. label
            if id == 1 then planner:DeleteTask(2) end
        end)
        ole.on(planner, "removing", function(id)
            log[#log + 1] = "removing " .. math.type(id) .. " " .. id
            planner:DeleteTask(id)
        end)
        for id, label in ipairs({"Été", "b", "c"}) do
            planner:AddTask(id, 0, label)
            planner:MarkChanged(id)
        end
        assert(planner:Flush())
        planner:RequestRemove(3)
        assert(table.concat(log, ";") == "1 Été;3 c;removing integer 3", table.concat(log, ";"))
        ole.on(planner, "Changed", nil)
        planner:MarkChanged(1)
        planner:Flush()
        assert(#log == 3)
    )lua"),
              "");
    // The handler for task 1 deletes task 2 while Flush is still running, so no event may come for
    // 2 and the log goes from 1 to 3. Task 3 then goes in the Removing handler, which leaves task
    // 1 alone.
    ASSERT_EQ(planner->m_tasks.size(), 1u);
    EXPECT_EQ(planner->m_tasks[0].id, 1);
    // Only the Changed handler was taken away. Removing still has one, so the planner keeps its
    // sink, while other never had a handler and has none.
    EXPECT_EQ(planner->m_events.SinkCount(), 1u);
    EXPECT_EQ(other->m_events.SinkCount(), 0u);
}

TEST_F(Automation, MakesAHandlerErrorTheScriptsError) {
    struct Row {
        const char* note;
        const char* script;
        const char* message;
        // Handler calls, in the global `calls`: after an error, the events
        // of the same call run no handler (the script is failing).
        const char* calls;
    };
    // In the row with pcall the first Flush calls the handler once and stops. The script then
    // marks task 1 again, and the second Flush must call the handler afresh, which makes 2. An
    // error kept from the first call would have spoilt that.
    const Row rows[] = {
        {"an error in a handler ends the script at the call that fired",
         "ole.on(planner, 'Changed', function() calls = calls + 1\n error('boom') end)\n"
         "planner:Flush()\nreached = true",
         "script.lua:2: boom", "1"},
        {"a failed call inside a handler",
         "ole.on(planner, 'Changed', function() calls = calls + 1\n planner:AddTask(1) end)\nplanner:Flush()",
         "script.lua:2: AddTask: wrong number of parameters (expected 3, got 1)", "1"},
        {"pcall in the script catches it; the next call is clean",
         "ole.on(planner, 'Changed', function() calls = calls + 1\n error('boom') end)\n"
         "local ok, err = pcall(planner.Flush, planner)\nassert(not ok and err == 'script.lua:2: boom')\n"
         "planner:MarkChanged(1)\nplanner:Flush()",
         "script.lua:2: boom", "2"},
        {"an error value that is not a text",
         "ole.on(planner, 'Changed', function() calls = calls + 1\n error({code = 5}) end)\n"
         "local ok, err = pcall(planner.Flush, planner)\nassert(not ok and err.code == 5)",
         "", "1"},
        {"a nil error value",
         "ole.on(planner, 'Changed', function() calls = calls + 1\n error(nil) end)\n"
         "local ok, err = pcall(planner.Flush, planner)\nassert(not ok and err == nil)",
         "", "1"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.note);
        // Each row starts with two changed tasks, so Flush has two events to send. A count of 1
        // then proves that the second one ran no handler after the first had failed.
        planner->m_tasks.clear();
        for (LONG id : {1, 2}) {
            planner->AddTask(id, 0, "t");
            planner->m_tasks.back().changed = true;
        }
        // The globals outlive a Run and are cleared for each row. The handler outlives it too, but
        // ole.on replaces the one set before for the same event, or the counts would grow from row
        // to row.
        ASSERT_EQ(Run("calls = 0 reached = nil"), "");
        EXPECT_EQ(Run(row.script), row.message);
        EXPECT_EQ(Global("calls"), row.calls);
        EXPECT_EQ(Global("reached"), "nil");
        // An error still held back would come out of this call, as it does for an event fired
        // outside any call.
        EXPECT_EQ(Run("planner:Refresh()"), "");  // nothing left waiting
    }
}

TEST_F(Automation, EndsEndlessEventRecursionWithAnError) {
    const std::string message = Run(R"lua(
        ole.on(planner, "Removing", function(id) planner:RequestRemove(id) end)
        planner:RequestRemove(1)
    )lua");
    // Each handler call fires the event again from inside C++, so the nesting grows until Lua's
    // own limit on C calls stops it. The line is 2 because the script text begins with a line
    // break.
    EXPECT_EQ(message, "script.lua:2: C stack overflow");
    EXPECT_EQ(Run("planner:Refresh()"), "");
}

TEST_F(Automation, RunsHandlersOfEventsFiredOutsideAnyCall) {
    ASSERT_EQ(Run("ole.on(planner, 'Removing', function(id) heard = id end)"), "");
    // The event comes from C++ while no script runs, and the handler must still have run by the
    // time Fire returns.
    planner->m_events.Fire(fake::kEventRemoving, {duvo::ole::ComVariant::Short(4)});
    EXPECT_EQ(Global("heard"), "4");

    ASSERT_EQ(Run("ole.on(planner, 'Removing', function() error('late') end)"), "");
    planner->m_events.Fire(fake::kEventRemoving, {duvo::ole::ComVariant::Short(4)});
    // There was no script to raise the error in when the event fired, so it is kept and raised by
    // the next call on the object. It is raised once: the call after that succeeds.
    EXPECT_EQ(Run("planner:Refresh()"), "script.lua:1: late");
    EXPECT_EQ(Run("planner:Refresh()"), "");
}

TEST_F(Automation, RunsHandlersOnTheCoroutineThatCalled) {
    EXPECT_EQ(Run(R"lua(
        ole.on(planner, "Removing", function(id)
            local _, main = coroutine.running()
            onMain = main
        end)
        local co = coroutine.wrap(function() planner:RequestRemove(4) return "done" end)
        assert(co() == "done")
        assert(onMain == false)
        planner:RequestRemove(4)
        assert(onMain == true)
    )lua"),
              "");
}

TEST_F(Automation, HoldsObjectsOnlyWhileLuaDoes) {
    // One reference is the test's own and one belongs to Lua. Setting the global to nil doesn't
    // release the object by itself; that takes the garbage collection in the script.
    EXPECT_EQ(RefCount(other.get()), 2u);
    ASSERT_EQ(Run("other = nil collectgarbage() collectgarbage()"), "");
    EXPECT_EQ(RefCount(other.get()), 1u);

    // A handler that drops the object it is called for.
    ASSERT_EQ(Run(R"lua(
        ole.on(planner, "Removing", function() planner = nil collectgarbage() end)
        planner:RequestRemove(1)
        collectgarbage()
    )lua"),
              "");
    // The handler removed the last Lua reference in the middle of the call that fired it.
    // Afterwards both the reference and the sink must be gone, which also shows that a handler
    // that names no object doesn't keep one alive.
    EXPECT_EQ(RefCount(planner.get()), 1u);
    EXPECT_EQ(planner->m_events.SinkCount(), 0u);
}

TEST_F(Automation, DisconnectsItsSinksWhenTheStateCloses) {
    ASSERT_EQ(Run("ole.on(planner, 'Removing', function() heard = true end)"), "");
    EXPECT_EQ(planner->m_events.SinkCount(), 1u);
    CloseState();
    EXPECT_EQ(planner->m_events.SinkCount(), 0u);
    EXPECT_EQ(RefCount(planner.get()), 1u);
    // Firing after the state has closed must reach no handler, since a sink left behind would call
    // into a Lua state that no longer exists.
    planner->m_events.Fire(fake::kEventRemoving, {duvo::ole::ComVariant::Short(1)});
}

// An object without type information: the binding tells properties from
// methods by trying a get.
class Bare final : public duvo::ole::ComObject<IDispatch> {
public:
    static const duvo::ole::DispatchTable<Bare>& Table() {
        using P = duvo::ole::ParamDesc;
        // The table is built on the first call and shared by all Bare objects, so its functions
        // get the object as an argument. Touch adds 1 to the value behind the Value property,
        // which is how the script goes from 5 to 6.
        static const auto table = duvo::ole::DispatchTable<Bare>("_DBare", IID_NULL)
                                      .Property("Value", 1, VT_I4, &Bare::m_nValue)
                                      .Method("Twice", 2, VT_I4, {P{"N", VT_I4}},
                                              [](Bare&, duvo::ole::DispatchCall& call) {
                                                  call.Result() =
                                                      duvo::ole::ComVariant::Long(2 * call.Long(0));
                                              })
                                      .Method("Touch", 3, VT_EMPTY, {},
                                              [](Bare& self, duvo::ole::DispatchCall&) { ++self.m_nValue; });
        return table;
    }
    HRESULT GetTypeInfoCount(UINT* count) override {
        *count = 0;
        return S_OK;
    }
    HRESULT GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
    HRESULT GetIDsOfNames(REFIID iid, LPOLESTR* names, UINT count, LCID, DISPID* ids) override {
        return Table().GetIDsOfNames(iid, names, count, ids);
    }
    HRESULT Invoke(DISPID id, REFIID iid, LCID, WORD flags, DISPPARAMS* params, VARIANT* result, EXCEPINFO* e,
                   UINT* argError) override {
        return Table().Invoke(*this, id, iid, flags, params, result, e, argError);
    }

    LONG m_nValue = 0;
};

TEST_F(Automation, FindsMembersOfAnObjectWithoutTypeInformation) {
    const auto bare = duvo::ole::MakeCom<Bare>();
    duvo::lua::PushObject(L, bare.get());
    lua_setglobal(L, "bare");
    EXPECT_EQ(Run(R"lua(
        bare.Value = 5
        assert(bare.Value == 5)
        assert(bare:Twice(4) == 8)
        assert(select("#", bare:Touch()) == 0)
        assert(bare.Value == 6)
    )lua"),
              "");
    // The message has no expected count, unlike the one for the planner's AddTask, because nothing
    // tells the binding how many arguments Twice takes.
    EXPECT_EQ(Run("bare:Twice()"), "script.lua:1: Twice: wrong number of parameters (got 0)");
    EXPECT_EQ(Run("ole.on(bare, 'Changed', print)"), "script.lua:1: Changed: the object has no events");
}

}  // namespace

// The host's observer sees each call and put an object took, with the member
// as the script spelt it, the object and the arguments in the script's
// order; a call the object refuses is not shown, a get never.
TEST_F(Automation, ShowsTheCallsAnObjectTookToTheHostsObserver) {
    struct Seen {
        IDispatch* object;
        std::string member;
        std::vector<std::string> args;
        int line;
    };
    std::vector<Seen> seen;
    // The observer holds a reference to the local list seen, while the Lua state belongs to the
    // fixture and outlives this function. It is therefore taken off again before the test ends.
    duvo::lua::ObserveCalls(L, [&](lua_State* caller, IDispatch* object, const std::string& member,
                                   std::span<const VARIANT> args) {
        Seen s{object, member, {}, 0};
        for (const VARIANT& arg : args) {
            duvo::ole::ComVariant text;
            // Each argument is turned into text so that numbers and strings can be compared in one
            // list: 255 becomes "255".
            EXPECT_TRUE(SUCCEEDED(VariantChangeType(&text.get(), &arg, 0, VT_BSTR)));
            s.args.push_back(duvo::ole::BstrToUtf8(text.get().bstrVal));
        }
        lua_Debug ar;
        // Level 0 is the binding's function that is running and level 1 is the script code that
        // called it, so this gives the line of the call in the script.
        if (lua_getstack(caller, 1, &ar) && lua_getinfo(caller, "l", &ar)) s.line = ar.currentline;
        seen.push_back(std::move(s));
    });
    EXPECT_EQ(Run("planner:addrow(1, 'A', 'b', 255)\n"
                  "other.Days = 12\n"
                  "local d = planner.Days\n"
                  "pcall(planner.AddRow, planner, 1)\n"
                  "planner:Refresh()\n"),
              "");
    // Of the five lines, the third only reads a property and the fourth passes too few arguments,
    // which pcall hides from the script. The first, second and fifth are left.
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[0].object, planner.get());
    EXPECT_EQ(seen[0].member, "addrow");
    EXPECT_EQ(seen[0].args, (std::vector<std::string>{"1", "A", "b", "255"}));
    EXPECT_EQ(seen[0].line, 1);
    EXPECT_EQ(seen[1].object, other.get());
    EXPECT_EQ(seen[1].member, "Days");
    EXPECT_EQ(seen[1].args, std::vector<std::string>{"12"});
    EXPECT_EQ(seen[1].line, 2);
    EXPECT_EQ(seen[2].member, "Refresh");
    EXPECT_TRUE(seen[2].args.empty());

    duvo::lua::ObserveCalls(L, nullptr);
    EXPECT_EQ(Run("planner:Refresh()\n"), "");
    EXPECT_EQ(seen.size(), 3u);
}
