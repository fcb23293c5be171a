// Conversion of a locale's texts from its code set to UTF-8.
#pragma once

#include <string>
#include <string_view>

namespace duvo::locale {

// bytes, encoded in codeset (a name iconv knows, as nl_langinfo(CODESET)
// gives it), converted to UTF-8. UTF-8 input is returned as it is. A byte the
// code set does not define, or a sequence cut short, becomes '?'. When iconv
// does not know the code set, ASCII bytes are kept and every other byte
// becomes '?'.
std::string CodesetToUtf8(std::string_view bytes, const char* codeset);

}  // namespace duvo::locale
