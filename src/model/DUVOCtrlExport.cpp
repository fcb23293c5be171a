// What the host reads back: one bar's numbers (GetPlage) and every bar the
// user changed (Save). Neither draws.
#include "model/DUVOCtrl.h"

#include <cstdint>

namespace {

constexpr size_t kTailleBlocPlage = 16;

void EcritEntier32(std::span<BYTE> bloc, size_t offset, LONG valeur) {
    const auto v = static_cast<std::uint32_t>(valeur);
    for (size_t octet = 0; octet < 4; ++octet) bloc[offset + octet] = static_cast<BYTE>(v >> (8 * octet));
}

// What identifies a bar across changes to m_tabPlages: its own tracker, else
// its own day list. Copies share both; no two bars share either.
const void* IdentiteDe(const CPlage& plage) {
    if (plage.pTracker) return plage.pTracker.get();
    return plage.pJours.get();
}

}  // namespace

// The block is a span rather than an address: the caller's memory is only
// written when it holds the whole 16-byte layout, so a wrong argument can
// never be overwritten past its end.
BOOL CDUVOCtrl::GetPlage(LONG IdPlage, std::span<BYTE> block) {
    if (TrouvePlage(IdPlage) < 0 || block.size() < kTailleBlocPlage) return FALSE;
    EcritEntier32(block, 0, m_plageCourante.IdPlage);
    EcritEntier32(block, 4, m_plageCourante.IdItem);
    EcritEntier32(block, 8, static_cast<LONG>(m_plageCourante.CouleurFond));
    EcritEntier32(block, 12, static_cast<LONG>(m_plageCourante.CouleurBordure));
    return TRUE;
}

// The host's handler runs inside FireSave and may add, change, delete or
// empty bars, or call Save again. So the mark is cleared on the bar itself
// before its event is fired: the event's arguments come from a copy, nothing
// is written back afterwards, and no change the handler made is overwritten.
// After the event the scan goes on after the reported bar if it is still at
// its index; otherwise bars moved, and the scan starts again from the first
// bar, which reports nothing twice since every bar already passed is either
// unmarked or gone. The scan ends: every event unmarks or loses one bar, and
// only the pointer handlers mark bars.
BOOL CDUVOCtrl::Save() {
    int i = 0;
    while (i < m_tabPlages.GetSize()) {
        m_plageCourante = m_tabPlages[i];
        if (!m_plageCourante.Modifiee) {
            ++i;
            continue;
        }
        m_plageCourante.Modifiee = false;
        m_tabPlages.SetAt(i, m_plageCourante);

        const CPlage rapportee = m_plageCourante;
        const void* identite = IdentiteDe(rapportee);
        FireSave(rapportee);

        if (identite && m_tabPlages.IsValidIndex(i) && IdentiteDe(m_tabPlages[i]) == identite) {
            m_plageCourante = m_tabPlages[i];
            ++i;
        } else {
            i = 0;
        }
    }
    return TRUE;
}
