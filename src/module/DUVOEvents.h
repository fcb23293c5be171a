// DISPIDs of the custom events of _DDUVOEvents, numbered in the order of the
// control's event table; MouseDown is the stock DISPID_MOUSEDOWN.
#pragma once

#include "platform/ole/IDispatch.h"

inline constexpr DISPID kEventMovePlage = 1;    // IdPlage, IdItem, DateDebut, DateFin
inline constexpr DISPID kEventDeletePlage = 2;  // IdPlage, 16 bits
inline constexpr DISPID kEventPlageSelec = 3;   // IdPlage
inline constexpr DISPID kEventSave = 4;         // IdPlage, IdItem, LibPlage, LibInfoBulle, dates, colours
