#include "DateJulienne.h"

#include <cstdint>

#include "platform/base/IntegerArithmetic.h"

using duvo::FloorDiv;
using duvo::FloorMod;

namespace {

// Day number 1721119 is the last day of February of year 0: the March-based
// count of years starts the day after it.
constexpr std::int64_t kAvantMarsAn0 = 1721119;

// A 64-bit intermediate brought back to 32 bits modulo 2^32, so that day
// number arithmetic wraps around in a defined way at the ends of the range.
int Wrap32(std::int64_t value) { return static_cast<int>(static_cast<std::uint32_t>(value)); }

struct DateCivile {
    int nAnnee;
    int nMois;  // [1, 12]
    int nJour;  // [1, 31]
};

// Year, month and day of a day number, by the classic closed form on a year
// that starts on 1 March, so that the leap day is the last day of the year.
//
// The steps are those of the 32-bit unsigned form; here they run in 64 bits
// with the era count rounded down. From 1721120 (1 March of year 0) up to
// 1075462943, where 4 × number - 6884477 still fits in 32 bits unsigned, the
// results are identical. Outside that span the unsigned form wraps around and
// gives meaningless dates; this one goes on with the proleptic Gregorian
// calendar instead (year 0 and the years before it are counted as
// astronomers do: 0, -1, -2…), so every int gives a real date.
DateCivile Decompose(int nJourJulien) {
    // 4 × days since the start of the March-based year 0, minus 1.
    const std::int64_t a = 4 * (nJourJulien - kAvantMarsAn0) - 1;           // [-8.6e9, 8.6e9]
    const std::int64_t siecles = FloorDiv<std::int64_t>(a, 146097);         // centuries since year 0
    const std::int64_t jourSiecle = FloorMod<std::int64_t>(a, 146097) / 4;  // [0, 36524]
    const std::int64_t b = 4 * jourSiecle + 3;                              // [3, 146099]
    const std::int64_t anSiecle = b / 1461;                                 // [0, 99]
    const std::int64_t jourAn = (b % 1461) / 4 + 1;                         // [1, 366]
    const std::int64_t c = 5 * jourAn - 3;                                  // [2, 1827]
    const std::int64_t moisMars = c / 153;        // [0, 11], 0 for March … 11 for February
    const std::int64_t jour = (c % 153) / 5 + 1;  // [1, 31]

    std::int64_t annee = 100 * siecles + anSiecle;  // [-5.9e6, 5.9e6]
    std::int64_t mois = moisMars + 3;
    if (moisMars >= 10) {
        mois = moisMars - 9;
        ++annee;
    }
    return {static_cast<int>(annee), static_cast<int>(mois), static_cast<int>(jour)};
}

}  // namespace

// Tantzen's conversion (ACM algorithm 199), every division truncating toward
// zero. The parts are widened to 64 bits so that no int input overflows, and
// the day number is brought back to 32 bits modulo 2^32.
//
// The truncating divisions make the count of years before 1 March of year 0
// differ from the proleptic calendar by a day or two, so there the
// decomposition above is not its exact inverse; for every later date it is.
CDateJulienne::CDateJulienne(int nAnnee, int nMois, int nJour) {
    std::int64_t annee = nAnnee;
    std::int64_t mois = nMois;
    if (mois > 2) {
        mois -= 3;  // March is 0
    } else {
        mois += 9;  // January 10, February 11 of the previous March-based year
        annee -= 1;
    }
    const std::int64_t siecle = annee / 100;
    const std::int64_t anSiecle = annee % 100;
    m_nJourJulien =
        Wrap32(146097 * siecle / 4 + 1461 * anSiecle / 4 + (153 * mois + 2) / 5 + nJour + kAvantMarsAn0);
}

int CDateJulienne::GetAnnee() const { return Decompose(m_nJourJulien).nAnnee; }

int CDateJulienne::GetMois() const { return Decompose(m_nJourJulien).nMois; }

int CDateJulienne::GetJour() const { return Decompose(m_nJourJulien).nJour; }

int CDateJulienne::GetJourSemaine() const {
    // Day number 0 was a Monday. The remainder keeps the sign of the day
    // number, and every negative remainder counts as Sunday.
    static constexpr int kParReste[7] = {2, 3, 4, 5, 6, 7, 1};
    const int reste = m_nJourJulien % 7;
    return reste < 0 ? 1 : kParReste[reste];
}

int CDateJulienne::GetJourAnnee() const { return Ecart(CDateJulienne(GetAnnee(), 1, 1)) + 1; }

int CDateJulienne::GetSemaine(BOOL bDimanche) const {
    int semaine = Ecart(CDateJulienne(GetAnnee(), 1, 1)) / 7;
    const int jourSemaine = GetJourSemaine();
    if (jourSemaine == 1) {
        if (bDimanche) ++semaine;
    } else if (jourSemaine == 2) {
        ++semaine;
    }
    return semaine;
}

void CDateJulienne::AddJours(int n) { m_nJourJulien = Wrap32(std::int64_t{m_nJourJulien} + n); }

int CDateJulienne::Ecart(CDateJulienne other) const {
    return Wrap32(std::int64_t{m_nJourJulien} - other.m_nJourJulien);
}
