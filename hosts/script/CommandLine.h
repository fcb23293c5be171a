// The command line of a container that runs a host script:
//   PROGRAM [options] SCRIPT.lua [args...]
// Options come first; "--" or the first argument that is no option ends
// them. Everything after the script is the script's own, but for a "--"
// among them, which is not passed on; an argument there spelled like one of
// the program's options draws a hint (checks/ScriptArguments.h).
//
// A program's parser walks its options and takes the rest:
//   CommandLine line("duvo-run", argv, kOptionNames);
//   while (const std::string* arg = line.NextOption()) {
//       if (*arg == "--events") ...
//       else if (CommandLine::Is(*arg, "--png")) { if (!line.Value(*arg, "--png", &png, error)) ... }
//   }
//   line.TakeScript(&script, &args, &hints);
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace duvo::script {

class CommandLine {
public:
    // argv without the program's own name; optionNames, every option the
    // program takes, for the hints. Both must outlive the line.
    CommandLine(const char* program, const std::vector<std::string>& argv,
                std::span<const std::string_view> optionNames);

    // The next option, or null once the options end.
    const std::string* NextOption();
    // Whether arg is option name, as "--name" or "--name=value".
    static bool Is(const std::string& arg, const std::string& name);
    // The value of option arg (Is(arg, name)), given as "--name=value" or as
    // the next argument; false, with "NAME needs a value" in *error, when
    // there is none.
    bool Value(const std::string& arg, const std::string& name, std::string* out, std::string* error);
    // After the options: the script (empty when none is given), its
    // arguments and the hints on them.
    void TakeScript(std::string* script, std::vector<std::string>* args,
                    std::vector<std::string>* hints) const;

private:
    const char* m_program;
    const std::vector<std::string>& m_argv;
    std::span<const std::string_view> m_optionNames;
    std::size_t m_next = 0;  // the argument NextOption reads
    bool m_ended = false;
};

}  // namespace duvo::script
