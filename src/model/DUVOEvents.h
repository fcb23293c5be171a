// The events of _DDUVOEvents, declared once: their DISPIDs, numbered in the
// order of the control's event table, and the arguments the control's typed
// fire helpers (CDUVOCtrl::FireMovePlage and the others) give them. MouseDown
// is the stock DISPID_MOUSEDOWN, fired by the framework (FireMouseDown).
#pragma once

#include "platform/ole/IDispatch.h"

inline constexpr DISPID kEventMovePlage = 1;    // IdPlage, IdItem, DateDebut, DateFin
inline constexpr DISPID kEventDeletePlage = 2;  // IdPlage, its low 16 bits
inline constexpr DISPID kEventPlageSelec = 3;   // IdPlage
inline constexpr DISPID kEventSave = 4;         // IdPlage, IdItem, LibPlage, LibInfoBulle, dates, colours
