// Date strings: text whose first eight characters are the date as YYYYMMDD,
// possibly followed by more (a time of day, as in "%Y%m%d000000"). Only those
// eight characters are read.
#pragma once

#include <string_view>

#include "DateJulienne.h"
#include "platform/base/CString.h"

// A number read from text as the C runtime's atoi reads it: leading blanks
// (space, \t, \n, \v, \f, \r) skipped, an optional sign, then the digits up to
// the first other character; no digits give 0. A value beyond the 32-bit
// range saturates at INT_MIN or INT_MAX.
int AtoiC(std::string_view text);

// The year, month and day numbers written in a date string, each piece (at 0
// of length 4, at 4 of length 2, at 6 of length 2) read with AtoiC. A string
// shorter than eight characters gives shorter or empty pieces, and an empty
// piece counts as 0.
struct PartiesDate {
    int nAnnee;
    int nMois;
    int nJour;
};
PartiesDate DecoupeDateChaine(const CString& date);

// The date a date string denotes; out-of-range parts roll over as the
// CDateJulienne constructor rolls them. The empty string gives the date
// (0, 0, 0), day number 1721029.
CDateJulienne DateFromChaine(const CString& date);
