/*
 * Turns the tool's arguments into Options and holds the help text. A loop gathers the flags up to
 * the first argument that is no option; the checks after it then settle whether one module, and a
 * sensible combination of flags, is left. Only the text is judged here: whether the module exists
 * shows when it is loaded.
 */
#include "Options.h"

#include "platform/kernel/RegistryFiles.h"

namespace duvo::regsvr {

// The system registry's path is filled in at run time. The options and exit statuses are typed out
// by hand, so they have to be changed together with ParseOptions and the constants in Options.h.
std::string Usage() {
    return "Usage: duvo-regsvr [-u] [-s] [--system] MODULE\n"
           "       duvo-regsvr --info MODULE\n"
           "       duvo-regsvr --version\n"
           "\n"
           "Registers the control module MODULE (libduvo.so) in the registry by calling\n"
           "its DllRegisterServer, or unregisters it with -u (DllUnregisterServer), and\n"
           "says what succeeded or failed.\n"
           "\n"
           "Options:\n"
           "  -u          unregister the module\n"
           "  -s          silent: print nothing, the exit status tells\n"
           "  --system    use the system's registry, " +
           kernel::SystemRegistryFile() +
           ",\n"
           "              instead of the user's (DUVO_REGISTRY, when set, still names\n"
           "              the one file used)\n"
           "  --info      print the module's version block and exit\n"
           "  --version   print the version and exit\n"
           "  --help      print this text and exit\n"
           "\n"
           "The registry is the file DUVO_REGISTRY names, or else the user's\n"
           "$XDG_DATA_HOME/duvo/registry read before the system's.\n"
           "\n"
           "Exit status: 0 on success; 1 when the module's entry point failed; 2 on a\n"
           "wrong command line; 3 when the module cannot be loaded or lacks the entry\n"
           "point or the version block.\n";
}

// Expects the arguments without the program's name, as main passes them.
std::optional<Options> ParseOptions(const std::vector<std::string>& argv, std::string* error) {
    Options o;
    std::size_t k = 0;
    for (; k < argv.size(); ++k) {
        const std::string& arg = argv[k];
        // Steps over the "--" itself, so a module whose name begins with a dash can be given: "--
        // -x.so" yields the module "-x.so".
        if (arg == "--") {
            ++k;
            break;
        }
        if (arg.empty() || arg[0] != '-') break;
        // Flags are compared whole and not taken apart: "-us" is an unknown option, not -u with
        // -s.
        if (arg == "-u") {
            o.unregister = true;
        } else if (arg == "-s") {
            o.silent = true;
        } else if (arg == "--system") {
            o.system = true;
        } else if (arg == "--info") {
            o.info = true;
        } else if (arg == "--help" || arg == "-h") {
            o.help = true;
        } else if (arg == "--version") {
            o.version = true;
        } else {
            *error = "unknown option " + arg;
            return std::nullopt;
        }
    }
    // Help and version need no module, so they return before the checks for one. An unknown option
    // among the flags has already failed in the loop.
    if (o.help || o.version) return o;
    if (k == argv.size()) {
        *error = "no module given";
        return std::nullopt;
    }
    // k is at the module, so nothing may follow it. "libduvo.so -u" fails here, with -u named in
    // the reason.
    if (k + 1 < argv.size()) {
        *error = "one module at a time, not also " + argv[k + 1];
        return std::nullopt;
    }
    if (o.info && (o.unregister || o.system)) {
        *error = "--info registers nothing: it takes neither -u nor --system";
        return std::nullopt;
    }
    o.module = argv[k];
    return o;
}

}  // namespace duvo::regsvr
