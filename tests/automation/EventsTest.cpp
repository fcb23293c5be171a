// _DDUVOEvents on the control's connection point: every event the control
// fires reaches every advised sink at once, with its arguments as variants of
// the declared types, and a sink may call back into the control meanwhile.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "CreatedControl.h"
#include "platform/ole/FunctionSink.h"
#include "platform/ole/IConnectionPoint.h"
#include "support/VariantText.h"

using duvo::test::VariantText;

using namespace automation_test;

namespace {

// A host's sink advised on the control's events: records each event as
// "<dispid>: <argument>, ..." and runs an action inside the handler.
struct Listener {
    // The sink's function captures this, so a Listener must stay at its address while it is
    // advised and must not be copied or moved.
    explicit Listener(const CreatedControl& c) {
        const auto container = c.dispatch.As<IConnectionPointContainer>();
        EXPECT_EQ(container->FindConnectionPoint(IID_DDUVOEvents, point.Out()), S_OK);
        sink = duvo::ole::MakeCom<duvo::ole::FunctionSink>([this](DISPID id, std::span<const VARIANT> args) {
            std::string line = std::to_string(id) + ":";
            for (const VARIANT& v : args) line += " " + VariantText(v) + ",";
            events.push_back(line);
            // One id is stored per event, so ids stays parallel to events. It is 0 when there is
            // no first argument or when that is not VT_I4: DeletePlage's I2 -7 is recorded as 0.
            ids.push_back(args.empty() || args[0].vt != VT_I4 ? 0 : args[0].lVal);
            // The action runs after the event is recorded, so events it fires in turn through the
            // control come later in both lists.
            if (action) action(ids.back());
        });
        EXPECT_EQ(point->Advise(sink.get(), &cookie), S_OK);
    }
    // Ends the connection before the members go. Without it the connection point could still call
    // a function that refers to a destroyed Listener.
    ~Listener() { point->Unadvise(cookie); }

    ComPtr<IConnectionPoint> point;
    ComPtr<duvo::ole::FunctionSink> sink;
    DWORD cookie = 0;
    std::vector<std::string> events;
    std::vector<LONG> ids;
    // Gets the id just recorded; left empty, the Listener only records.
    std::function<void(LONG)> action;
};

// A bar as the fire helpers read it.
CPlage Plage(LONG idPlage, LONG idItem = 0, const char* debut = "", const char* fin = "") {
    CPlage plage;
    plage.IdPlage = idPlage;
    plage.IdItem = idItem;
    plage.DateDebut = debut;
    plage.DateFin = fin;
    return plage;
}

// Three bars, all changed by the user, all listed by the last bar pass.
struct ThreeChangedBars : CreatedControl {
    ThreeChangedBars() {
        // The item comes first, so that the bars added next can refer to item 10 by its id.
        Call(15, {L(10), S("Dupont"), S(""), L(0)});
        for (LONG id : {501, 502, 503}) {
            // id - 500 numbers the bars: 501 gets NumPlage 1, 503 gets 3.
            Call(20, {L(id - 500), L(id), S("Pose \xC3\xA9t\xC3\xA9"), S("tip"), L(0xFF8000), L(0x000080),
                      L(10), S("20050502"), S("20050504")});
        }
        for (int i = 0; i < 3; ++i) {
            // No window draws here, so the marks a user's change would leave and the list of drawn
            // bars are set by hand. The list holds indexes into m_tabPlages, not bar ids.
            ctrl->m_tabPlages.ElementAt(i).Modifiee = true;
            ctrl->m_tabPlagesTracees.Add(i);
        }
    }
    // The ids of the bars still held, in the order of the collection.
    std::vector<LONG> Remaining() const {
        std::vector<LONG> ids;
        for (int i = 0; i < ctrl->m_tabPlages.GetSize(); ++i) ids.push_back(ctrl->m_tabPlages[i].IdPlage);
        return ids;
    }
};

}  // namespace

TEST(DDUVOEvents, HaveOneConnectionPoint) {
    CreatedControl c;
    const auto container = c.dispatch.As<IConnectionPointContainer>();
    ASSERT_TRUE(container);
    ComPtr<IConnectionPoint> point;
    ASSERT_EQ(container->FindConnectionPoint(IID_DDUVOEvents, point.Out()), S_OK);
    IID iid = IID_NULL;
    EXPECT_EQ(point->GetConnectionInterface(&iid), S_OK);
    EXPECT_EQ(iid, IID_DDUVOEvents);
    ComPtr<IConnectionPoint> none;
    // IID_DDUVO is the interface the host calls, not one the control fires, so it has no
    // connection point and the out pointer stays null.
    EXPECT_EQ(container->FindConnectionPoint(IID_DDUVO, none.Out()), CONNECT_E_NOCONNECTION);
    EXPECT_FALSE(none);
}

TEST(DDUVOEvents, ArriveWithTheirArgumentsAsDeclared) {
    struct Row {
        const char* note;
        std::function<void(CreatedControl&)> fire;
        std::vector<std::string> expected;
    };
    // Each expected line is the dispid and then the typed arguments. DeletePlage declares sixteen
    // bits: 65536 - 7 is 65529, or 0xFFF9, which reads as -7 in an I2. Colours appear in decimal:
    // 0xFF8000 is 16744448 and 0x80 is 128.
    const Row rows[] = {
        {"the stock MouseDown",
         [](CreatedControl& c) { c.ctrl->FireMouseDown(1, 4, 120, 75); },
         {"-605: I2 1, I2 4, I4 120, I4 75,"}},
        {"MovePlage",
         [](CreatedControl& c) { c.ctrl->FireMovePlage(Plage(501, 10, "20050503000000", "20050505000000")); },
         {"1: I4 501, I4 10, BSTR \"20050503000000\", BSTR \"20050505000000\","}},
        {"DeletePlage, sixteen bits",
         [](CreatedControl& c) { c.ctrl->FireDeletePlage(Plage(65536 - 7)); },
         {"2: I2 -7,"}},
        {"PlageSelec", [](CreatedControl& c) { c.ctrl->FirePlageSelec(Plage(502)); }, {"3: I4 502,"}},
        {"Save, texts back from Windows-1252",
         [](CreatedControl& c) {
             c.Call(15, {L(10), S("Dupont"), S(""), L(0)});
             c.Call(20, {L(1), L(501), S("\xC3\x89t\xC3\xA9 \xE2\x82\xAC"), S("tip"), L(0xFF8000), L(0x80),
                         L(10), S("20050502"), S("20050504")});
             // Save reports bars that carry this mark; a bar just added by AddPlage does not have
             // it.
             c.ctrl->m_tabPlages.ElementAt(0).Modifiee = true;
             // Save is called twice but one event is expected, since the first call clears the
             // mark.
             c.Call(31);
             c.Call(31);
         },
         {"4: I4 501, I4 10, BSTR \"\xC3\x89t\xC3\xA9 \xE2\x82\xAC\", BSTR \"tip\", BSTR \"20050502\", BSTR "
          "\"20050504\", "
          "I4 16744448, I4 128,"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.note);
        CreatedControl c;
        Listener first(c);
        // Both sinks are advised on the same control before the event is fired, so each must end
        // up with the full row.
        Listener second(c);
        row.fire(c);
        EXPECT_EQ(first.events, row.expected);
        EXPECT_EQ(second.events, row.expected) << "every sink hears every event";
    }
}

TEST(DDUVOEvents, ReachOnlyTheSinksStillAdvised) {
    CreatedControl c;
    Listener stays(c);
    // Declared outside the block because the action of stays still writes to it after leaves has
    // gone.
    std::vector<std::string> order;
    {
        Listener leaves(c);
        leaves.action = [&](LONG) { order.push_back("leaves"); };
        stays.action = [&](LONG) { order.push_back("stays"); };
        c.ctrl->FirePlageSelec(Plage(1));
        EXPECT_EQ(order, (std::vector<std::string>{"stays", "leaves"})) << "in the order advised";
    }
    // Two entries came from the first event; this one adds only "stays", which makes three.
    c.ctrl->FirePlageSelec(Plage(2));
    EXPECT_EQ(stays.ids, (std::vector<LONG>{1, 2}));
    EXPECT_EQ(order.size(), 3u);
}

TEST(DDUVOEvents, ASaveHandlerMayCallBackIntoTheControl) {
    struct Row {
        const char* note;
        std::function<void(ThreeChangedBars&, LONG)> handler;
        std::vector<LONG> reported;
        std::vector<LONG> remaining;
        // The default lets a row without a further check leave this out.
        std::function<void(const CDUVOCtrl&)> check = {};
    };
    // Each handler runs while Save is still going through the bars. Deleting the reported bar must
    // not make Save skip the one that moves into its place, and emptying the list must end the
    // reports after 501. Added bars carry no mark, so 1101 to 1103 remain but are not reported. A
    // nested Save must not report a bar twice.
    const Row rows[] = {
        {"deletes the bar reported",
         [](ThreeChangedBars& c, LONG id) { EXPECT_EQ(c.Call(26, {L(id)}).hr, S_OK); },
         {501, 502, 503},
         {}},
        {"deletes the next bar before it is reported",
         [](ThreeChangedBars& c, LONG id) {
             // Bar 502 is deleted while 501 is being reported, so Save must look at the bars as
             // they are now and go on to 503.
             if (id == 501) c.Call(26, {L(502)});
         },
         {501, 503},
         {501, 503}},
        {"empties the bars", [](ThreeChangedBars& c, LONG) { c.Call(22); }, {501}, {}},
        {"adds a bar each time",
         [](ThreeChangedBars& c, LONG id) {
             c.Call(20, {L(9), L(id + 600), S("n"), S(""), L(0), L(0), L(10), S("20050505"), S("20050505")});
         },
         {501, 502, 503},
         {501, 502, 503, 1101, 1102, 1103}},
        {"changes the bar reported",
         [](ThreeChangedBars& c, LONG id) {
             // "-1" asks for a text to be kept. The label does change, and the check below finds
             // "autre" only if Save does not put back a copy taken before the event.
             c.Call(30, {L(id), S("autre"), S("-1"), L(1), L(2), S("-1"), S("-1")});
         },
         {501, 502, 503},
         {501, 502, 503},
         [](const CDUVOCtrl& c) {
             for (int i = 0; i < 3; ++i) EXPECT_EQ(c.m_tabPlages[i].LibPlage, "autre") << "not written over";
         }},
        {"calls Save again", [](ThreeChangedBars& c, LONG) { c.Call(31); }, {501, 502, 503}, {501, 502, 503}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.note);
        ThreeChangedBars c;
        // Declared after the control, so it is unadvised before the control is destroyed.
        Listener host(c);
        host.action = [&](LONG id) { row.handler(c, id); };
        const fake::Outcome save = c.Call(31);
        EXPECT_EQ(save.hr, S_OK);
        // A true VARIANT_BOOL is -1.
        EXPECT_EQ(VariantText(save.result.get()), "BOOL -1");
        EXPECT_EQ(host.ids, row.reported);
        EXPECT_EQ(c.Remaining(), row.remaining);
        if (row.check) row.check(*c.ctrl);

        // Cleared so that only events of the second Save could show. The handler is still in place
        // and would run again if one came.
        host.ids.clear();
        c.Call(31);
        EXPECT_TRUE(host.ids.empty()) << "a second Save reports nothing";
    }
}
