#include "Holidays.h"

#include "DateChaine.h"
#include "platform/base/IntegerArithmetic.h"

using duvo::FloorDiv;
using duvo::FloorMod;

namespace {

struct JourFerie {
    int nMois;
    int nJour;
    const char* libelle;
};

// Tested in this order.
constexpr JourFerie kJoursFeries[] = {
    {1, 1, "1er Janvier - Jour de l'Ans"},
    {5, 1, "1er Mai - F\xEAte du Travail"},
    {5, 8, "8 Mai - Victoire 1945"},
    {7, 14, "14 Juillet - F\xEAte nationale"},
    {8, 15, "15 Ao\xFBt - Assomption"},
    {11, 1, "1er Novembre - Toussaint"},
    {11, 11, "11 Novembre - Armistice 1918"},
    {12, 25,
     "25 D\xE9"
     "cembre - No\xEBl"},
};

// "Aout" is written without its circumflex, unlike the holiday text.
constexpr const char* kMois[] = {
    "D\xE9"
    "cembre",
    "Janvier",
    "F\xE9vrier",
    "Mars",
    "Avril",
    "Mai",
    "Juin",
    "Juillet",
    "Aout",
    "Septembre",
    "Octobre",
    "Novembre",
    "D\xE9"
    "cembre",
};

constexpr const char* kDimanche = "Dimanche";
constexpr const char* kSamedi = "Samedi";
constexpr const char* kLundiPaques = "Lundi de P\xE2ques";
constexpr const char* kAscension = "Ascension";

// The fixed holiday of a month and a day number, or null.
const char* JourFerieFixe(int nMois, int nJour) {
    for (const JourFerie& ferie : kJoursFeries) {
        if (ferie.nMois == nMois && ferie.nJour == nJour) return ferie.libelle;
    }
    return nullptr;
}

// "Dimanche", "Samedi", or null on a weekday.
const char* WeekEnd(const CDateJulienne& jour) {
    switch (jour.GetJourSemaine()) {
        case 1:
            return kDimanche;
        case 7:
            return kSamedi;
        default:
            return nullptr;
    }
}

// The day numbers of Easter Monday and Ascension of a year.
struct JoursDePaques {
    int nLundi;
    int nAscension;
};
JoursDePaques DePaques(int year) {
    CDateJulienne lundi = Paques(year);
    lundi.AddJours(1);
    CDateJulienne ascension = lundi;
    ascension.AddJours(38);
    return {lundi.m_nJourJulien, ascension.m_nJourJulien};
}

}  // namespace

CString LibelleJour(const CString& date) {
    const PartiesDate parties = DecoupeDateChaine(date);
    if (const char* fixe = JourFerieFixe(parties.nMois, parties.nJour)) return fixe;
    const CDateJulienne jour(parties.nAnnee, parties.nMois, parties.nJour);
    if (const char* weekEnd = WeekEnd(jour)) return weekEnd;
    const JoursDePaques paques = DePaques(parties.nAnnee);
    if (jour.m_nJourJulien == paques.nLundi) return kLundiPaques;
    if (jour.m_nJourJulien == paques.nAscension) return kAscension;
    return {};
}

const char* LibellesJours::De(const CDateJulienne& jour) {
    if (const char* fixe = JourFerieFixe(jour.GetMois(), jour.GetJour())) return fixe;
    if (const char* weekEnd = WeekEnd(jour)) return weekEnd;
    const int annee = jour.GetAnnee();
    if (!m_bPaques || annee != m_nAnnee) {
        const JoursDePaques paques = DePaques(annee);
        m_bPaques = true;
        m_nAnnee = annee;
        m_nLundiPaques = paques.nLundi;
        m_nAscension = paques.nAscension;
    }
    if (jour.m_nJourJulien == m_nLundiPaques) return kLundiPaques;
    if (jour.m_nJourJulien == m_nAscension) return kAscension;
    return "";
}

// Gauss's method for the Gregorian calendar, valid for every year:
//   y     the year
//   a     y's place in the 19-year lunar cycle
//   b, c  y's place in the 4-year leap cycle and in the 7-day week
//   k     the century, y / 100 rounded down
//   p, q  the century's lunar and solar corrections
//   M, N  the century's constants: M fixes the Paschal full moon, N the weekday
//   d     days from 21 March to the Paschal full moon, [0, 29]
//   e     days from the full moon to the Sunday after it, [0, 6]
// The remainders are taken non-negative, so years before 1 work too.
CDateJulienne Paques(int year) {
    const int y = year;
    int M = 24;  // the constants of the years 1900 to 2099
    int N = 5;
    if (y < 1900 || y > 2099) {
        const int k = FloorDiv(y, 100);
        const int p = FloorDiv(13 + 8 * k, 25);
        const int q = FloorDiv(k, 4);
        M = FloorMod(15 - p + k - q, 30);
        N = FloorMod(4 + k - q, 7);
    }
    const int a = FloorMod(y, 19);
    const int b = FloorMod(y, 4);
    const int c = FloorMod(y, 7);
    const int d = (19 * a + M) % 30;
    const int e = (2 * b + 4 * c + 6 * d + N) % 7;
    // The two exceptions keep Easter on or before 25 April. The second holds
    // only when (11 M + 11) mod 30 < 19, which M = 24 always meets.
    if (d == 29 && e == 6) return CDateJulienne(y, 4, 19);
    if (d == 28 && e == 6 && (11 * M + 11) % 30 < 19) return CDateJulienne(y, 4, 18);
    const int s = 22 + d + e;  // [22, 57] days into March
    return s <= 31 ? CDateJulienne(y, 3, s) : CDateJulienne(y, 4, s - 31);
}

CString LibelleMois(int index) {
    if (index < 0 || index > 12) return {};
    return kMois[index];
}
