/*
 * Reads times the lenient way the control does and, separately, tests them strictly. HourProblem
 * joins the two: IsHour decides whether a text is acceptable, and MinutesRead supplies what the
 * control makes of one that is not.
 */
#include "HourText.h"

#include <array>
#include <cstdio>

namespace duvo::checks {
namespace {

constexpr int kMinutesPerDay = 1440;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The number atoi reads from a piece of at most two characters.
int ReadPiece(std::string_view piece) {
    std::size_t k = 0;
    while (k < piece.size() && (piece[k] == ' ' || (piece[k] >= '\t' && piece[k] <= '\r'))) ++k;
    bool negative = false;
    // Steps past one sign at most, so "-1" gives -1 and "+5" gives 5.
    if (k < piece.size() && (piece[k] == '+' || piece[k] == '-')) negative = piece[k++] == '-';
    int value = 0;
    for (; k < piece.size() && IsDigit(piece[k]); ++k) value = value * 10 + (piece[k] - '0');
    return negative ? -value : value;
}

}  // namespace

int MinutesRead(std::string_view text) {
    const std::string_view hours = text.substr(0, 2);
    // substr throws when its start lies beyond the end, so a text too short to have a fourth
    // character gives an empty piece, read as 0.
    const std::string_view minutes = text.size() > 3 ? text.substr(3, 2) : std::string_view{};
    return ReadPiece(hours) * 60 + ReadPiece(minutes);
}

bool IsHour(std::string_view text, HourEnd end) {
    if (text.size() != 5 || !IsDigit(text[0]) || !IsDigit(text[1]) || text[2] != ':' || !IsDigit(text[3]) ||
        !IsDigit(text[4])) {
        return false;
    }
    const int hours = (text[0] - '0') * 10 + (text[1] - '0');
    const int minutes = (text[3] - '0') * 10 + (text[4] - '0');
    // Only 24:00 itself passes; 24:01 fails the hour test below.
    if (end == HourEnd::End && hours == 24 && minutes == 0) return true;
    return hours < 24 && minutes < 60;
}

std::optional<std::string> HourProblem(std::string_view name, std::string_view text, HourEnd end) {
    if (IsHour(text, end)) return std::nullopt;
    std::string message(name);
    message += " \"";
    message += text;
    message += "\" is not HH:MM within the day: the control reads ";
    const int minutes = MinutesRead(text);
    // "24:30" reads as 1470 and "-1:30" as -60 + 30 = -30; HourDigits takes neither.
    if (minutes < 0 || minutes > kMinutesPerDay) {
        return message + std::to_string(minutes) + " minutes from midnight, outside the day";
    }
    return message + HourDigits(minutes);
}

// 525 gives "08:45", and 1440 gives "24:00" rather than wrapping to 00:00.
std::string HourDigits(int minutes) {
    std::array<char, 32> digits{};
    std::snprintf(digits.data(), digits.size(), "%02d:%02d", minutes / 60, minutes % 60);
    return digits.data();
}

}  // namespace duvo::checks
