/*
 * Checks how hour texts are judged and read: IsHour accepts or refuses a text as a start or an
 * end, MinutesRead gives the minutes the control takes from it even when refused, and HourProblem
 * puts both into words.
 */
#include "checks/HourText.h"

#include <gtest/gtest.h>

namespace duvo::checks {
namespace {

struct HourRow {
    const char* text;
    bool start;  // a start time
    bool end;    // an end time
    int minutes;
};

// Reading is by position, so "08h30" gives 8 * 60 + 30 = 510 though it is refused, and "24:01"
// gives 1441. 24:00 is the one text that may end a time but not start it.
TEST(HourText, ReadsAsTheControlDoes) {
    const HourRow rows[] = {
        {"08:30", true, true, 510},      {"00:00", true, true, 0},      {"23:59", true, true, 1439},
        {"24:00", false, true, 1440},  // the end of the day

        {"8:30", false, false, 480},  // minutes from the fourth character: "0"
        {"12", false, false, 720},       {"", false, false, 0},         {"24:01", false, false, 1441},
        {"12:60", false, false, 780},    {"25:00", false, false, 1500}, {"08h30", false, false, 510},
        {"08:30:00", false, false, 510}, {"-1:00", false, false, -60},
    };
    for (const HourRow& row : rows) {
        SCOPED_TRACE(row.text);
        EXPECT_EQ(IsHour(row.text, HourEnd::Start), row.start);
        EXPECT_EQ(IsHour(row.text, HourEnd::End), row.end);
        EXPECT_EQ(MinutesRead(row.text), row.minutes);
    }
}

TEST(HourText, ProblemSaysWhatIsRead) {
    EXPECT_EQ(HourProblem("HeureFin", "24:00", HourEnd::End), std::nullopt);
    EXPECT_EQ(HourProblem("HeureDebut", "8:30", HourEnd::Start),
              "HeureDebut \"8:30\" is not HH:MM within the day: the control reads 08:00");
    EXPECT_EQ(HourProblem("HeureFin", "25:00", HourEnd::End),
              "HeureFin \"25:00\" is not HH:MM within the day: the control reads 1500 minutes from midnight, "
              "outside the day");
}

}  // namespace
}  // namespace duvo::checks
