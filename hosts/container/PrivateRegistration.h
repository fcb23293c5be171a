// When the control is not registered, a container still runs: it looks for
// the control's module in the program's own folder, then in the installed
// module folder beside it (the configured library folder's duvo/, reached
// from the tools' folder), then where the build that made the program put
// the module (DUVO_BUILD_MODULE, defined by the program's build), registers
// it into a registry of its own for this run only (a temporary file,
// removed at the end), and says so in one line on standard error, unless
// DUVO_RUN_QUIET is set and not empty.
#pragma once

#include <memory>
#include <string>

namespace duvo::container {

// The registry of one run, removed with it.
class PrivateRegistry {
public:
    explicit PrivateRegistry(std::string folder) : m_folder(std::move(folder)) {}
    PrivateRegistry(const PrivateRegistry&) = delete;
    PrivateRegistry& operator=(const PrivateRegistry&) = delete;
    ~PrivateRegistry();

private:
    std::string m_folder;
};

// Nothing to do when the registry knows the control's ProgID; otherwise
// registers the module found for this run into *registry, the line on
// standard error naming program (as "duvo-run"). False, with the reason in
// *error, when the registry cannot be read, no module is found or it cannot
// be registered.
bool RegisterForThisRun(const char* program, const std::string& buildModule,
                        std::unique_ptr<PrivateRegistry>* registry, std::string* error);

}  // namespace duvo::container
