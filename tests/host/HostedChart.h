// A control hosted through the host API, of the built module registered (its
// DllRegisterServer) in a registry of the test's own, with the chart of the
// tests: with group bands off on a 600 x 400 control, the item column is
// 100 pixels wide, the header 50 high, rows 20 high and the 20 day columns
// 25 wide from Sunday 20 February 2005 (day k between x = 100 + 25k and
// 125 + 25k; row r, from 1, between y = 51 + 20(r - 1) and 70 + 20(r - 1)).
// Items 10, 20 and 30 (rows 1 to 3); bar 501 of item 10 over days 2 to 4,
// bar 502 of item 20 over days 8 and 9.
#pragma once

#include <memory>

#include "kernel/ScopedVariable.h"
#include "kernel/TempFolder.h"
#include "platform/host/Control.h"
#include "platform/host/Host.h"

namespace host_test {

// The module registered in a registry file of a temporary folder, which
// DUVO_REGISTRY names while it lives.
struct RegisteredModule {
    RegisteredModule();

    const kernel_test::TempFolder folder{"host"};
    const kernel_test::ScopedVariable registry{"DUVO_REGISTRY", (folder / "registry").c_str()};
};

// Bar 501's colour, 0x00BBGGRR.
inline constexpr std::int32_t kBar501 = 0x1062C4;

struct HostedChart {
    // The chart above, on a control of width x height.
    explicit HostedChart(int width = 600, int height = 400);

    // The middle of day column k and of display row r.
    static int DayX(int k) { return 100 + 25 * k + 12; }
    static int RowY(int r) { return 51 + 20 * (r - 1) + 10; }

    RegisteredModule module;
    duvo::host::Host host;
    duvo::host::Control chart;
};

}  // namespace host_test
