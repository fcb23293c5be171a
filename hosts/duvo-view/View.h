// A run of duvo-view: the screen, the control registered for this run when
// it is not, the chart's form in its window, the script, then the user's
// session with the chart.
#pragma once

#include "Options.h"

namespace duvo::view {

// Runs options.script on a form of the screen, then shows the chart to its
// user until the window is closed; the exit status (Options.cpp's usage).
int RunView(const Options& options);

}  // namespace duvo::view
