// The control's typed event helpers: each turns a bar's values into the
// arguments of its event and hands them to FireEvent.
#include <cstdint>

#include "model/DUVOCtrl.h"
#include "model/DUVOEvents.h"

void CDUVOCtrl::FireMovePlage(const CPlage& plage) {
    FireEvent(kEventMovePlage, {LONG{plage.IdPlage}, LONG{plage.IdItem}, plage.DateDebut, plage.DateFin});
}

void CDUVOCtrl::FireDeletePlage(const CPlage& plage) {
    FireEvent(kEventDeletePlage, {static_cast<SHORT>(static_cast<std::uint16_t>(plage.IdPlage))});
}

void CDUVOCtrl::FirePlageSelec(const CPlage& plage) { FireEvent(kEventPlageSelec, {LONG{plage.IdPlage}}); }

void CDUVOCtrl::FireSave(const CPlage& plage) {
    FireEvent(kEventSave,
              {LONG{plage.IdPlage}, LONG{plage.IdItem}, plage.LibPlage, plage.LibInfoBulle, plage.DateDebut,
               plage.DateFin, static_cast<LONG>(plage.CouleurFond), static_cast<LONG>(plage.CouleurBordure)});
}
