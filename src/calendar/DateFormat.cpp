// CDateJulienne::Format and the locale names behind its name letters.
//
// Pattern letters, case-sensitive; "%%" gives "%":
//   A  full weekday name        a  abbreviated weekday name
//   B  full month name          b  abbreviated month name
//   d  day of the month, 01-31  j  day of the year, 001-366
//   m  month, 01-12             w  weekday, 0 (Sunday) to 6 (Saturday)
//   U  GetSemaine(TRUE), 00-53  W  GetSemaine(FALSE), 00-53
//   Y  year, at least 4 digits  y  last two characters of the year as %04d
// "%" before any other character drops both; a "%" that ends the pattern is
// dropped.
#include <algorithm>
#include <cstdint>
#include <string>

#include "DateJulienne.h"
#include "platform/locale/LocaleInfo.h"

namespace {

// value in decimal, padded with leading zeros to at least width characters,
// the sign of a negative value included (as "%0*d" writes it).
std::string Chiffres(int value, int width) {
    char chiffres[16];
    int n = 0;
    for (std::int64_t v = value < 0 ? -std::int64_t{value} : value; n == 0 || v > 0; v /= 10)
        chiffres[n++] = static_cast<char>('0' + v % 10);
    std::string texte;
    if (value < 0) texte += '-';
    texte.append(static_cast<size_t>(std::max(0, width - n - (value < 0 ? 1 : 0))), '0');
    while (n > 0) texte += chiffres[--n];
    return texte;
}

// The name of a locale item; empty when the locale gives none.
CString NomLocale(LCTYPE type) {
    char buffer[256];
    if (GetLocaleInfoA(LOCALE_USER_DEFAULT, type, buffer, sizeof buffer) == 0) return {};
    return CString(buffer);
}

}  // namespace

// The result is not limited to 127 characters: a pattern that asks for more
// gets its whole text rather than a cut one.
CString CDateJulienne::Format(const char* pattern) const {
    std::string texte;
    if (pattern == nullptr) return {};
    const int annee = GetAnnee();
    const int jourSemaine = GetJourSemaine();
    for (const char* p = pattern; *p != '\0'; ++p) {
        if (*p != '%') {
            texte += *p;
            continue;
        }
        ++p;
        switch (*p) {
            case '\0':
                return CString(texte);
            case '%':
                texte += '%';
                break;
            case 'A':
                texte += GetNomJour(FALSE).bytes();
                break;
            case 'a':
                texte += GetNomJour(TRUE).bytes();
                break;
            case 'B':
                texte += GetNomMois(FALSE).bytes();
                break;
            case 'b':
                texte += GetNomMois(TRUE).bytes();
                break;
            case 'd':
                texte += Chiffres(GetJour(), 2);
                break;
            case 'j':
                texte += Chiffres(GetJourAnnee(), 3);
                break;
            case 'm':
                texte += Chiffres(GetMois(), 2);
                break;
            case 'U':
                texte += Chiffres(GetSemaine(TRUE), 2);
                break;
            case 'W':
                texte += Chiffres(GetSemaine(FALSE), 2);
                break;
            case 'w':
                texte += Chiffres(jourSemaine - 1, 1);
                break;
            case 'Y':
                texte += Chiffres(annee, 4);
                break;
            case 'y': {
                const std::string an = Chiffres(annee, 4);  // at least 4 characters
                texte += an.substr(an.size() - 2);
                break;
            }
            default:
                break;
        }
    }
    return CString(texte);
}

// Weekday 2 (Monday) takes name 1 … 7 (Saturday) name 6, and 1 (Sunday)
// name 7.
CString CDateJulienne::GetNomJour(BOOL bAbrege) const {
    const LCTYPE premier = bAbrege ? LOCALE_SABBREVDAYNAME1 : LOCALE_SDAYNAME1;
    const int jourSemaine = GetJourSemaine();
    const LCTYPE rang = jourSemaine == 1 ? 6 : static_cast<LCTYPE>(jourSemaine - 2);
    return NomLocale(premier + rang);
}

CString CDateJulienne::GetNomMois(BOOL bAbrege) const {
    const LCTYPE premier = bAbrege ? LOCALE_SABBREVMONTHNAME1 : LOCALE_SMONTHNAME1;
    return NomLocale(premier + static_cast<LCTYPE>(GetMois() - 1));
}
