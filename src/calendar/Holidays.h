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

// Easter Sunday of a year of the Gregorian calendar, for every int year.
CDateJulienne Paques(int year);

// The French name of month index (1 = "Janvier" … 12 = "D\xE9" "cembre"; 0 is
// "D\xE9" "cembre" too, for the month before January); empty outside 0 to 12.
CString LibelleMois(int index);
