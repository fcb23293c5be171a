/*
 * Turns date text into calendar dates in two steps: fixed-position pieces are read as saturating
 * integers, then handed unvalidated to the day-number constructor, which absorbs out-of-range
 * parts.
 */
#include "DateChaine.h"

#include <climits>
#include <cstdint>

int AtoiC(std::string_view text) {
    size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || (text[i] >= '\t' && text[i] <= '\r'))) ++i;
    bool negatif = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negatif = text[i] == '-';
        ++i;
    }
    // Accumulated as a magnitude that stops growing past INT_MAX + 1, so that
    // any count of digits stays defined.
    constexpr std::int64_t kPlafond = std::int64_t{INT_MAX} + 1;
    std::int64_t valeur = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        // The largest value that can still grow is 2147483647, so one more digit gives at most
        // 21474836479, well within 64 bits; later digits are consumed but ignored.
        if (valeur < kPlafond) valeur = valeur * 10 + (text[i] - '0');
    }
    if (negatif) return valeur >= kPlafond ? INT_MIN : static_cast<int>(-valeur);
    return valeur > INT_MAX ? INT_MAX : static_cast<int>(valeur);
}

PartiesDate DecoupeDateChaine(const CString& date) {
    return {AtoiC(date.Mid(0, 4).bytes()), AtoiC(date.Mid(4, 2).bytes()), AtoiC(date.Mid(6, 2).bytes())};
}

CDateJulienne DateFromChaine(const CString& date) {
    const PartiesDate parties = DecoupeDateChaine(date);
    // "202403" has an empty day piece, so day 0 of March 2024 becomes 29 February 2024.
    return CDateJulienne(parties.nAnnee, parties.nMois, parties.nJour);
}
