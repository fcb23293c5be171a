// The calendar members of the control: they forward to the calendar and read
// no state of the control.
#include "calendar/Holidays.h"
#include "model/DUVOCtrl.h"

CString CDUVOCtrl::GetLibelleJour(CString date) { return LibelleJour(date); }

CDateJulienne CDUVOCtrl::GetPaques(int year) { return Paques(year); }

CString CDUVOCtrl::GetLibelleMois(int index) { return LibelleMois(index); }
