// Sets the locale variables of the environment for the length of a test and
// restores them after it, so that tests can switch the user's locale.
#pragma once

#include <locale.h>

#include <cstdlib>
#include <optional>
#include <string>

class LocaleEnvironment {
public:
    LocaleEnvironment() {
        for (Saved& saved : m_saved) {
            const char* value = std::getenv(saved.name);
            if (value != nullptr) saved.value = value;
        }
    }
    LocaleEnvironment(const LocaleEnvironment&) = delete;
    LocaleEnvironment& operator=(const LocaleEnvironment&) = delete;
    ~LocaleEnvironment() {
        for (const Saved& saved : m_saved) Put(saved.name, saved.value ? saved.value->c_str() : nullptr);
    }

    // Each variable is set to its value, or unset for nullptr.
    void Set(const char* lcAll, const char* lcTime, const char* lang) {
        Put("LC_ALL", lcAll);
        Put("LC_TIME", lcTime);
        Put("LANG", lang);
    }
    void SetAll(const char* lcAll) { Set(lcAll, nullptr, nullptr); }

    // Whether the system has a locale of that name.
    static bool Available(const char* name) {
        const locale_t locale = newlocale(LC_TIME_MASK, name, locale_t{});
        if (locale == locale_t{}) return false;
        freelocale(locale);
        return true;
    }

private:
    static void Put(const char* name, const char* value) {
        if (value != nullptr) {
            setenv(name, value, 1);
        } else {
            unsetenv(name);
        }
    }

    struct Saved {
        const char* name;
        std::optional<std::string> value;
    };
    Saved m_saved[3] = {{"LC_ALL", {}}, {"LC_TIME", {}}, {"LANG", {}}};
};
