/*
 * Checks the French labels of days and months and the Easter date that the movable holidays hang
 * on. Paques is compared with known dates and with a second algorithm, and LibelleJour with a
 * table of holidays, weekends and odd text. LibellesJours labels a date without going through
 * text; it is walked over the years 1 to 9999 and must agree with LibelleJour each day, so a
 * change to one has to be made in the other.
 */
#include "calendar/Holidays.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

struct Civil {
    int month;
    int day;
};

// Easter Sunday by the anonymous Gregorian algorithm (of 1876), which holds
// for every year from 1 on.
Civil AnonymousEaster(int year) {
    // For 2005: a = 10, b = 20, c = 5, d = 5, e = 0, f = 1, g = 6, h = 214 % 30 = 4, i = 1, k = 1,
    // l = 29 % 7 = 1 and m = 0. The sum is then 119, which gives month 119 / 31 = 3 and day 119 %
    // 31 + 1 = 27, so 27 March.
    const int a = year % 19;
    const int b = year / 100;
    const int c = year % 100;
    const int d = b / 4;
    const int e = b % 4;
    const int f = (b + 8) / 25;
    const int g = (b - f + 1) / 3;
    const int h = (19 * a + b - d - g + 15) % 30;
    const int i = c / 4;
    const int k = c % 4;
    const int l = (32 + 2 * e + 2 * i - h - k) % 7;
    // Takes a week off when Easter would fall too late. In 1981 h = 29 and l = 6, so m = 456 / 451
    // = 1 and the result is 19 April; without it the date would be 26 April.
    const int m = (a + 11 * h + 22 * l) / 451;
    const int month = (h + l - 7 * m + 114) / 31;
    const int day = (h + l - 7 * m + 114) % 31 + 1;
    return {month, day};
}

}  // namespace

TEST(LibelleJour, NamesHolidaysAndWeekends) {
    // The rows fix an order of precedence: a fixed holiday wins over Ascension and over the
    // weekend, and Easter Sunday is plain "Dimanche". Fixed holidays are matched on the month and
    // day as written, before any rollover. "20041232" denotes 1 January 2005, yet it gets only
    // that day's weekday label, "Samedi".
    const struct {
        const char* note;
        const char* date;
        const char* expected;
    } rows[] = {
        {"New Year", "20050101", "1er Janvier - Jour de l'Ans"},
        {"Labour Day", "20060501", "1er Mai - F\xEAte du Travail"},
        {"Victory Day", "20060508", "8 Mai - Victoire 1945"},
        {"national day", "20060714", "14 Juillet - F\xEAte nationale"},
        {"Assumption keeps its circumflex", "20060815", "15 Ao\xFBt - Assomption"},
        {"All Saints", "20061101", "1er Novembre - Toussaint"},
        {"Armistice", "20061111", "11 Novembre - Armistice 1918"},
        {"Christmas", "20061225",
         "25 D\xE9"
         "cembre - No\xEBl"},

        {"fixed holiday on a Saturday", "20070714", "14 Juillet - F\xEAte nationale"},
        {"fixed holiday on a Sunday", "20051225",
         "25 D\xE9"
         "cembre - No\xEBl"},
        {"Labour Day on Ascension", "20080501", "1er Mai - F\xEAte du Travail"},
        {"Victory Day on Ascension", "19970508", "8 Mai - Victoire 1945"},
        {"fixed holiday whatever the year", "00000101", "1er Janvier - Jour de l'Ans"},

        {"Easter Monday 2005", "20050328", "Lundi de P\xE2ques"},
        {"Ascension 2005", "20050505", "Ascension"},
        {"Easter Sunday 2005 is a Sunday", "20050327", "Dimanche"},
        {"Easter Monday 2006", "20060417", "Lundi de P\xE2ques"},
        {"Ascension 2006", "20060525", "Ascension"},
        {"Easter Monday after an 18 April Easter", "20490419", "Lundi de P\xE2ques"},
        {"Easter Monday after a 19 April Easter", "19810420", "Lundi de P\xE2ques"},

        {"Saturday", "20050219", "Samedi"},
        {"Sunday", "20050220", "Dimanche"},
        {"working day", "20050221", ""},
        {"time of day is ignored", "20050328000000", "Lundi de P\xE2ques"},
        {"time of day on a holiday", "20051225000000",
         "25 D\xE9"
         "cembre - No\xEBl"},

        {"rolled-over day is no holiday", "20041232", "Samedi"},
        {"rolled-over day takes the weekday of its date", "20050229", ""},
        {"empty string", "", ""},
        {"letters", "abcdefgh", ""},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.note);
        EXPECT_EQ(LibelleJour(row.date), row.expected);
    }
}

TEST(Paques, GivesTheKnownEasterSundays) {
    // Includes the earliest possible date, 22 March, the latest, 25 April, and the years 1954,
    // 1981, 2049 and 2076, where Gauss's rule needs its exceptions to come a week earlier.
    const struct {
        int year;
        int month;
        int day;
    } rows[] = {
        {2005, 3, 27}, {2006, 4, 16}, {1954, 4, 18}, {2049, 4, 18}, {1981, 4, 19}, {2076, 4, 19},
        {1818, 3, 22}, {2285, 3, 22}, {1886, 4, 25}, {1943, 4, 25}, {2038, 4, 25}, {2000, 4, 23},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.year);
        EXPECT_EQ(Paques(row.year), CDateJulienne(row.year, row.month, row.day));
    }
}

TEST(Paques, AgreesWithTheAnonymousAlgorithmForEveryYear) {
    for (int year = 1; year <= 100000; ++year) {
        const Civil expected = AnonymousEaster(year);
        const CDateJulienne easter = Paques(year);
        ASSERT_EQ(easter, CDateJulienne(year, expected.month, expected.day)) << year;
        ASSERT_EQ(easter.GetJourSemaine(), 1) << year;
    }
}

TEST(Paques, StaysBetween22MarchAnd25AprilForAnyYear) {
    for (const int year : {INT_MIN, INT_MIN + 1, -2000, -1, 0, INT_MAX - 1, INT_MAX}) {
        SCOPED_TRACE(year);
        // Measured as a distance from 22 March of the same year, so the check still works where
        // the day numbers wrap; 25 April is 34 days later.
        const int offset = Paques(year).Ecart(CDateJulienne(year, 3, 22));
        EXPECT_GE(offset, 0);
        EXPECT_LE(offset, 34);
    }
}

TEST(LibelleMois, NamesTheMonthsInFrench) {
    const struct {
        // Both 0 and 12 give December, so the index one before January is valid; anything else
        // outside 1 to 12 gives empty text. August is "Aout" here, without the circumflex of the
        // Assumption label.
        int index;
        const char* expected;
    } rows[] = {
        {0,
         "D\xE9"
         "cembre"},
        {1, "Janvier"},
        {2, "F\xE9vrier"},
        {3, "Mars"},
        {4, "Avril"},
        {5, "Mai"},
        {6, "Juin"},
        {7, "Juillet"},
        {8, "Aout"},
        {9, "Septembre"},
        {10, "Octobre"},
        {11, "Novembre"},
        {12,
         "D\xE9"
         "cembre"},
        {-1, ""},
        {13, ""},
        {INT_MIN, ""},
        {INT_MAX, ""},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.index);
        EXPECT_EQ(LibelleMois(row.index), row.expected);
    }
}

// The labels of the day numbers, walked as the grid walks its columns, are
// those of the same days written as text, for every day of the years 1 to
// 9999.
TEST(LibellesJours, AgreeWithTheTextRouteForEveryDayOfTheYears1To9999) {
    LibellesJours libelles;
    // The end is exclusive. The text route cannot go further, because it reads four characters as
    // the year: 1 January 10000 is written "100000101" and would be read as year 1000, month 0,
    // day 10.
    const CDateJulienne fin(10000, 1, 1);
    int differents = 0;
    for (CDateJulienne jour(1, 1, 1); jour < fin; jour.AddJours(1)) {
        const CString attendu = LibelleJour(jour.Format("%Y%m%d000000"));
        // The counter rises only when the labels differ, as && skips it otherwise. The first five
        // differences are printed, and all of them count in the final check.
        if (attendu != CString(libelles.De(jour)) && ++differents <= 5) {
            ADD_FAILURE() << jour.Format("%Y%m%d").c_str() << ": '" << libelles.De(jour) << "' instead of '"
                          << attendu.c_str() << "'";
        }
    }
    EXPECT_EQ(differents, 0);
}

TEST(LibellesJours, NameAnyDayNumberAndAnyOrderOfDays) {
    // One object serves all the calls, so anything it kept from an earlier year would show up as a
    // wrong label.
    LibellesJours libelles;
    EXPECT_STREQ(libelles.De(CDateJulienne(2005, 3, 28)), "Lundi de P\xE2ques");
    EXPECT_STREQ(libelles.De(CDateJulienne(2006, 4, 17)), "Lundi de P\xE2ques") << "another year";
    EXPECT_STREQ(libelles.De(CDateJulienne(2005, 5, 5)), "Ascension") << "and back";
    EXPECT_STREQ(libelles.De(CDateJulienne(2005, 2, 21)), "");
    EXPECT_STREQ(libelles.De(CDateJulienne(12005, 12, 25)),
                 "25 D\xE9"
                 "cembre - No\xEBl")
        << "beyond the four-digit years, the date the day number denotes";
    for (int n : {INT_MIN, -1, 0, 1, INT_MAX}) {
        CDateJulienne jour;
        jour.m_nJourJulien = n;
        EXPECT_NE(libelles.De(jour), nullptr) << n;
    }
}
