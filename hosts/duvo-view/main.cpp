// duvo-view, the screen's container: one planning chart control on a form in
// a window, set up by a host script as duvo-run's are, then used by its user.
// See Options.cpp and View.h.
#include <cstdio>
#include <string>
#include <vector>

#include "Options.h"
#include "View.h"

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    std::string error;
    const auto options = duvo::view::ParseOptions(args, &error);
    if (!options) {
        std::fprintf(stderr, "duvo-view: %s\nTry 'duvo-view --help'.\n", error.c_str());
        return 2;
    }
    if (options->help) {
        std::fputs(duvo::view::kUsage, stdout);
        return 0;
    }
    if (options->version) {
        std::printf("duvo-view %s\n", DUVO_VERSION);
        return 0;
    }
    for (const std::string& hint : options->hints) std::fprintf(stderr, "%s\n", hint.c_str());
    return duvo::view::RunView(*options);
}
