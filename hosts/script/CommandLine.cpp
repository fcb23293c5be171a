/*
 * Walks the arguments with one index that NextOption, Value and TakeScript share. NextOption steps
 * over options until something ends them, Value may consume the argument after an option, and
 * TakeScript reads the script where the index then stands, so it belongs after NextOption has
 * returned null.
 */
#include "CommandLine.h"

#include "checks/ScriptArguments.h"

namespace duvo::script {

CommandLine::CommandLine(const char* program, const std::vector<std::string>& argv,
                         std::span<const std::string_view> optionNames)
    : m_program(program), m_argv(argv), m_optionNames(optionNames) {}

const std::string* CommandLine::NextOption() {
    if (m_ended || m_next >= m_argv.size()) return nullptr;
    const std::string& arg = m_argv[m_next];
    if (arg == "--") {
        ++m_next;
        m_ended = true;
        return nullptr;
    }
    // The index stays on the argument that ends the options, so that TakeScript finds the script
    // there.
    if (arg.empty() || arg[0] != '-' || arg == "-") {
        m_ended = true;
        return nullptr;
    }
    ++m_next;
    return &arg;
}

bool CommandLine::Is(const std::string& arg, const std::string& name) {
    // A search from position 0 matches only at the start: "--png=a" is --png, "--pngs" is not.
    return arg == name || arg.rfind(name + "=", 0) == 0;
}

bool CommandLine::Value(const std::string& arg, const std::string& name, std::string* out,
                        std::string* error) {
    // The next argument is taken as it stands, even if it starts with '-'.
    if (arg == name) {
        if (m_next >= m_argv.size()) {
            *error = name + " needs a value";
            return false;
        }
        *out = m_argv[m_next++];
        return true;
    }
    *out = arg.substr(name.size() + 1);
    if (out->empty()) {
        *error = name + " needs a value";
        return false;
    }
    return true;
}

void CommandLine::TakeScript(std::string* script, std::vector<std::string>* args,
                             std::vector<std::string>* hints) const {
    if (m_next >= m_argv.size()) return;
    *script = m_argv[m_next];
    const std::span<const std::string> after(m_argv.begin() + static_cast<std::ptrdiff_t>(m_next) + 1,
                                             m_argv.end());
    checks::ScriptArguments sorted = checks::SortScriptArguments(m_program, m_optionNames, after);
    *args = std::move(sorted.passed);
    *hints = std::move(sorted.hints);
}

}  // namespace duvo::script
