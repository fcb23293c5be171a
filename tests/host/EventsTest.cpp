// Events as the host's callbacks: typed or as values, calling the control
// back, replaced and removed; a handler's exception thrown by the call that
// made the control fire.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "host/HostedChart.h"

using namespace host_test;
using duvo::host::Error;
using duvo::host::Value;

namespace {

// Selects bar 502 and presses Delete, which fires DeletePlage(502).
void DeleteBar502(HostedChart& c) {
    // DayX(8) is 100 + 200 + 12 = 312 and RowY(2) is 51 + 20 + 10 = 81, a point inside bar 502.
    // The key is left down, so a test that presses it again sends KeyUp first.
    c.chart.ButtonDown(HostedChart::DayX(8), HostedChart::RowY(2));
    c.chart.ButtonUp(HostedChart::DayX(8), HostedChart::RowY(2));
    c.chart.KeyDown(duvo::host::key::kDelete);
    // The input above waits in a queue and the events fire here, so a handler's exception leaves
    // this function through Run.
    c.host.Run();
}

}  // namespace

TEST(Events, AHandlerHearsTheArgumentsAndMayCallTheControlBack) {
    HostedChart c;
    std::vector<std::vector<Value>> heard;
    c.chart.OnValues("DeletePlage", [&](const std::vector<Value>& args) {
        heard.push_back(args);
        // The event is a request: the bar goes when the handler calls the method of the same name.
        // That call fires no second event, as the single entry in heard shows.
        c.chart.Call("DeletePlage", args.at(0));
    });
    std::vector<std::int32_t> downs;
    c.chart.On<std::int16_t, std::int16_t, int, int>(
        "MouseDown", [&](std::int16_t button, std::int16_t, int, int) { downs.push_back(button); });
    DeleteBar502(c);
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0], std::vector<Value>{Value(std::int32_t{502})});
    EXPECT_EQ(downs, std::vector<std::int32_t>{1}) << "the left button";

    // The bar is gone: nothing is selected there any more.
    c.chart.OnValues("DeletePlage", nullptr);
    // The failure sits inside the handler, so the test passes when this event stays silent.
    c.chart.On<std::int32_t>("PlageSelec", [&](std::int32_t) { ADD_FAILURE() << "no bar to select"; });
    c.chart.ButtonDown(HostedChart::DayX(8), HostedChart::RowY(2));
    c.chart.ButtonUp(HostedChart::DayX(8), HostedChart::RowY(2));
    c.chart.ButtonDown(HostedChart::DayX(8), HostedChart::RowY(2));
    c.chart.ButtonUp(HostedChart::DayX(8), HostedChart::RowY(2));
    // Without Run the clicks would stay queued and the silence would prove nothing.
    c.host.Run();
}

TEST(Events, AHandlersExceptionComesOutOfTheCallThatFired) {
    HostedChart c;
    int calls = 0;
    c.chart.On<std::int32_t>("DeletePlage", [&](std::int32_t) {
        // Counted before the throw, so that calls tells how often the handler was entered.
        ++calls;
        throw std::runtime_error("refused");
    });
    try {
        DeleteBar502(c);
        ADD_FAILURE() << "nothing thrown";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "refused");
    }
    EXPECT_EQ(calls, 1);
    // The control goes on.
    c.chart.KeyUp(duvo::host::key::kDelete);
    // The handler threw without deleting bar 502, which is therefore still selected and needs no
    // new click.
    c.chart.KeyDown(duvo::host::key::kDelete);
    EXPECT_THROW(c.host.Run(), std::runtime_error);
    EXPECT_EQ(calls, 2);
}

TEST(Events, AHandlersFailedCallComesOutAsItIs) {
    HostedChart c;
    // One argument is too few for AddItem, so the error starts in the nested call and has to cross
    // the handler and then Run.
    c.chart.On<std::int32_t>("DeletePlage", [&](std::int32_t) { c.chart.Call("AddItem", 1); });
    try {
        DeleteBar502(c);
        ADD_FAILURE() << "nothing thrown";
    } catch (const Error& error) {
        // rfind from position 0 finding 0 is a prefix test; the rest of the message is left open.
        EXPECT_EQ(std::string(error.what()).rfind("AddItem: wrong number of parameters", 0), 0u)
            << error.what();
    }
}

TEST(Events, ArgumentsThatAreNotTheTypesNamedThrow) {
    HostedChart c;
    // On accepts the wrong type; the mismatch shows when the event fires with the number 502,
    // before the handler's body is entered.
    c.chart.On<std::string>("DeletePlage", [](std::string) { ADD_FAILURE() << "not called"; });
    try {
        DeleteBar502(c);
        ADD_FAILURE() << "nothing thrown";
    } catch (const Error& error) {
        EXPECT_STREQ(error.what(), "DeletePlage: type mismatch: 502");
    }
    c.chart.On<std::int32_t, std::int32_t>("DeletePlage", [](std::int32_t, std::int32_t) {});
    // Gives an empty string for the expected message and otherwise the message itself, so that a
    // failure prints what was thrown.
    EXPECT_EQ(std::string(), [&] {
        try {
            c.chart.KeyUp(duvo::host::key::kDelete);
            c.chart.KeyDown(duvo::host::key::kDelete);
            c.host.Run();
        } catch (const Error& error) {
            return std::string(error.what()) == "DeletePlage: 1 arguments, not 2" ? std::string()
                                                                                  : error.what();
        }
        return std::string("nothing thrown");
    }());
}
