// Layout values shared by every control of the process. The bar tracker's
// rectangle adjustment cannot reach its control, so it reads these copies; the
// control's constructor, its paint, its press handler and the iniLargeurMarge
// change handler write them. The last control that wrote them wins.
#pragma once

#include "platform/base/CRect.h"
#include "platform/base/WinTypes.h"

extern RECT g_rectPlage;        // the bar's rectangle when its drag was armed, or the creation cell
extern int g_nLargeurJour;      // day column width (pixels), set by each paint
extern int g_nLargeurMarge;     // x of the first day column: a copy of iniLargeurMarge
extern int g_nNbJoursVisibles;  // number of day columns a bar may reach, set by each paint
extern BOOL g_bDeplacementY;    // a moved bar may change rows: a copy of iniDeplacementY
extern int g_nHauteurItem;      // row height: a copy of iniHauteurItem
extern int g_nHauteurEntete;    // y of the first row line: a copy of iniHauteurEntete
extern bool g_bCreation;        // the tracker is stretching a bar just created by a press
extern int g_nXCreation;        // left edge of the day column where that bar starts
