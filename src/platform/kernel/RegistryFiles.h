// Where the registry lies: the files it reads, the first that has a key or a
// value giving it, and the one file it writes.
//
// - DUVO_REGISTRY set and not empty: that file alone is read and written (the
//   tests always set it, so that an installed system never leaks in).
// - Otherwise the user's file, $XDG_DATA_HOME/duvo/registry
//   ($HOME/.local/share/duvo/registry when XDG_DATA_HOME is unset, empty or
//   relative), is read first and the system's file (SystemRegistryFile) after
//   it, and writes go to the user's file, whose folder is made when missing.
// A process may choose otherwise for the rest of its run (SetRegistryFiles):
// duvo-regsvr --system writes the system's file, duvo-run registers into a
// private file for one run.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace duvo::kernel {

struct RegistryFiles {
    std::vector<std::string> read;  // first found first
    std::string write;
    bool makeFolder = false;  // the folder of `write` is made when missing

    friend bool operator==(const RegistryFiles&, const RegistryFiles&) = default;
};

// The system's file: ${CMAKE_INSTALL_FULL_LOCALSTATEDIR}/lib/duvo/registry.
std::string SystemRegistryFile();

// What the environment says now, as above.
RegistryFiles DefaultRegistryFiles();
// The files this process chose, or the default ones.
RegistryFiles CurrentRegistryFiles();
// Chooses files for the rest of the process; nullopt goes back to the
// default ones.
void SetRegistryFiles(std::optional<RegistryFiles> files);

}  // namespace duvo::kernel
