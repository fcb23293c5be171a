/*
 * Pins the text that CDateJulienne::Format writes for each pattern letter, for stray percent signs
 * and for names taken from the locale. Most tests fill a table of FormatRow and hand it to
 * ExpectFormats, which compares row by row. The expected names depend on the locale that is set,
 * so the tests run in the DateFormat fixture, which selects "C" before each of them; the French
 * test then switches the locale itself.
 */
#include <gtest/gtest.h>

#include <string>

#include "calendar/DateJulienne.h"
#include "locale/LocaleEnvironment.h"

namespace {

struct FormatRow {
    const char* note;
    CDateJulienne date;
    // Rows with a zero byte inside give an explicit length. Format gets only the c_str() pointer,
    // so the characters behind the zero show whether it reads past the end of the pattern.
    std::string pattern;
    const char* expected;
};

void ExpectFormats(const FormatRow* first, const FormatRow* last) {
    for (const FormatRow* row = first; row != last; ++row) {
        SCOPED_TRACE(row->note);
        EXPECT_EQ(row->date.Format(row->pattern.c_str()), row->expected);
    }
}

const CDateJulienne kSunday(2005, 2, 20);
const CDateJulienne kSaturday(2005, 2, 19);

}  // namespace

class DateFormat : public testing::Test {
protected:
    // gtest builds a new fixture for each test, so each one starts from the English names of "C",
    // whatever locale the machine or an earlier test had set.
    void SetUp() override { m_environment.SetAll("C"); }
    LocaleEnvironment m_environment;
};

TEST_F(DateFormat, WritesEveryPatternLetter) {
    // The week letters follow GetSemaine and not strftime: for Friday 7 January 2005 strftime
    // would write 01 for both %U and %W, while Format writes 00. %y is the year modulo 100, so
    // 12345 gives 45.
    const FormatRow rows[] = {
        {"date string", kSunday, "%Y%m%d", "20050220"},
        {"date string with a time of day", kSunday, "%Y%m%d000000", "20050220000000"},
        {"day with a leading zero", CDateJulienne(2005, 3, 5), "%d", "05"},
        {"day of the year in three digits", CDateJulienne(2005, 3, 5), "%j", "064"},
        {"last day of a leap year", CDateJulienne(2004, 12, 31), "%j", "366"},
        {"month in two digits", CDateJulienne(2005, 3, 5), "%m", "03"},
        {"weekday of a Sunday", kSunday, "%w", "0"},
        {"weekday of a Saturday", kSaturday, "%w", "6"},
        {"week from Sunday", kSunday, "%U", "08"},
        {"week from Monday", kSunday, "%W", "07"},
        {"whole weeks on Friday 7 January 2005", CDateJulienne(2005, 1, 7), "%U %W", "00 00"},
        {"year in four digits", CDateJulienne(5, 6, 7), "%Y", "0005"},
        {"two-digit year of year 5", CDateJulienne(5, 6, 7), "%y", "05"},
        {"two-digit year of 2005", kSunday, "%y", "05"},
        {"two-digit year of 1999", CDateJulienne(1999, 1, 1), "%y", "99"},
        {"five-digit year", CDateJulienne(12345, 1, 1), "%Y %y", "12345 45"},
        {"full weekday name", kSunday, "%A", "Sunday"},
        {"abbreviated weekday name", kSunday, "%a", "Sun"},
        {"full month name", kSunday, "%B", "February"},
        {"abbreviated month name", kSunday, "%b", "Feb"},
        {"header day label", kSunday, "%d/%m/%Y", "20/02/2005"},
    };
    ExpectFormats(std::begin(rows), std::end(rows));
}

TEST_F(DateFormat, HandlesPercentSignsAndOtherCharacters) {
    // A percent sign and the character after it are consumed as a pair. "%%%d" is therefore "%%"
    // followed by "%d" and gives "%20", and an unknown letter disappears together with its
    // percent. A percent at the end has no partner: the walk must stop there and not step over the
    // terminating zero, or the "X" behind it would appear.
    const FormatRow rows[] = {
        {"double percent", kSunday, "100%%", "100%"},
        {"unknown letter vanishes with its percent", kSunday, "a%Qb", "ab"},
        {"letters are case-sensitive", kSunday, "%D%M%J%u", ""},
        {"trailing percent is dropped", kSunday, "abc%", "abc"},
        {"trailing percent ends the walk", kSunday, std::string("abc%\0X", 6), "abc"},
        {"lone percent", kSunday, std::string("%\0%Y", 4), ""},
        {"empty pattern", kSunday, "", ""},
        {"upper-half byte after percent", kSunday, "%\xE9x", "x"},
        {"upper-half bytes elsewhere are copied", kSunday, "\xE9t\xE9 %Y", "\xE9t\xE9 2005"},
        {"percent after percent-percent", kSunday, "%%%d", "%20"},
        {"text around letters", kSunday, "[%d]", "[20]"},
    };
    ExpectFormats(std::begin(rows), std::end(rows));
}

TEST_F(DateFormat, DropsEveryByteOutsideTheLetterTable) {
    const std::string letters = "AaBbdjmUWwYy%";
    // Starts at 1 because a zero byte would end the pattern. Bytes from 128 up become negative
    // where char is signed, so this also covers a letter lookup that receives negative values.
    for (int byte = 1; byte < 256; ++byte) {
        if (letters.find(static_cast<char>(byte)) != std::string::npos) continue;
        SCOPED_TRACE(byte);
        const std::string pattern = {'<', '%', static_cast<char>(byte), '>'};
        EXPECT_EQ(kSunday.Format(pattern.c_str()), "<>");
    }
}

TEST_F(DateFormat, KeepsTextLongerThanTheClassicBuffer) {
    std::string pattern;
    std::string expected;
    // The result is 100 times 8 characters, 800 in all, and must come back uncut.
    for (int i = 0; i < 100; ++i) {
        pattern += "%Y%m%d";
        expected += "20050220";
    }
    EXPECT_EQ(kSunday.Format(pattern.c_str()), CString(expected));
}

TEST_F(DateFormat, NoPatternGivesAnEmptyText) { EXPECT_EQ(kSunday.Format(nullptr), ""); }

TEST_F(DateFormat, NamesEveryWeekdayAndMonthFromTheLocale) {
    const char* const days[7] = {"Monday", "Tuesday",  "Wednesday", "Thursday",
                                 "Friday", "Saturday", "Sunday"};
    const char* const shortDays[7] = {"Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"};
    CDateJulienne date(2005, 2, 21);  // a Monday
    // The date moves in step with i, so the weekday arrays must begin with Monday, the day of 21
    // February 2005, although GetJourSemaine numbers Sunday as 1.
    for (int i = 0; i < 7; ++i, date.AddJours(1)) {
        SCOPED_TRACE(days[i]);
        EXPECT_EQ(date.GetNomJour(FALSE), days[i]);
        EXPECT_EQ(date.GetNomJour(TRUE), shortDays[i]);
    }
    const char* const months[12] = {"January", "February", "March",     "April",   "May",      "June",
                                    "July",    "August",   "September", "October", "November", "December"};
    const char* const shortMonths[12] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                         "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    for (int m = 1; m <= 12; ++m) {
        SCOPED_TRACE(months[m - 1]);
        const CDateJulienne first(2005, m, 1);
        EXPECT_EQ(first.GetNomMois(FALSE), months[m - 1]);
        EXPECT_EQ(first.GetNomMois(TRUE), shortMonths[m - 1]);
    }
}

TEST_F(DateFormat, WritesFrenchNamesInWindows1252) {
    if (!LocaleEnvironment::Available("fr_FR.UTF-8")) GTEST_SKIP() << "no fr_FR.UTF-8 locale on this system";
    m_environment.SetAll("fr_FR.UTF-8");
    // The locale is UTF-8, yet the expected bytes are Windows-1252, with \xE9 as the single byte
    // for e acute, so the names must be converted on the way out. "d\xE9" is cut from "cembre"
    // because the hexadecimal escape would also take in the c.
    const FormatRow rows[] = {
        {"full names", kSunday, "%A %d %B %Y", "dimanche 20 f\xE9vrier 2005"},
        {"abbreviated names", kSunday, "%a %b", "dim. f\xE9vr."},
        {"August", CDateJulienne(2005, 8, 15), "%B", "ao\xFBt"},
        {"December", CDateJulienne(2005, 12, 25), "%A %B",
         "dimanche d\xE9"
         "cembre"},
    };
    ExpectFormats(std::begin(rows), std::end(rows));
}
