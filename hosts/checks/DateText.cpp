#include "DateText.h"

#include <array>
#include <cstdint>
#include <cstdio>

namespace duvo::checks {
namespace {

// The number atoi reads from piece (at most 4 characters, so it never
// overflows): leading blanks, an optional sign, then digits.
int ReadPiece(std::string_view piece) {
    std::size_t k = 0;
    while (k < piece.size() && (piece[k] == ' ' || (piece[k] >= '\t' && piece[k] <= '\r'))) ++k;
    bool negative = false;
    if (k < piece.size() && (piece[k] == '+' || piece[k] == '-')) negative = piece[k++] == '-';
    int value = 0;
    for (; k < piece.size() && piece[k] >= '0' && piece[k] <= '9'; ++k) value = value * 10 + (piece[k] - '0');
    return negative ? -value : value;
}

// The piece of text at position `from` of at most `length` characters; empty
// past the end.
std::string_view Piece(std::string_view text, std::size_t from, std::size_t length) {
    return from < text.size() ? text.substr(from, length) : std::string_view{};
}

// The control's day number of year y, month m, day d (Tantzen's conversion,
// divisions truncating toward zero, the year counted from March), with
// every part in [-999, 9999]: the result stays within 64 bits by far.
std::int64_t DayNumber(std::int64_t y, std::int64_t m, std::int64_t d) {
    if (m > 2) {
        m -= 3;
    } else {
        m += 9;
        y -= 1;
    }
    const std::int64_t c = y / 100;
    const std::int64_t a = y % 100;
    return (146097 * c) / 4 + (1461 * a) / 4 + (153 * m + 2) / 5 + d + 1721119;
}

// Day numbers of 1 January 1970 (the clock's epoch), 1 January 1 and
// 31 December 9999.
constexpr std::int64_t kEpoch = 2440588;
constexpr std::int64_t kFirst = 1721426;
constexpr std::int64_t kLast = 5373484;

const std::array<const char*, 12> kMonths = {"January",   "February", "March",    "April",
                                             "May",       "June",     "July",     "August",
                                             "September", "October",  "November", "December"};

std::string Quoted(std::string_view text) {
    std::string out = "\"";
    out += text;
    return out + '"';
}

}  // namespace

std::optional<std::chrono::year_month_day> DayRead(std::string_view text) {
    const std::int64_t number =
        DayNumber(ReadPiece(Piece(text, 0, 4)), ReadPiece(Piece(text, 4, 2)), ReadPiece(Piece(text, 6, 2)));
    if (number < kFirst || number > kLast) return std::nullopt;
    return std::chrono::year_month_day{std::chrono::sys_days{std::chrono::days{number - kEpoch}}};
}

bool IsDate(std::string_view text) {
    if (text.size() < 8) return false;
    for (std::size_t k = 0; k < 8; ++k) {
        if (text[k] < '0' || text[k] > '9') return false;
    }
    const auto day = DayRead(text);
    // A real day reads back as the digits given; one that rolled over does not.
    return day && DateDigits(*day) == text.substr(0, 8);
}

std::optional<std::string> DateProblem(std::string_view name, std::string_view text) {
    if (IsDate(text)) return std::nullopt;
    std::string message(name);
    if (!message.empty()) message += ' ';
    message += Quoted(text) + " is not a date YYYYMMDD: the control reads ";
    const auto day = DayRead(text);
    if (!day) return message + "no day from it";
    return message + DateDigits(*day) + " (" + std::to_string(static_cast<unsigned>(day->day())) + ' ' +
           kMonths[static_cast<unsigned>(day->month()) - 1] + ' ' +
           std::to_string(static_cast<int>(day->year())) + ')';
}

std::string DateDigits(std::chrono::year_month_day day) {
    std::array<char, 40> digits{};
    std::snprintf(digits.data(), digits.size(), "%04d%02u%02u", static_cast<int>(day.year()),
                  static_cast<unsigned>(day.month()), static_cast<unsigned>(day.day()));
    return digits.data();
}

}  // namespace duvo::checks
