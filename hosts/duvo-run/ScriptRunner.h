// A run of duvo-run: the container, the script, and what the options ask for
// at the end.
#pragma once

#include "Options.h"

namespace duvo::run {

// Runs options.script against a new container and returns the exit status:
// 0 when it ends normally, 1 after writing the error to standard error.
int RunScript(const Options& options);

// --typelib: prints the control's type information; the exit status.
int PrintTypeLibrary();

}  // namespace duvo::run
