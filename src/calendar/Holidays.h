// French public holidays, weekend names and French month names, for the
// shading and the labels of the chart.
#pragma once

#include "DateJulienne.h"
#include "platform/base/CString.h"

// The label of a date string (only its first eight characters are read): a
// fixed holiday's text when its month and day numbers, as written, are those
// of one, whatever the year and the weekday; otherwise "Dimanche" or "Samedi"
// on a weekend; otherwise "Lundi de P\xE2ques" or "Ascension" on Easter Monday
// or Ascension; otherwise the empty string.
CString LibelleJour(const CString& date);

// The same labels for days given by their day numbers, without a text: the
// label of a day is LibelleJour of the day written "%Y%m%d" for every day of
// the years 1 to 9999, the years that text writes in four digits; a day of
// another year gets the label of the date its day number denotes. Easter is
// computed once for each year met, so that a walk over consecutive days (the
// grid's columns) costs one Easter per year.
class LibellesJours {
public:
    // The label as a static text; "" for a day without one.
    const char* De(const CDateJulienne& jour);

private:
    bool m_bPaques = false;  // the two days below are those of m_nAnnee
    int m_nAnnee = 0;
    int m_nLundiPaques = 0;  // day numbers
    int m_nAscension = 0;
};

// Easter Sunday of a year of the Gregorian calendar, for every int year.
CDateJulienne Paques(int year);

// The French name of month index (1 = "Janvier" … 12 = "D\xE9" "cembre"; 0 is
// "D\xE9" "cembre" too, for the month before January); empty outside 0 to 12.
CString LibelleMois(int index);
