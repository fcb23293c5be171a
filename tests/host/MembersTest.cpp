// Members by name with typed helpers, the errors of calls, and what a Host
// and a Control refuse to be made with.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <thread>

#include "host/HostedChart.h"

using namespace host_test;
using duvo::host::Error;

namespace {

// The message of the Error f throws; empty when it throws none.
template <class F>
std::string Thrown(F&& f) {
    try {
        f();
    } catch (const Error& error) {
        return error.what();
    }
    return {};
}

}  // namespace

TEST(Members, PropertiesAndMethodsByNameWithTypedValues) {
    HostedChart c;
    c.chart.Put("iniNbJours", 21);
    EXPECT_EQ(c.chart.Get<int>("ININBJOURS"), 21) << "names ignore case";
    c.chart.Put("iniPremierJour", "20050502");
    EXPECT_EQ(c.chart.Get<std::string>("iniPremierJour"), "20050502");
    c.chart.Put("iniPremierJour", std::string_view("20050509"));
    EXPECT_EQ(c.chart.Get<std::string>("iniPremierJour"), "20050509");
    EXPECT_EQ(c.chart.Get<bool>("iniAfficheGroupe"), false);
    EXPECT_EQ(c.chart.Get("iniNbJours"), duvo::host::Value(std::int32_t{21}));
    EXPECT_EQ(c.chart.Call("Refresh"), duvo::host::Value()) << "a method without a result";
    c.chart.Call("AddItem", 40, "Atelier é", "", 0xFFFFFF);
}

TEST(Members, FailedCallsSayWhatAndWhy) {
    HostedChart c;
    struct Row {
        const char* note;
        std::function<void()> call;
        std::string message;
    };
    const Row rows[] = {
        {"an unknown member", [&] { c.chart.Get("Nope"); }, "Nope: unknown name"},
        {"too few arguments", [&] { c.chart.Call("AddItem", 1, "x"); },
         "AddItem: wrong number of parameters"},
        {"a value of another type", [&] { c.chart.Get<std::string>("iniNbJours"); }, "type mismatch: 20"},
        {"an integer beyond 32 bits", [&] { c.chart.Put("iniNbJours", 5'000'000'000LL); },
         "value out of range: 5000000000"},
        {"an unknown event", [&] { c.chart.On<>("Nope", [] {}); }, "Nope: unknown event"},
        {"a wrong size", [&] { c.chart.Resize(0, 10); }, "a control's side is from 1 to 65536 pixels, not 0"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.note);
        EXPECT_EQ(Thrown(row.call).substr(0, row.message.size()), row.message);
    }
    EXPECT_EQ(c.chart.Get<int>("iniNbJours"), 20) << "nothing changed";
}

TEST(Members, ResizeGivesTheControlItsNewSize) {
    HostedChart c;
    c.chart.Resize(320, 240);
    EXPECT_EQ(c.chart.Width(), 320);
    EXPECT_EQ(c.chart.Height(), 240);
}

TEST(Host, OneAProcessAndControlsOnlyOfRegisteredClasses) {
    RegisteredModule module;
    duvo::host::Host host;
    EXPECT_EQ(Thrown([] { duvo::host::Host second; }),
              "a Host exists already: one Host a process, on one thread");
    EXPECT_EQ(Thrown([&] { duvo::host::Control(host, "DUVO.Nothing.1", 100, 100); }),
              "DUVO.Nothing.1 is not registered");
    EXPECT_EQ(Thrown([&] { duvo::host::Control(host, "DUVO.DUVOCtrl.1", 100, 70000); }),
              "a control's side is from 1 to 65536 pixels, not 70000");
    duvo::host::Control first(host, "DUVO.DUVOCtrl.1", 200, 100);
    std::string fromAnother;
    std::thread([&] {
        fromAnother = Thrown([&] { first.Get("iniNbJours"); });
        fromAnother += " / " + Thrown([&] { first.PointerMove(1, 1); });
    }).join();
    EXPECT_EQ(fromAnother,
              "the runtime is used from the thread that made the Host, and from no other / "
              "the runtime is used from the thread that made the Host, and from no other");
    duvo::host::Control second(host, "DUVO.DUVOCtrl.1", 300, 100);
    first.Put("iniNbJours", 5);
    EXPECT_EQ(second.Get<int>("iniNbJours"), 20) << "each control its own";
}
