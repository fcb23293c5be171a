// One day entry of a bar: a whole day, or a span of hours within it.
#pragma once

#include "platform/base/CString.h"

class CJour {
public:
    CString DatePlage;     // YYYYMMDD
    CString HeureDebut;    // HH:MM or empty
    CString HeureFin;      // HH:MM or empty
    int MinutesDebut = 0;  // HeureDebut in minutes since midnight
    int MinutesFin = 0;    // HeureFin in minutes since midnight
};
