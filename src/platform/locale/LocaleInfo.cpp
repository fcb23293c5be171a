/*
 * Answers requests for day and month names by mapping the numeric type to an nl_langinfo item,
 * fetching that item's text in UTF-8 and converting it to Windows-1252. Types outside the four
 * known ranges are refused before any locale is consulted. The caller may ask for the needed size
 * first and call again with a buffer, but each call fetches the text anew.
 */
#include "LocaleInfo.h"

#include <langinfo.h>

#include <cstring>
#include <optional>
#include <string>

#include "UserTimeLocale.h"
#include "platform/base/Cp1252.h"

namespace {

// POSIX numbers weekdays from Sunday, the name items from Monday.
constexpr nl_item kDayNames[7] = {DAY_2, DAY_3, DAY_4, DAY_5, DAY_6, DAY_7, DAY_1};
constexpr nl_item kAbbrevDayNames[7] = {ABDAY_2, ABDAY_3, ABDAY_4, ABDAY_5, ABDAY_6, ABDAY_7, ABDAY_1};
constexpr nl_item kMonthNames[12] = {MON_1, MON_2, MON_3, MON_4,  MON_5,  MON_6,
                                     MON_7, MON_8, MON_9, MON_10, MON_11, MON_12};
constexpr nl_item kAbbrevMonthNames[12] = {ABMON_1, ABMON_2, ABMON_3, ABMON_4,  ABMON_5,  ABMON_6,
                                           ABMON_7, ABMON_8, ABMON_9, ABMON_10, ABMON_11, ABMON_12};

// The nl_langinfo item that answers a name item, or nothing when type is none.
std::optional<nl_item> LanginfoItem(LCTYPE type) {
    struct Range {
        LCTYPE first;
        const nl_item* items;
        LCTYPE count;
    };
    // Each array must follow the order of its LOCALE_ constants, as the offset from first is the
    // index: 0x30 less 0x2A is 6, which picks DAY_1, Sunday.
    const Range ranges[] = {
        {LOCALE_SDAYNAME1, kDayNames, 7},
        {LOCALE_SABBREVDAYNAME1, kAbbrevDayNames, 7},
        {LOCALE_SMONTHNAME1, kMonthNames, 12},
        {LOCALE_SABBREVMONTHNAME1, kAbbrevMonthNames, 12},
    };
    for (const Range& range : ranges) {
        if (type >= range.first && type - range.first < range.count) return range.items[type - range.first];
    }
    return std::nullopt;
}

}  // namespace

int GetLocaleInfoA(LCID locale, LCTYPE type, LPSTR buffer, int size) {
    if (locale != LOCALE_USER_DEFAULT || size < 0) return 0;
    const std::optional<nl_item> item = LanginfoItem(type);
    if (!item) return 0;
    // Measured after conversion, because the sizes differ: "février" takes 8 bytes in UTF-8 but 7
    // here, so needed is 8 with the zero. An empty text still needs 1.
    const std::string text = duvo::cp1252::FromUtf8(duvo::locale::UserTimeText(*item));
    // nl_langinfo texts are C strings, so text holds no zero byte.
    const int needed = static_cast<int>(text.size()) + 1;
    // Tested before the buffer, so that a size query may pass null.
    if (size == 0) return needed;
    if (buffer == nullptr || size < needed) return 0;
    std::memcpy(buffer, text.c_str(), static_cast<size_t>(needed));
    return needed;
}
