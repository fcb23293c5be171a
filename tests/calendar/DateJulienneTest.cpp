/*
 * Checks CDateJulienne, which stores a date as one day number, against calendar rules written out
 * separately here. Dates go through the constructor into m_nJourJulien and come back through the
 * getters as a Civil, which is compared with IsLeap, DaysInMonth, Next, UnsignedSteps or strftime.
 * Fixed reference numbers anchor the walks, which by themselves prove only that days follow one
 * another. The last tests take the parts, shifts and differences to the ends of the int range,
 * where results must wrap and stay in range.
 */
#include "calendar/DateJulienne.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <cstdlib>
#include <ctime>

namespace {

struct Civil {
    int y;
    int m;
    int d;
    friend bool operator==(const Civil&, const Civil&) = default;
};

std::ostream& operator<<(std::ostream& out, const Civil& c) { return out << c.y << '-' << c.m << '-' << c.d; }

Civil CivilOf(const CDateJulienne& date) { return {date.GetAnnee(), date.GetMois(), date.GetJour()}; }

// Sets the day number directly and so bypasses the constructor, which lets the tests reach numbers
// without knowing their year, month and day.
CDateJulienne FromNumber(int number) {
    CDateJulienne date;
    date.m_nJourJulien = number;
    return date;
}

// Works for year 0 and negative years too, since only remainders equal to zero are tested: year 0
// is a leap year, which gives it the 29 February expected at day number 1721119.
bool IsLeap(int y) { return y % 4 == 0 && (y % 100 != 0 || y % 400 == 0); }

int DaysInMonth(int y, int m) {
    static const int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return m == 2 && IsLeap(y) ? 29 : kDays[m - 1];
}

// The calendar date after c.
Civil Next(Civil c) {
    if (c.d < DaysInMonth(c.y, c.m)) return {c.y, c.m, c.d + 1};
    if (c.m < 12) return {c.y, c.m + 1, 1};
    return {c.y + 1, 1, 1};
}

// The decomposition written as its 32-bit unsigned steps, meaningful from
// 1721120 to 1075462943.
Civil UnsignedSteps(int number) {
    // The product wraps modulo 2^32 and the subtraction brings it back, so the result is right
    // while 4 * number - 6884477 lies between 0 and 2^32 - 1. Day 1721120 gives 3, and 1075462943
    // gives exactly 4294967295; one day beyond either end wraps to a wrong value.
    std::uint32_t a = 4u * static_cast<std::uint32_t>(number) - 6884477u;
    // 146097 is the number of days in 400 years. As the value holds four times the days, the
    // quotient counts centuries. Day 2453422 gives 2929211, so 20 centuries and a remainder of
    // 7271, or 1817 whole days.
    const std::uint32_t centuries = a / 146097u;
    std::uint32_t r = (a % 146097u) / 4u;
    a = 4u * r + 3u;
    const std::uint32_t yearInCentury = a / 1461u;
    r = (a % 1461u) / 4u + 1u;
    // Years are counted from March, which puts the leap day last. Five months from March hold 153
    // days. Day 357 of that year gives 1782, hence month 11 and day 99 / 5 + 1 = 20.
    a = 5u * r - 3u;
    const std::uint32_t marchMonth = a / 153u;
    const std::uint32_t day = (a % 153u) / 5u + 1u;
    std::uint32_t year = 100u * centuries + yearInCentury;
    std::uint32_t month = marchMonth + 3u;
    // Months 10 and 11 after March are January and February of the next civil year. With 11 the
    // month becomes 2 and the year goes from 2004 to 2005, so day 2453422 is 20 February 2005.
    if (marchMonth >= 10u) {
        month = marchMonth - 9u;
        ++year;
    }
    return {static_cast<int>(year), static_cast<int>(month), static_cast<int>(day)};
}

}  // namespace

TEST(CDateJulienne, EveryDateOfYearsOneToNineThousandNineHundredNinetyNineRoundTrips) {
    const CDateJulienne first(1, 1, 1);
    // The start values come from the class itself, so this walk proves that numbers and weekdays
    // advance by one per day. The absolute value for 1 January of year 1 is pinned in
    // BuildsTheReferenceDayNumbers.
    int expectedNumber = first.m_nJourJulien;
    int expectedWeekday = first.GetJourSemaine();
    for (int y = 1; y <= 9999; ++y) {
        int dayOfYear = 1;
        for (int m = 1; m <= 12; ++m) {
            for (int d = 1; d <= DaysInMonth(y, m); ++d, ++dayOfYear) {
                const CDateJulienne date(y, m, d);
                const Civil back = CivilOf(date);
                if (date.m_nJourJulien != expectedNumber || back != Civil{y, m, d} ||
                    date.GetJourSemaine() != expectedWeekday || date.GetJourAnnee() != dayOfYear) {
                    ADD_FAILURE() << y << '-' << m << '-' << d << ": number " << date.m_nJourJulien
                                  << " (expected " << expectedNumber << "), back to " << back << ", weekday "
                                  << date.GetJourSemaine() << " (expected " << expectedWeekday
                                  << "), day of year " << date.GetJourAnnee() << " (expected " << dayOfYear
                                  << ")";
                    // Stops at the first mismatch, as one slip would shift the expected values of
                    // all later days and flood the log.
                    return;
                }
                ++expectedNumber;
                expectedWeekday = expectedWeekday % 7 + 1;
            }
        }
    }
    EXPECT_EQ(CDateJulienne(9999, 12, 31).Ecart(first), 3652058);
}

TEST(CDateJulienne, BuildsTheReferenceDayNumbers) {
    const struct {
        const char* note;
        int y, m, d;
        int number;
    } rows[] = {
        {"1 January 2000", 2000, 1, 1, 2451545},
        {"the chart's default first day", 2005, 2, 20, 2453422},
        {"28 February 2000", 2000, 2, 28, 2451603},
        {"29 February 2000", 2000, 2, 29, 2451604},
        {"1 March 2000", 2000, 3, 1, 2451605},
        {"28 February 1900", 1900, 2, 28, 2415079},
        {"1 March 1900", 1900, 3, 1, 2415080},
        {"29 February 1900 does not exist", 1900, 2, 29, 2415080},
        {"1 January of year 1", 1, 1, 1, 1721426},
        {"1 March of year 0", 0, 3, 1, 1721120},
        {"the empty date string's date", 0, 0, 0, 1721029},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.note);
        EXPECT_EQ(CDateJulienne(row.y, row.m, row.d).m_nJourJulien, row.number);
    }
}

TEST(CDateJulienne, RollsOutOfRangePartsOver) {
    // Parts outside their range carry into the next larger one. Day 0 is the day before the first,
    // so day 0 of March 2005 is 28 February and day -1 is the 27th; month 0 is December of the
    // year before.
    const struct {
        const char* note;
        Civil given;
        Civil expected;
    } rows[] = {
        {"day 0 of March", {2005, 3, 0}, {2005, 2, 28}},
        {"day 0 of March in a leap year", {2004, 3, 0}, {2004, 2, 29}},
        {"day 0 of January", {2005, 1, 0}, {2004, 12, 31}},
        {"day 32 of January", {2005, 1, 32}, {2005, 2, 1}},
        {"day 32 of December", {2005, 12, 32}, {2006, 1, 1}},
        {"29 February of a common year", {2005, 2, 29}, {2005, 3, 1}},
        {"month 13", {2005, 13, 1}, {2006, 1, 1}},
        {"month 14", {2005, 14, 1}, {2006, 2, 1}},
        {"month 0", {2005, 0, 1}, {2004, 12, 1}},
        {"month -1", {2005, -1, 1}, {2004, 11, 1}},
        {"negative day", {2005, 3, -1}, {2005, 2, 27}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.note);
        EXPECT_EQ(CivilOf(CDateJulienne(row.given.y, row.given.m, row.given.d)), row.expected);
    }
}

TEST(CDateJulienne, GivesWeekdaysDaysOfTheYearAndWeekNumbers) {
    const struct {
        const char* note;
        Civil date;
        // Runs from 1 for Sunday to 7 for Saturday, one more than strftime's %w.
        int weekday;
        int dayOfYear;
        int weekSunday;  // GetSemaine(TRUE)
        int weekMonday;  // GetSemaine(FALSE)
    } rows[] = {
        {"Sunday 20 February 2005", {2005, 2, 20}, 1, 51, 8, 7},
        {"Monday 21 February 2005", {2005, 2, 21}, 2, 52, 8, 8},
        {"Saturday 19 February 2005", {2005, 2, 19}, 7, 50, 7, 7},
        {"Sunday 1 January 2006", {2006, 1, 1}, 1, 1, 1, 0},
        {"Saturday 1 January 2005", {2005, 1, 1}, 7, 1, 0, 0},
        {"Monday 3 January 2005", {2005, 1, 3}, 2, 3, 1, 1},
        {"Friday 7 January 2005 counts whole weeks", {2005, 1, 7}, 6, 7, 0, 0},
        {"Friday 31 December 2004", {2004, 12, 31}, 6, 366, 52, 52},
        {"Saturday 31 December 2005", {2005, 12, 31}, 7, 365, 52, 52},
        {"Monday 31 December 2001", {2001, 12, 31}, 2, 365, 53, 53},
        {"Sunday 31 December 2000", {2000, 12, 31}, 1, 366, 53, 52},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.note);
        const CDateJulienne date(row.date.y, row.date.m, row.date.d);
        EXPECT_EQ(date.GetJourSemaine(), row.weekday);
        EXPECT_EQ(date.GetJourAnnee(), row.dayOfYear);
        EXPECT_EQ(date.GetSemaine(TRUE), row.weekSunday);
        EXPECT_EQ(date.GetSemaine(FALSE), row.weekMonday);
    }
}

// On Mondays the week number is strftime's %W, on Sundays with TRUE its %U.
TEST(CDateJulienne, WeekNumbersOfMondaysAndSundaysMatchStrftime) {
    for (CDateJulienne date(1990, 1, 1); date < CDateJulienne(2031, 1, 1); date.AddJours(1)) {
        std::tm tm{};
        tm.tm_year = date.GetAnnee() - 1900;
        tm.tm_mon = date.GetMois() - 1;
        tm.tm_mday = date.GetJour();
        // Called for its side effect: it fills in tm_wday and tm_yday, from which strftime
        // computes %W and %U. It reads the fields as UTC, so the local time zone and its clock
        // changes cannot move the day.
        timegm(&tm);
        char text[8];
        if (tm.tm_wday == 1) {
            std::strftime(text, sizeof text, "%W", &tm);
            ASSERT_EQ(date.GetSemaine(FALSE), std::atoi(text)) << date.Format("%Y-%m-%d").c_str();
            // On a Monday both settings give the %W number, and %U would not do as a reference.
            // For Monday 1 January 1990 %W is 01 but %U is 00, because no Sunday has passed yet.
            ASSERT_EQ(date.GetSemaine(TRUE), std::atoi(text)) << date.Format("%Y-%m-%d").c_str();
        } else if (tm.tm_wday == 0) {
            std::strftime(text, sizeof text, "%U", &tm);
            ASSERT_EQ(date.GetSemaine(TRUE), std::atoi(text)) << date.Format("%Y-%m-%d").c_str();
        }
        ASSERT_EQ(date.GetJourSemaine(), tm.tm_wday + 1) << date.Format("%Y-%m-%d").c_str();
    }
}

// The remainder by 7 keeps the sign of the day number; every negative
// remainder counts as Sunday, a zero one as Monday.
TEST(CDateJulienne, NegativeRemaindersCountAsSunday) {
    const struct {
        int number;
        int weekday;
    } rows[] = {
        {-1, 1}, {-6, 1}, {-8, 1}, {INT_MIN, 1}, {-7, 2}, {-14, 2}, {0, 2}, {6, 1}, {7, 2}, {INT_MAX, 3},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.number);
        // The weekday comes from the remainder by 7: 0 is Monday (2) and 6 is Sunday (1). INT_MAX
        // leaves 1, hence Tuesday (3), while INT_MIN leaves -2 and falls under the negative case.
        EXPECT_EQ(FromNumber(row.number).GetJourSemaine(), row.weekday);
    }
}

TEST(CDateJulienne, ShiftsAndMeasuresInDays) {
    CDateJulienne date(2000, 3, 1);
    date.AddJours(-1);
    EXPECT_EQ(CivilOf(date), (Civil{2000, 2, 29}));
    date.AddJours(366);
    EXPECT_EQ(CivilOf(date), (Civil{2001, 3, 1}));
    date.AddJours(0);
    EXPECT_EQ(CivilOf(date), (Civil{2001, 3, 1}));

    const CDateJulienne early(2005, 2, 20);
    const CDateJulienne late(2005, 3, 5);
    // Ecart is the object's day minus the argument's, so its sign tells the order: 8 days to 28
    // February plus 5 in March make 13.
    EXPECT_EQ(late.Ecart(early), 13);
    EXPECT_EQ(early.Ecart(late), -13);
    EXPECT_EQ(early.Ecart(early), 0);
}

TEST(CDateJulienne, CopiesAndComparesByDay) {
    const CDateJulienne zero;
    EXPECT_EQ(zero.m_nJourJulien, 0);

    CDateJulienne date(2005, 2, 20);
    const CDateJulienne copy(date);
    EXPECT_EQ(copy.m_nJourJulien, 2453422);
    CDateJulienne assigned;
    assigned = date;
    EXPECT_EQ(assigned, date);
    CDateJulienne& self = date;
    // Assigning through the reference makes this a self-assignment, which has to leave the number
    // intact.
    date = self;
    EXPECT_EQ(date.m_nJourJulien, 2453422);

    CDateJulienne next = date;
    next.AddJours(1);
    EXPECT_LT(date, next);
    EXPECT_NE(date, next);
    // Equality looks at the day number, not at the parts given: day 51 of January is 31 + 20, so
    // 20 February.
    EXPECT_EQ(date, CDateJulienne(2005, 1, 51));
}

TEST(CDateJulienne, DecompositionMatchesTheUnsignedStepsWhereTheyAreMeaningful) {
    constexpr int kFirst = 1721120;
    constexpr int kLast = 1075462943;
    // The stride shares no factor with 146097, the length of the 400-year cycle, so over this
    // range the samples reach every position in the cycle without visiting every number.
    for (std::int64_t n = kFirst; n <= kLast; n += 997) {
        const int number = static_cast<int>(n);
        ASSERT_EQ(CivilOf(FromNumber(number)), UnsignedSteps(number)) << number;
    }
    // The stride may jump over the upper limit, so the last 3001 numbers are checked one by one.
    for (int number = kLast - 3000; number <= kLast; ++number) {
        ASSERT_EQ(CivilOf(FromNumber(number)), UnsignedSteps(number)) << number;
    }
    EXPECT_EQ(CivilOf(FromNumber(kFirst)), (Civil{0, 3, 1}));
    EXPECT_EQ(CivilOf(FromNumber(kLast)), (Civil{2939805, 6, 5}));
}

// Below 1 March of year 0 and near the ends of the 32-bit range the days still
// follow one another as in the proleptic Gregorian calendar.
TEST(CDateJulienne, DecompositionContinuesTheCalendarOverEveryDayNumber) {
    const struct {
        const char* note;
        // 64 bits wide because the loop below increments past last: with an int, ++n after INT_MAX
        // would overflow.
        std::int64_t first;
        std::int64_t last;
    } spans[] = {
        {"lowest day numbers", INT_MIN, std::int64_t{INT_MIN} + 2000},
        {"around day number 0", -2000, 2000},
        {"the 1200 years before 1 March of year 0", 1721120 - 3 * 146097, 1721121},
        {"where the unsigned steps stop", 1075462943 - 2000, 1075462943 + 2000},
        {"highest day numbers", std::int64_t{INT_MAX} - 2000, INT_MAX},
    };
    for (const auto& span : spans) {
        SCOPED_TRACE(span.note);
        Civil previous = CivilOf(FromNumber(static_cast<int>(span.first)));
        for (std::int64_t n = span.first + 1; n <= span.last; ++n) {
            const Civil current = CivilOf(FromNumber(static_cast<int>(n)));
            ASSERT_EQ(current, Next(previous)) << "day number " << n;
            previous = current;
        }
    }
    // The spans show only that each date follows the one before, which a constant shift would also
    // satisfy. These points fix the dates themselves. Year 0 exists here, so 31 December of year
    // -1 comes directly before 1 January of year 0.
    const struct {
        int number;
        Civil expected;
    } points[] = {
        {1721119, {0, 2, 29}},  {1721060, {0, 1, 1}}, {1721059, {-1, 12, 31}},
        {1721029, {-1, 12, 1}}, {0, {-4713, 11, 24}},
    };
    for (const auto& point : points) {
        SCOPED_TRACE(point.number);
        EXPECT_EQ(CivilOf(FromNumber(point.number)), point.expected);
    }
}

TEST(CDateJulienne, HostileNumbersStayDefined) {
    // With such parts the date itself is not pinned. What must hold is that the getters stay
    // within their ranges, since code that indexes name tables by month or weekday depends on it,
    // and that Format still returns text.
    const struct {
        const char* note;
        int y, m, d;
    } parts[] = {
        {"all lowest", INT_MIN, INT_MIN, INT_MIN},
        {"all highest", INT_MAX, INT_MAX, INT_MAX},
        {"lowest year", INT_MIN, 1, 1},
        {"highest year", INT_MAX, 12, 31},
        {"lowest month", 2005, INT_MIN, 1},
        {"highest month", 2005, INT_MAX, 1},
        {"lowest day", 2005, 1, INT_MIN},
        {"highest day", 2005, 1, INT_MAX},
        {"mixed", INT_MAX, INT_MIN, INT_MAX},
    };
    for (const auto& row : parts) {
        SCOPED_TRACE(row.note);
        const CDateJulienne date(row.y, row.m, row.d);
        EXPECT_GE(date.GetMois(), 1);
        EXPECT_LE(date.GetMois(), 12);
        EXPECT_GE(date.GetJour(), 1);
        EXPECT_LE(date.GetJour(), 31);
        EXPECT_GE(date.GetJourSemaine(), 1);
        EXPECT_LE(date.GetJourSemaine(), 7);
        EXPECT_FALSE(date.Format("%Y%m%d%j%U%W%w%y").IsEmpty());
    }

    // Shifts wrap modulo 2^32 rather than saturate: INT_MAX + INT_MAX is 4294967294, which as a
    // signed 32-bit number is -2.
    const struct {
        const char* note;
        int start;
        int shift;
        int expected;
    } shifts[] = {
        {"past the highest number", INT_MAX, 1, INT_MIN},
        {"below the lowest number", INT_MIN, -1, INT_MAX},
        {"lowest shift", 0, INT_MIN, INT_MIN},
        {"highest shift", 0, INT_MAX, INT_MAX},
        {"highest shift from the highest number", INT_MAX, INT_MAX, -2},
    };
    for (const auto& row : shifts) {
        SCOPED_TRACE(row.note);
        CDateJulienne date = FromNumber(row.start);
        date.AddJours(row.shift);
        EXPECT_EQ(date.m_nJourJulien, row.expected);
    }

    // Differences wrap in the same way: INT_MIN - INT_MAX is -4294967295, and adding 2^32 gives 1.
    // The sign of Ecart is therefore no guide to the order of dates more than INT_MAX days apart.
    EXPECT_EQ(FromNumber(INT_MIN).Ecart(FromNumber(INT_MAX)), 1);
    EXPECT_EQ(FromNumber(INT_MAX).Ecart(FromNumber(INT_MIN)), -1);
    EXPECT_EQ(FromNumber(INT_MAX).Ecart(FromNumber(0)), INT_MAX);
}
