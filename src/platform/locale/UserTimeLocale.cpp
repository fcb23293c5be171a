#include "UserTimeLocale.h"

#include <locale.h>

#include <cstdlib>
#include <mutex>

#include "CodesetToUtf8.h"

namespace duvo::locale {

namespace {

// The locale object of the last locale name asked for. The header asks for a
// name per label, so the locale is opened once per change of name rather than
// once per call.
class LastLocale {
public:
    LastLocale() = default;
    LastLocale(const LastLocale&) = delete;
    LastLocale& operator=(const LastLocale&) = delete;
    ~LastLocale() {
        if (m_locale != locale_t{}) freelocale(m_locale);
    }

    // The locale object for name, or the C locale's when the system has no
    // locale of that name; null only when not even that can be made (memory).
    locale_t Open(const std::string& name) {
        if (m_locale != locale_t{} && name == m_name) return m_locale;
        // LC_CTYPE comes along with LC_TIME so that CODESET tells the
        // encoding of the names of this very locale.
        constexpr int kCategories = LC_CTYPE_MASK | LC_TIME_MASK;
        locale_t opened = newlocale(kCategories, name.c_str(), locale_t{});
        if (opened == locale_t{}) opened = newlocale(kCategories, "C", locale_t{});
        if (m_locale != locale_t{}) freelocale(m_locale);
        m_locale = opened;
        m_name = name;
        return m_locale;
    }

private:
    std::string m_name;
    locale_t m_locale{};
};

struct Cache {
    std::mutex mutex;
    LastLocale last;
};

Cache& TheCache() {
    static Cache cache;
    return cache;
}

}  // namespace

std::string UserTimeLocaleName() {
    for (const char* variable : {"LC_ALL", "LC_TIME", "LANG"}) {
        const char* value = std::getenv(variable);
        if (value != nullptr && *value != '\0') return value;
    }
    return "C";
}

std::string UserTimeText(nl_item item) {
    Cache& cache = TheCache();
    const std::lock_guard lock(cache.mutex);
    const locale_t locale = cache.last.Open(UserTimeLocaleName());
    if (locale == locale_t{}) return {};
    const char* text = nl_langinfo_l(item, locale);
    const char* codeset = nl_langinfo_l(CODESET, locale);
    return CodesetToUtf8(text != nullptr ? text : "", codeset != nullptr ? codeset : "");
}

}  // namespace duvo::locale
