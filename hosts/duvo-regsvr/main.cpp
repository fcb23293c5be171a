// duvo-regsvr, the registration tool: registers a control module in the
// registry, unregisters it, or prints its version block. See Options.h.
#include <cstdio>
#include <string>
#include <vector>

#include "Commands.h"
#include "Options.h"
#include "platform/kernel/RegistryFiles.h"

// Answers the requests in order of what they touch: help and version need neither module nor
// registry, --info only loads the module, and registering comes last. The status of the command
// becomes the exit status.
int main(int argc, char** argv) {
    using namespace duvo::regsvr;
    const std::vector<std::string> args(argv + 1, argv + argc);
    std::string error;
    const auto options = ParseOptions(args, &error);
    if (!options) {
        std::fprintf(stderr, "duvo-regsvr: %s\nTry 'duvo-regsvr --help'.\n", error.c_str());
        return kWrongCommandLine;
    }
    if (options->help) {
        std::fputs(Usage().c_str(), stdout);
        return kSucceeded;
    }
    if (options->version) {
        // The pieces are joined at compile time, so DUVO_VERSION has to be defined as a string
        // literal.
        std::fputs("duvo-regsvr " DUVO_VERSION "\n", stdout);
        return kSucceeded;
    }
    if (options->info) return PrintVersion(options->module, stdout, stderr);
    const duvo::kernel::RegistryFiles chosen = duvo::kernel::DefaultRegistryFiles();
    // Done before Register, whose entry point works on the registry chosen by then. When the
    // default choice does not have makeFolder set, it stands and --system changes nothing.
    if (options->system && chosen.makeFolder) {
        const std::string system = duvo::kernel::SystemRegistryFile();
        duvo::kernel::SetRegistryFiles(duvo::kernel::RegistryFiles{{system}, system, true});
    }
    std::FILE* quiet = options->silent ? std::fopen("/dev/null", "w") : nullptr;
    // The status is kept in a variable so that the null stream can be closed after its last use.
    const int status =
        Register(options->module, options->unregister, quiet ? quiet : stdout, quiet ? quiet : stderr);
    if (quiet) std::fclose(quiet);
    return status;
}
