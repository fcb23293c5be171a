// duvo-run, the headless container: one planning chart control on a form
// without a screen, driven by a host script. See Options.h and script/FormLibrary.h.
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "Options.h"
#include "ScriptRunner.h"
#include "container/PrivateRegistration.h"

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    std::string error;
    const auto options = duvo::run::ParseOptions(args, &error);
    if (!options) {
        std::fprintf(stderr, "duvo-run: %s\nTry 'duvo-run --help'.\n", error.c_str());
        return 2;
    }
    if (options->help) {
        std::fputs(duvo::run::kUsage, stdout);
        return 0;
    }
    if (options->version) {
        std::fputs("duvo-run " DUVO_VERSION "\n", stdout);
        return 0;
    }
    std::unique_ptr<duvo::container::PrivateRegistry> registry;
    if (!duvo::container::RegisterForThisRun("duvo-run", DUVO_BUILD_MODULE, &registry, &error)) {
        std::fprintf(stderr, "duvo-run: %s\n", error.c_str());
        return 1;
    }
    if (options->typelib) return duvo::run::PrintTypeLibrary();
    for (const std::string& hint : options->hints) std::fprintf(stderr, "%s\n", hint.c_str());
    return duvo::run::RunScript(*options);
}
