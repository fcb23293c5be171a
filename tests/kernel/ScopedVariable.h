// An environment variable set for as long as its holder lives, then put back
// as it was (unset when it was unset). The tests of other folders include it
// as "kernel/ScopedVariable.h".
#pragma once

#include <cstdlib>
#include <optional>
#include <string>

namespace kernel_test {

class ScopedVariable {
public:
    // value null unsets the variable.
    ScopedVariable(const char* name, const char* value) : m_name(name) {
        if (const char* before = std::getenv(name)) m_before = before;
        Set(value);
    }
    ScopedVariable(const ScopedVariable&) = delete;
    ScopedVariable& operator=(const ScopedVariable&) = delete;
    ~ScopedVariable() { Set(m_before ? m_before->c_str() : nullptr); }

    void Set(const char* value) const {
        if (value) {
            ::setenv(m_name.c_str(), value, 1);
        } else {
            ::unsetenv(m_name.c_str());
        }
    }

private:
    std::string m_name;
    std::optional<std::string> m_before;
};

}  // namespace kernel_test
