/*
 * Decides which registry files are in use: a choice made with SetRegistryFiles wins, then
 * DUVO_REGISTRY, then the user's file together with the system's.
 */
#include "platform/kernel/RegistryFiles.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <mutex>

namespace duvo::kernel {
namespace {

std::mutex g_mutex;
std::optional<RegistryFiles> g_chosen;

// An unset variable and an empty one look the same to callers.
std::string Variable(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

std::string HomeFolder() {
    std::string home = Variable("HOME");
    if (home.empty()) {
        if (const passwd* user = ::getpwuid(::getuid())) home = user->pw_dir;
    }
    return home;
}

}  // namespace

std::string SystemRegistryFile() { return DUVO_SYSTEM_REGISTRY; }

RegistryFiles DefaultRegistryFiles() {
    const std::string chosen = Variable("DUVO_REGISTRY");
    if (!chosen.empty()) return {{chosen}, chosen, false};
    std::string data = Variable("XDG_DATA_HOME");
    // A relative XDG_DATA_HOME counts as unset. With HOME=/home/u the user's file is then
    // /home/u/.local/share/duvo/registry.
    if (data.empty() || data.front() != '/') data = HomeFolder() + "/.local/share";
    const std::string user = data + "/duvo/registry";
    return {{user, SystemRegistryFile()}, user, true};
}

RegistryFiles CurrentRegistryFiles() {
    const std::lock_guard lock(g_mutex);
    // Without a choice the environment is read on each call, not remembered.
    return g_chosen ? *g_chosen : DefaultRegistryFiles();
}

void SetRegistryFiles(std::optional<RegistryFiles> files) {
    const std::lock_guard lock(g_mutex);
    // Passing nullopt returns to the defaults.
    g_chosen = std::move(files);
}

}  // namespace duvo::kernel
