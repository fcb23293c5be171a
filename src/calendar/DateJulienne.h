// A date as one Julian Day Number in the proleptic Gregorian calendar, so
// that the next day is an addition and the days between two dates a
// subtraction. Year, month and day are computed back only when asked for.
#pragma once

#include <compare>

#include "platform/base/CObject.h"
#include "platform/base/CString.h"
#include "platform/base/WinTypes.h"

class CDateJulienne : public CObject {
public:
    // Day number 0.
    CDateJulienne() = default;
    // The day number of a calendar date. Nothing is validated: out-of-range
    // parts roll over (day 0 is the last day of the previous month, month 13
    // is January of the next year, month 0 December of the previous year).
    CDateJulienne(int nAnnee, int nMois, int nJour);
    CDateJulienne(const CDateJulienne&) = default;
    CDateJulienne& operator=(const CDateJulienne&) = default;
    ~CDateJulienne() override = default;

    int GetAnnee() const;
    // 1 (January) to 12.
    int GetMois() const;
    // 1 to 31.
    int GetJour() const;
    // 1 = Sunday, 2 = Monday … 7 = Saturday. A negative day number that is not
    // a multiple of 7 gives 1.
    int GetJourSemaine() const;
    // 1 to 366 for years from 1 on.
    int GetJourAnnee() const;
    // Whole weeks since 1 January, plus one on a Monday, and plus one on a
    // Sunday when bDimanche is TRUE. 0 to 53 for years from 1 on.
    int GetSemaine(BOOL bDimanche) const;

    // Shifts the date by n days, n of any sign.
    void AddJours(int n);
    // This date's day number minus other's, in days.
    int Ecart(CDateJulienne other) const;

    // The date as text by a pattern of percent letters (see DateFormat.cpp).
    CString Format(const char* pattern) const;
    // Weekday and month names of the user's locale, abbreviated when bAbrege
    // is TRUE; empty when the locale gives no name.
    CString GetNomJour(BOOL bAbrege) const;
    CString GetNomMois(BOOL bAbrege) const;

    friend bool operator==(const CDateJulienne& a, const CDateJulienne& b) {
        return a.m_nJourJulien == b.m_nJourJulien;
    }
    friend std::strong_ordering operator<=>(const CDateJulienne& a, const CDateJulienne& b) {
        return a.m_nJourJulien <=> b.m_nJourJulien;
    }

    // Day number arithmetic wraps around at the ends of the 32-bit range
    // (INT_MAX + 1 day is INT_MIN); no real date comes near either end.
    int m_nJourJulien = 0;
};
