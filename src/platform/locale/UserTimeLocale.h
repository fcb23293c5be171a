// The user's POSIX time locale, the source of the day and month names.
#pragma once

#include <langinfo.h>

#include <string>

namespace duvo::locale {

// The locale name the environment gives for time texts: the first of LC_ALL,
// LC_TIME and LANG that is set and not empty, or "C" when none is.
std::string UserTimeLocaleName();

// One nl_langinfo text of the user's time locale (DAY_n, ABDAY_n, MON_n,
// ABMON_n), in UTF-8. The environment is read on every call, so a change of
// LC_ALL takes effect at the next call. A locale name the system does not
// know gives the C locale's text.
std::string UserTimeText(nl_item item);

}  // namespace duvo::locale
