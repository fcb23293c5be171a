/*
 * Checks the strict and the lenient reading of date text side by side. IsDate accepts only real
 * dates written YYYYMMDD, with or without a time of day, while DayRead gives the day the control
 * makes of the text, rolled over if need be. DateProblem joins both into a message, or returns
 * nothing for a good date.
 */
#include "checks/DateText.h"

#include <gtest/gtest.h>

namespace duvo::checks {
namespace {

using namespace std::chrono;

struct DateRow {
    const char* text;
    bool date;
    const char* read;  // the day the control reads, YYYYMMDD, or "" for none
};

TEST(DateText, ReadsAsTheControlDoes) {
    // "2026-04-21" is cut into "2026", "-0" and "4-", so month 0 and day 4: 4 December 2025.
    const DateRow rows[] = {
        {"20050503", true, "20050503"},
        {"20050503000000", true, "20050503"},  // the events' dates
        {"20000229", true, "20000229"},
        {"00010101", true, "00010101"},
        {"99991231", true, "99991231"},

        {"2026-04-21", false, "20251204"},  // month "-0", day "4-"
        {"20050231", false, "20050303"},    // 31 February rolls over
        {"19000229", false, "19000301"},    // no leap day in 1900
        {"20051301", false, "20060101"},    // month 13
        {"20050500", false, "20050430"},    // day 0
        {"2005 5 3", false, "20050503"},    // blanks before the month and the day
        {"21/04/2026", false, "00210420"},  // pieces "21/0", "4/", "20"
        {"2005053", false, "20050503"},     // seven characters
        {"", false, ""},
        {"00000101", false, ""},  // year 0
        {"mai", false, ""},
    };
    for (const DateRow& row : rows) {
        SCOPED_TRACE(row.text);
        EXPECT_EQ(IsDate(row.text), row.date);
        const auto day = DayRead(row.text);
        // No day read is shown as "", so one column covers both outcomes.
        EXPECT_EQ(day ? DateDigits(*day) : "", row.read);
    }
}

TEST(DateText, EveryDayOfCenturiesIsADate) {
    // The range holds 1900 and 2100, which have no leap day, and 2000, which has one.
    for (sys_days d = sys_days{1900y / January / 1}; d <= sys_days{2100y / December / 31}; d += days{1}) {
        const std::string text = DateDigits(year_month_day{d});
        ASSERT_TRUE(IsDate(text)) << text;
        ASSERT_EQ(DayRead(text), year_month_day{d}) << text;
    }
}

TEST(DateText, ProblemSaysWhatIsRead) {
    EXPECT_EQ(DateProblem("DateDebut", "20050503"), std::nullopt);
    EXPECT_EQ(
        DateProblem("DateDebut", "2026-04-21"),
        "DateDebut \"2026-04-21\" is not a date YYYYMMDD: the control reads 20251204 (4 December 2025)");
    EXPECT_EQ(DateProblem("DatePlage", ""),
              "DatePlage \"\" is not a date YYYYMMDD: the control reads no day from it");
}

}  // namespace
}  // namespace duvo::checks
