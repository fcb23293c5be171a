// The other buttons and the keyboard: the left release, the right press
// that ends creation mode, the double click that opens or closes a group or
// reports a bar, and the Delete key that asks the host to delete the
// selected bars. The control deletes nothing itself: the host answers the
// DeletePlage event by calling the DeletePlage method.
#include <memory>
#include <optional>
#include <vector>

#include "model/DUVOCtrl.h"
#include "model/ModuleValues.h"
#include "model/PlageTracker.h"
#include "render/ControlGeometry.h"

namespace {

constexpr UINT kToucheSuppr = 0x2E;  // the Delete key's virtual key

// What tells one bar from every other while bars move in m_tabPlages: its
// own tracker, which every bar AddPlage makes owns and its copies share.
// Held, it cannot be freed and its address taken by a bar added later.
using IdentitePlage = std::shared_ptr<CPlageTracker>;

}  // namespace

// ---- Left release and right press

// The release that ends a drag is the tracker's and never comes here.
void CDUVOCtrl::OnLButtonUp(UINT nFlags, CPoint point) { COleControl::OnLButtonUp(nFlags, point); }

// The tracker's creation flag goes with the mode, as it does when a move
// ends the mode: no later drag may stretch from the old creation column.
void CDUVOCtrl::OnRButtonDown(UINT nFlags, CPoint point) {
    m_bCreationEnCours = false;
    m_bCreationPlage = false;
    g_bCreation = false;
    COleControl::OnRButtonDown(nFlags, point);
}

// ---- Double click

// In the item column, the group band on the row under the point opens or
// closes; in the grid, the first drawn bar under the point is reported. A
// row height below 1 pixel has no row under any point: nothing toggles.
// The first press of the double click has already been handled as a press.
// The window is repainted whole: the host's DblClick handler may change the
// chart before the paint, which shows it as it then stands.
void CDUVOCtrl::OnLButtonDblClk(UINT nFlags, CPoint point) {
    if (point.x < iniLargeurMarge) {
        const std::optional<Pixels> ligne =
            point.y < iniHauteurEntete ? std::nullopt : GeometrieDuControle(*this).LigneSous(point.y);
        // Row 0 and below lie above the grid: no group band is shown there.
        if (ligne && *ligne >= 1) {
            for (int i = 0; i < m_tabGroupes.GetSize(); ++i) {
                m_groupeCourant = m_tabGroupes[i];
                if (m_groupeCourant.Ligne != *ligne) continue;
                m_groupeCourant.Ouvert = !m_groupeCourant.Ouvert;
                m_tabGroupes.SetAt(i, m_groupeCourant);
                // The paint may then move the rows below the band instead
                // of drawing them all (render/DUVOCtrlBascule.cpp), if the
                // window's pixels were its own: nothing waited for a paint.
                const bool attente = GetUpdateRect(nullptr) != FALSE;
                InvalidateRect(nullptr, TRUE);
                m_vue.GroupeBascule(i, attente ? std::nullopt : std::optional<UINT>(GetUpdateSerial()));
                break;
            }
        }
    } else {
        for (int k = 0; k < m_tabPlagesTracees.GetSize(); ++k) {
            const int index = m_tabPlagesTracees[k];
            if (!m_tabPlages.IsValidIndex(index) || !m_tabPlages[index].pTracker) continue;
            m_nIndexPlage = index;
            m_plageCourante = m_tabPlages[index];
            if (m_plageCourante.pTracker->HitTest(point) == CRectTracker::hitNothing) continue;
            FirePlageSelec(m_plageCourante);
            break;
        }
    }
    COleControl::OnLButtonDblClk(nFlags, point);
}

// ---- Keys

// One DeletePlage per selected bar, in array order. The host's handler runs
// inside the event and may delete or add bars, so the selected bars are
// known by their identity before the first event; each is then looked up
// where it stands and reported if it is still there and still selected.
// No bar is reported twice or skipped because others moved.
void CDUVOCtrl::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags) {
    if (nChar == kToucheSuppr) {
        std::vector<IdentitePlage> selectionnees;
        for (int i = 0; i < m_tabPlages.GetSize(); ++i) {
            m_plageCourante = m_tabPlages[i];
            if (m_plageCourante.Selectionnee && m_plageCourante.pTracker)
                selectionnees.push_back(m_plageCourante.pTracker);
        }
        for (const IdentitePlage& identite : selectionnees) {
            for (int i = 0; i < m_tabPlages.GetSize(); ++i) {
                if (m_tabPlages[i].pTracker != identite) continue;
                m_plageCourante = m_tabPlages[i];
                if (m_plageCourante.Selectionnee) FireDeletePlage(m_plageCourante);
                break;
            }
        }
    }
    COleControl::OnKeyDown(nChar, nRepCnt, nFlags);
}
