// Times of day as the control reads them: text HH:MM, from which it takes
// the number atoi reads from the first two characters as hours and the one
// it reads from the fourth and fifth as minutes ("8:30" reads as 8 hours and
// the minutes of "0", 08:00). An empty text reads as 00:00; a day entry whose
// two times are both empty covers its whole day.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace duvo::checks {

// Which end of a day entry a time is: only an end may be 24:00, the end of
// the day.
enum class HourEnd { Start, End };

// Minutes since midnight read from text.
int MinutesRead(std::string_view text);

// Whether text is HH:MM within the day: 00:00 to 23:59, and 24:00 for an end.
bool IsHour(std::string_view text, HourEnd end);

// What is wrong with the time text given as parameter `name`, as a sentence
// that says what the control reads instead; nothing when it is a time.
//   HeureDebut "8:30" is not HH:MM within the day: the control reads 08:00
std::optional<std::string> HourProblem(std::string_view name, std::string_view text, HourEnd end);

// Minutes since midnight in [0, 1440] as HH:MM.
std::string HourDigits(int minutes);

}  // namespace duvo::checks
