// One bar on a row: a span from DateDebut to DateFin, or, when either date is
// empty, one block per entry of its day list.
//
// A bar is a plain value. Copies share the bar's tracker and day list: the
// two are held through shared ownership, so every copy (the element of
// m_tabPlages, a working copy, a local) sees the same tracker rectangle and the
// same day entries, and both objects are released exactly once, when the last
// copy referring to them goes.
#pragma once

#include <memory>

#include "model/Jour.h"
#include "platform/base/CArray.h"
#include "platform/base/CString.h"
#include "platform/base/WinTypes.h"
#include "platform/window/ToolHint.h"

class CPlageTracker;

class CPlage {
public:
    int NumPlage = 0;   // the host's number; a bar created with the pointer gets m_nNbPlages + 1
    int IdPlage = 0;    // the key of every bar lookup, not necessarily unique
    int IdItem = 0;     // id of the item (row) the bar belongs to
    int Ligne = 0;      // display row of the bar's item, copied at each bar pass
    int IndexItem = 0;  // index in m_tabItems of the bar's item; -1 when none matched at AddPlage
    // Where the tooltip control keeps the bar's tool, for the bar pass to
    // reach it at every paint; a hint only (platform/window/ToolHint.h).
    // Here, it fills the room before the strings.
    ToolHint OutilInfoBulle = kNoToolHint;
    CString LibPlage;      // label drawn inside the bar
    CString LibInfoBulle;  // tooltip text
    CString DateDebut;     // first day, YYYYMMDD
    CString DateFin;       // last day, YYYYMMDD
    COLORREF CouleurFond = 0;
    COLORREF CouleurBordure = 0;
    bool Modifiee = false;                    // created or changed by the user since the last Save
    std::shared_ptr<CPlageTracker> pTracker;  // the bar's rectangle on screen as last drawn
    bool Selectionnee = false;
    int IdInfoBulle = 0;                    // id of the bar's tool in the tooltip control
    std::shared_ptr<CArray<CJour>> pJours;  // day entries in the order added
};

// The bar collection keeps a third change watcher, for the press's table of
// the listed bars (model/TouchesPlages.h).
template <>
inline constexpr int kCArrayWatchers<CPlage> = 3;
