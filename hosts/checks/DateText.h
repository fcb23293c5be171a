// Date texts as the control reads them. A date crosses the interface as text
// whose first eight characters are the year, month and day (YYYYMMDD, as in
// "20050503"); anything behind them is not read, so the control's own
// "%Y%m%d000000" (the dates its events give) is a date too. The control never
// refuses a date: it cuts the eight characters into 4 + 2 + 2, reads a number
// from each piece as atoi does (leading blanks, a sign, the digits up to the
// first other character, 0 when there are none) and lets a month or day out
// of range roll over into the next (day 0 of March is 28 February).
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace duvo::checks {

// The day the control reads from text, when it is one of the years 1 to
// 9999; nothing otherwise (an empty text reads as year 0, month 0, day 0).
std::optional<std::chrono::year_month_day> DayRead(std::string_view text);

// Whether the first eight characters of text are digits of a real day of the
// years 1 to 9999.
bool IsDate(std::string_view text);

// What is wrong with the date text given as parameter `name`, as a sentence
// that says what the control reads instead (the name left out when empty);
// nothing when it is a date.
//   DateDebut "2026-04-21" is not a date YYYYMMDD: the control reads 20251204 (4 December 2025)
std::optional<std::string> DateProblem(std::string_view name, std::string_view text);

// The day as the control writes it, eight digits YYYYMMDD.
std::string DateDigits(std::chrono::year_month_day day);

}  // namespace duvo::checks
