// The command line of duvo-regsvr:
//   duvo-regsvr [-u] [-s] [--system] MODULE
//   duvo-regsvr --info MODULE
//   duvo-regsvr --version
// Options come before the module; "--" ends them.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace duvo::regsvr {

struct Options {
    bool unregister = false;  // -u: DllUnregisterServer instead of DllRegisterServer
    bool silent = false;      // -s: nothing printed, the exit status tells
    bool system = false;      // --system: the system's registry file
    bool info = false;        // --info: the module's version block
    bool help = false;
    bool version = false;  // --version: the tool's version
    std::string module;
};

// The options, or nothing with the reason in *error.
std::optional<Options> ParseOptions(const std::vector<std::string>& argv, std::string* error);

// The text of --help.
std::string Usage();

// Exit statuses.
inline constexpr int kSucceeded = 0;
inline constexpr int kEntryPointFailed = 1;  // the module's entry point returned a failure
inline constexpr int kWrongCommandLine = 2;
inline constexpr int kNoModule = 3;  // the module cannot be loaded, or lacks what was asked

}  // namespace duvo::regsvr
