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
    // Catches Error alone: an exception of another type passes through and fails the calling test
    // instead of being taken for a message.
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
    // 21 differs from the 20 days the chart starts with, so reading it back proves that Put took
    // effect.
    c.chart.Put("iniNbJours", 21);
    EXPECT_EQ(c.chart.Get<int>("ININBJOURS"), 21) << "names ignore case";
    c.chart.Put("iniPremierJour", "20050502");
    EXPECT_EQ(c.chart.Get<std::string>("iniPremierJour"), "20050502");
    c.chart.Put("iniPremierJour", std::string_view("20050509"));
    EXPECT_EQ(c.chart.Get<std::string>("iniPremierJour"), "20050509");
    EXPECT_EQ(c.chart.Get<bool>("iniAfficheGroupe"), false);
    // Without a type named, Get returns the Value itself, which has to hold a 32-bit integer to
    // compare equal.
    EXPECT_EQ(c.chart.Get("iniNbJours"), duvo::host::Value(std::int32_t{21}));
    EXPECT_EQ(c.chart.Call("Refresh"), duvo::host::Value()) << "a method without a result";
    c.chart.Call("AddItem", 40, "Atelier é", "", 0xFFFFFF);
}

// GetPlage fills its by-reference block: IdPlage, IdItem, CouleurFond and
// CouleurBordure as four 32-bit little-endian numbers.
TEST(Members, ByReferenceParametersComeBackInTheArguments) {
    HostedChart c;
    // Number k starts at byte 4k, lowest byte first: 501 is stored as F5 01 00 00 and read as 0xF5
    // + 0x01 * 256. The use of at makes a block that is too short throw rather than be read past
    // its end.
    const auto number = [](const duvo::host::Bytes& block, std::size_t k) {
        return static_cast<std::int32_t>(block.at(4 * k) | block.at(4 * k + 1) << 8 |
                                         block.at(4 * k + 2) << 16 | block.at(4 * k + 3) << 24);
    };
    struct Row {
        const char* note;
        duvo::host::Value given;
        std::size_t size;  // of the block that comes back
    };
    // The four numbers need 16 bytes. A block of 3 cannot hold them and is replaced by one of 16,
    // while a block of 20 keeps its length.
    const Row rows[] = {
        {"nothing given: a new block", duvo::host::Value(), 16},
        {"a block too short: a new one", duvo::host::Bytes(3, 0xAA), 16},
        {"a longer block: its first 16 bytes written", duvo::host::Bytes(20, 0xAA), 20},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.note);
        std::vector<duvo::host::Value> args{std::int32_t{501}, row.given};
        // Invoke writes the by-reference parameter back into args, so the same vector is both
        // input and output; the method's own result stays empty.
        EXPECT_EQ(c.chart.Invoke("GetPlage", args), duvo::host::Value());
        const auto block = duvo::host::As<duvo::host::Bytes>(args[1]);
        // Stops the test on a wrong size, before the reads below index into the block.
        ASSERT_EQ(block.size(), row.size);
        EXPECT_EQ(number(block, 0), 501);
        EXPECT_EQ(number(block, 1), 10);
        EXPECT_EQ(number(block, 2), kBar501);
        // Byte 16 is the first after the four numbers; still 0xAA, it shows that the tail of a
        // longer block is kept.
        if (row.size > 16) {
            EXPECT_EQ(block[16], 0xAA);
        }
    }
    // Even a block too short to be filled stays as it is when the bar is not found, so a caller
    // can tell that nothing was written.
    std::vector<duvo::host::Value> unknown{std::int32_t{999}, duvo::host::Bytes(3, 0xAA)};
    c.chart.Invoke("GetPlage", unknown);
    EXPECT_EQ(unknown[1], duvo::host::Value(duvo::host::Bytes(3, 0xAA))) << "no such bar: the block as given";
    std::vector<duvo::host::Value> wrong{std::int32_t{501}, "text"};
    EXPECT_THROW(c.chart.Invoke("GetPlage", wrong), Error);
}

TEST(Members, FailedCallsSayWhatAndWhy) {
    HostedChart c;
    struct Row {
        const char* note;
        std::function<void()> call;
        std::string message;
    };
    // Each call breaks one rule, and its message is the start of what the Error must say. The 20
    // in the type mismatch is the chart's own number of days.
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
        // Cut to the expected length, so details after it are free; a call that throws nothing
        // gives an empty string and fails.
        EXPECT_EQ(Thrown(row.call).substr(0, row.message.size()), row.message);
    }
    // The refused 5000000000 must be neither stored nor cut down to 32 bits.
    EXPECT_EQ(c.chart.Get<int>("iniNbJours"), 20) << "nothing changed";
}

TEST(Members, ResizeGivesTheControlItsNewSize) {
    HostedChart c;
    c.chart.Resize(320, 240);
    EXPECT_EQ(c.chart.Width(), 320);
    EXPECT_EQ(c.chart.Height(), 240);
}

TEST(Host, OneAProcessAndControlsOnlyOfRegisteredClasses) {
    // Declared before the host and the controls so that the registration outlives them;
    // DUVO_REGISTRY names its registry file while it lives.
    RegisteredModule module;
    duvo::host::Host host;
    // The outer host is still alive here, which is what makes the second one fail.
    EXPECT_EQ(Thrown([] { duvo::host::Host second; }),
              "a Host exists already: one Host a process, on one thread");
    EXPECT_EQ(Thrown([&] { duvo::host::Control(host, "DUVO.Nothing.1", 100, 100); }),
              "DUVO.Nothing.1 is not registered");
    EXPECT_EQ(Thrown([&] { duvo::host::Control(host, "DUVO.DUVOCtrl.1", 100, 70000); }),
              "a control's side is from 1 to 65536 pixels, not 70000");
    duvo::host::Control first(host, "DUVO.DUVOCtrl.1", 200, 100);
    std::string fromAnother;
    // Thrown catches the errors inside the thread, since an exception leaving a thread's function
    // would end the program. The join comes before fromAnother is read, so the two threads never
    // touch it at once.
    std::thread([&] {
        fromAnother = Thrown([&] { first.Get("iniNbJours"); });
        fromAnother += " / " + Thrown([&] { first.PointerMove(1, 1); });
    }).join();
    EXPECT_EQ(fromAnother,
              "the runtime is used from the thread that made the Host, and from no other / "
              "the runtime is used from the thread that made the Host, and from no other");
    duvo::host::Control second(host, "DUVO.DUVOCtrl.1", 300, 100);
    // Changed on the first control after both exist, so a setting shared between them would show
    // up as 5 in the second.
    first.Put("iniNbJours", 5);
    EXPECT_EQ(second.Get<int>("iniNbJours"), 20) << "each control its own";
}
