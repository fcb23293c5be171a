/*
 * Checks the day and month names that GetLocaleInfoA gives for the user's locale, and how that
 * locale is picked from the environment. Each test sets the locale variables through the fixture's
 * LocaleEnvironment, then asks for items and compares the bytes. The last test looks only at the
 * name chosen, so it needs none of its locales installed. Tests that need French names are skipped
 * where the system lacks that locale.
 */
#include "platform/locale/LocaleInfo.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "locale/LocaleEnvironment.h"
#include "platform/locale/UserTimeLocale.h"

namespace {

constexpr const char* kFrench = "fr_FR.UTF-8";

// The item's text, or "<failed>" when GetLocaleInfoA answers 0.
std::string Name(LCTYPE type) {
    char buffer[256];
    const int written = GetLocaleInfoA(LOCALE_USER_DEFAULT, type, buffer, sizeof buffer);
    if (written == 0) return "<failed>";
    // The answer counts the closing zero: "Monday" has 6 letters and must give 7. The check is an
    // EXPECT because an ASSERT can't be used in a function that returns a value.
    EXPECT_EQ(written, static_cast<int>(std::strlen(buffer)) + 1);
    return buffer;
}

struct NameRow {
    LCTYPE type;
    const char* expected;
};

}  // namespace

// googletest builds a new fixture for each test, so the variables are saved before the test body
// runs and put back after it, even when an ASSERT or a skip leaves the body early.
class LocaleInfo : public testing::Test {
protected:
    LocaleEnvironment m_environment;
};

TEST_F(LocaleInfo, NamesEveryItemInTheCLocale) {
    m_environment.SetAll("C");
    // Day 1 is Monday and day 7 is Sunday, unlike the C library, where tm_wday counts from Sunday
    // as 0. An error of one in the mapping would shift each name.
    const NameRow rows[] = {
        {LOCALE_SDAYNAME1, "Monday"},       {LOCALE_SDAYNAME2, "Tuesday"},
        {LOCALE_SDAYNAME3, "Wednesday"},    {LOCALE_SDAYNAME4, "Thursday"},
        {LOCALE_SDAYNAME5, "Friday"},       {LOCALE_SDAYNAME6, "Saturday"},
        {LOCALE_SDAYNAME7, "Sunday"},

        {LOCALE_SABBREVDAYNAME1, "Mon"},    {LOCALE_SABBREVDAYNAME2, "Tue"},
        {LOCALE_SABBREVDAYNAME3, "Wed"},    {LOCALE_SABBREVDAYNAME4, "Thu"},
        {LOCALE_SABBREVDAYNAME5, "Fri"},    {LOCALE_SABBREVDAYNAME6, "Sat"},
        {LOCALE_SABBREVDAYNAME7, "Sun"},

        {LOCALE_SMONTHNAME1, "January"},    {LOCALE_SMONTHNAME2, "February"},
        {LOCALE_SMONTHNAME3, "March"},      {LOCALE_SMONTHNAME4, "April"},
        {LOCALE_SMONTHNAME5, "May"},        {LOCALE_SMONTHNAME6, "June"},
        {LOCALE_SMONTHNAME7, "July"},       {LOCALE_SMONTHNAME8, "August"},
        {LOCALE_SMONTHNAME9, "September"},  {LOCALE_SMONTHNAME10, "October"},
        {LOCALE_SMONTHNAME11, "November"},  {LOCALE_SMONTHNAME12, "December"},

        {LOCALE_SABBREVMONTHNAME1, "Jan"},  {LOCALE_SABBREVMONTHNAME2, "Feb"},
        {LOCALE_SABBREVMONTHNAME3, "Mar"},  {LOCALE_SABBREVMONTHNAME4, "Apr"},
        {LOCALE_SABBREVMONTHNAME5, "May"},  {LOCALE_SABBREVMONTHNAME6, "Jun"},
        {LOCALE_SABBREVMONTHNAME7, "Jul"},  {LOCALE_SABBREVMONTHNAME8, "Aug"},
        {LOCALE_SABBREVMONTHNAME9, "Sep"},  {LOCALE_SABBREVMONTHNAME10, "Oct"},
        {LOCALE_SABBREVMONTHNAME11, "Nov"}, {LOCALE_SABBREVMONTHNAME12, "Dec"},
    };
    for (const NameRow& row : rows) {
        SCOPED_TRACE(row.expected);
        EXPECT_EQ(Name(row.type), row.expected);
    }
}

TEST_F(LocaleInfo, NamesFrenchItemsInWindows1252) {
    if (!LocaleEnvironment::Available(kFrench)) GTEST_SKIP() << "no " << kFrench << " locale on this system";
    m_environment.SetAll(kFrench);
    // The locale is a UTF-8 one but the expected names hold one byte per accented letter, so these
    // rows also cover the conversion. The literals with a c after \xE9 are split because c is a
    // hex digit and would be read as part of the escape.
    const NameRow rows[] = {
        {LOCALE_SDAYNAME1, "lundi"},
        {LOCALE_SDAYNAME6, "samedi"},
        {LOCALE_SDAYNAME7, "dimanche"},
        {LOCALE_SABBREVDAYNAME7, "dim."},
        {LOCALE_SMONTHNAME2, "f\xE9vrier"},
        {LOCALE_SMONTHNAME8, "ao\xFBt"},
        {LOCALE_SMONTHNAME12,
         "d\xE9"
         "cembre"},
        {LOCALE_SABBREVMONTHNAME2, "f\xE9vr."},
        {LOCALE_SABBREVMONTHNAME12,
         "d\xE9"
         "c."},
    };
    for (const NameRow& row : rows) {
        SCOPED_TRACE(row.expected);
        EXPECT_EQ(Name(row.type), row.expected);
    }
}

TEST_F(LocaleInfo, FollowsTheEnvironmentFromCallToCall) {
    if (!LocaleEnvironment::Available(kFrench)) GTEST_SKIP() << "no " << kFrench << " locale on this system";
    // The order is the point of the test. Going to C and back to French catches a locale kept from
    // an earlier call, the repeated French row covers a call with nothing changed, and the last
    // row changes to another name with the same English result.
    const struct {
        const char* locale;
        const char* expected;
    } rows[] = {
        {kFrench, "dimanche"}, {"C", "Sunday"},       {kFrench, "dimanche"},
        {kFrench, "dimanche"}, {"C.UTF-8", "Sunday"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.locale);
        m_environment.SetAll(row.locale);
        EXPECT_EQ(Name(LOCALE_SDAYNAME7), row.expected);
    }
}

TEST_F(LocaleInfo, UnknownLocaleNameGivesTheCLocaleNames) {
    // A name the system can't open must fall back to the English names instead of making the call
    // fail.
    m_environment.SetAll("xx_XX.no-such-codeset");
    EXPECT_EQ(Name(LOCALE_SDAYNAME7), "Sunday");
    EXPECT_EQ(Name(LOCALE_SABBREVMONTHNAME12), "Dec");
}

TEST_F(LocaleInfo, UnknownItemsAndLocalesWriteNothing) {
    m_environment.SetAll("C");
    const struct {
        const char* note;
        LCID locale;
        LCTYPE type;
    } rows[] = {
        {"item 0", LOCALE_USER_DEFAULT, 0},
        {"item before the day names", LOCALE_USER_DEFAULT, LOCALE_SDAYNAME1 - 1},
        {"item after the month names", LOCALE_USER_DEFAULT, LOCALE_SABBREVMONTHNAME12 + 1},
        {"largest item", LOCALE_USER_DEFAULT, 0xFFFFFFFF},
        {"a locale other than the user's", 0x040C, LOCALE_SDAYNAME1},
        {"locale 0", 0, LOCALE_SDAYNAME1},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.note);
        // "Monday" and its zero take 7 bytes and would fit here, so the 0 expected for the two
        // rows with a wrong locale can't come from a buffer that is too small.
        char buffer[8] = "keep";
        EXPECT_EQ(GetLocaleInfoA(row.locale, row.type, buffer, sizeof buffer), 0);
        // Asking for the size must fail in the same way, or a caller would reserve room for a text
        // that never comes.
        EXPECT_EQ(GetLocaleInfoA(row.locale, row.type, nullptr, 0), 0);
        EXPECT_STREQ(buffer, "keep");
    }
}

TEST_F(LocaleInfo, TellsTheSizeNeededAndRefusesSmallBuffers) {
    m_environment.SetAll("C");
    // "Wednesday" has 9 letters and needs 10 bytes with its zero. Size 9 is therefore refused with
    // the buffer left alone: the name is never cut, unlike what LoadString does. Size 0 is a
    // question and not an error, with or without a buffer.
    const struct {
        const char* note;
        bool withBuffer;
        int size;
        int result;
        const char* buffer;
    } rows[] = {
        {"size 0 asks for the size", true, 0, 10, "keep"},
        {"size 0 with no buffer", false, 0, 10, nullptr},
        {"exact size", true, 10, 10, "Wednesday"},
        {"larger buffer", true, 64, 10, "Wednesday"},
        {"no room for the zero", true, 9, 0, "keep"},
        {"one byte", true, 1, 0, "keep"},
        {"negative size", true, -1, 0, "keep"},
        {"no buffer but a size", false, 10, 0, nullptr},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.note);
        char buffer[64] = "keep";
        EXPECT_EQ(GetLocaleInfoA(LOCALE_USER_DEFAULT, LOCALE_SDAYNAME3, row.withBuffer ? buffer : nullptr,
                                 row.size),
                  row.result);
        if (row.buffer != nullptr) {
            EXPECT_STREQ(buffer, row.buffer);
        }
    }
}

TEST_F(LocaleInfo, TakesTheLocaleNameFromTheFirstVariableSet) {
    // An empty variable counts as unset and passes the choice on: with LC_ALL empty and LC_TIME
    // de_DE.UTF-8, the answer is de_DE.UTF-8. When no variable has text, the name is C.
    const struct {
        const char* note;
        const char* lcAll;
        const char* lcTime;
        const char* lang;
        const char* expected;
    } rows[] = {
        {"LC_ALL wins", "fr_FR.UTF-8", "de_DE.UTF-8", "en_US.UTF-8", "fr_FR.UTF-8"},
        {"then LC_TIME", nullptr, "de_DE.UTF-8", "en_US.UTF-8", "de_DE.UTF-8"},
        {"then LANG", nullptr, nullptr, "en_US.UTF-8", "en_US.UTF-8"},
        {"empty LC_ALL is not set", "", "de_DE.UTF-8", "en_US.UTF-8", "de_DE.UTF-8"},
        {"empty LC_TIME is not set", nullptr, "", "en_US.UTF-8", "en_US.UTF-8"},
        {"nothing set", nullptr, nullptr, nullptr, "C"},
        {"everything empty", "", "", "", "C"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.note);
        m_environment.Set(row.lcAll, row.lcTime, row.lang);
        EXPECT_EQ(duvo::locale::UserTimeLocaleName(), row.expected);
    }
}
