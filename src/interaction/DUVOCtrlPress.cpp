// The left button press and the drag step of the pointer-move handler:
// bars under the pointer are selected and deselected and redrawn at once, a
// press on a selected bar arms its drag, the next move with the left button
// held runs the bar tracker's modal drag, and in creation mode a press makes
// a one-day bar that the same gesture stretches to the right.
//
// Pointer states (m_nPlageActive the bar of the last press, m_bPlageActive
// that bar may be dragged, and the two creation flags), and what each input
// draws and commits:
//
//   state            input                         next state       drawn            committed
//   ---------------  ----------------------------  ---------------  ---------------  ---------------------
//   Idle, Selected   press on an unselected bar    Selected         selected look    Selectionnee, active
//   Selected         press on the selected bar     Armed            -                active, g_rectPlage
//   Selected, Armed  press on no bar               Idle             unselected look  Selectionnee cleared
//   Armed            move, left button alone, on   Tracking         moving outline   -
//                    the bar
//   Armed            any other move                Armed            -                -
//   Tracking         release, or Escape            Armed            repaint asked    dates, row, MovePlage
//   Creation armed   press in the grid, items      Creation placed  -                a bar of one day
//   Creation armed   any other press               Idle             -                mode over
//   Creation placed  press                         Creation placed  -                -
//   Creation placed  move, left button alone, on   Creation         moving outline   -
//                    the new bar                   tracking
//   Creation placed  any other move                Idle             -                mode over
//   Creation         release, or Escape            Creation placed  repaint asked    dates, MovePlage
//   tracking
//
// With iniPlageFixe a press on a selected bar selects it again instead of
// arming it, so no drag ever starts.
//
// Every press ends with the framework's MouseDown. The right button ends
// creation mode in any state (DUVOCtrlButtons.cpp).
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "model/DUVOCtrl.h"
#include "model/ModuleValues.h"
#include "model/PlageTracker.h"
#include "model/TouchesPlages.h"
#include "platform/gdi/CDC.h"
#include "render/BarLook.h"
#include "render/ControlGeometry.h"
#include "render/GridBand.h"

namespace {

// Draws bar b's look straight onto dc (client coordinates, the label font
// and colour selected) from its tracker rectangle T = (x1 + 2, y1, x2,
// y1 + H): the fill over x1 + 1 … x2 − 2 by y1 + 1 … y1 + H − 2 (the
// rectangle (T.left − 1, T.top + 1, T.right, T.bottom) drawn with the null
// pen), the black outline on x1 … x2 − 1 by y1 … y1 + H − 1 with, for the
// selected look of a movable bar, its two handles, and the label in
// (T.left, T.top + 1, T.right − 1, T.bottom − 1). The tracker keeps the
// style of the look and gets T back.
void TraceAspect(CDC& dc, const CPlage& b, BarLook::Aspect aspect, BOOL plageFixe) {
    CPlageTracker& tracker = *b.pTracker;
    const CRect T = tracker.m_rect;
    BarLook::Placement place;
    place.fond = RectPixels{Pixels{T.left} - 1, Pixels{T.top} + 1, T.right, T.bottom}.EnCRect();
    place.remplissage = BarLook::Remplissage::RectangleSansPlume;
    place.contour =
        RectPixels{Pixels{T.left} - 1, Pixels{T.top} + 1, Pixels{T.right} - 1, Pixels{T.bottom} - 1}
            .EnCRect();
    place.libelle =
        RectPixels{T.left, Pixels{T.top} + 1, Pixels{T.right} - 1, Pixels{T.bottom} - 1}.EnCRect();
    BarLook(aspect, !plageFixe).Trace(dc, b, place);
    tracker.m_rect = T;
}

// A window context for the looks, clipped to the grid area, where the bar
// pass shows the bars: a bar lying above the grid (its item in a closed
// group, or scrolled away) can be hit in the header band, and its look must
// not be left over the header. Labels are drawn with a transparent
// background, white on the look's own fill, as the bar pass draws them.
class ContexteAspects {
public:
    explicit ContexteAspects(CDUVOCtrl& ctrl) : m_ctrl(ctrl) {
        EntreesGrille grille;
        grille.geometrie = GeometrieDuControle(ctrl);
        grille.zone = ctrl.m_rectZone;
        const CRect zone = ZoneGrille(grille);
        ctrl.m_pDC = ctrl.GetDC(&zone, OLEDC_PAINTBKGND);
        if (!ctrl.m_pDC) return;
        BarLook::PrepareLibelles(*ctrl.m_pDC);
        m_anciennePolice = ctrl.m_pDC->SelectObject(&ctrl.m_fontPlage);
    }
    ContexteAspects(const ContexteAspects&) = delete;
    ContexteAspects& operator=(const ContexteAspects&) = delete;
    ~ContexteAspects() {
        if (!m_ctrl.m_pDC) return;
        if (m_anciennePolice) m_ctrl.m_pDC->SelectObject(m_anciennePolice);
        m_ctrl.ReleaseDC(m_ctrl.m_pDC);
        m_ctrl.m_pDC = nullptr;
    }

private:
    CDUVOCtrl& m_ctrl;
    CFont* m_anciennePolice = nullptr;
};

// The low 32 bits of n + 1, so that a count at the top of the int range
// wraps instead of overflowing.
LONG Suivant(int n) { return static_cast<LONG>(static_cast<std::uint32_t>(n) + 1u); }

}  // namespace

// ---- The press

void CDUVOCtrl::OnLButtonDown(UINT nFlags, CPoint point) {
    if (m_bCreationPlage) {
        PresseCreation(point);
    } else {
        PresseSelection(point);
    }
    COleControl::OnLButtonDown(nFlags, point);
}

// The MovePlage that could be fired here, before any test, would carry the
// header height and the cell's top as a bar's ids, which no host can act on:
// nothing is fired at a creation press.
//
// A layout without column width or row height (a control no wider than its
// item column, a row height of 0 or below) has no cell under any point: the
// press is then one that cannot create, and creation mode ends.
void CDUVOCtrl::PresseCreation(CPoint point) {
    if (m_bCreationEnCours) return;

    const std::optional<RectPixels> cellule = GeometrieDuControle(*this).CelluleSous(point.x, point.y);
    if (!cellule || m_tabItems.GetSize() == 0 || point.y < iniHauteurEntete || point.x < iniLargeurMarge) {
        m_bCreationPlage = false;
        m_bCreationEnCours = false;
        return;
    }

    AddPlage(Suivant(m_nNbPlages), m_nIdPlageCreation, m_strLibPlageCreation, m_strLibInfoBulleCreation,
             static_cast<LONG>(m_nCouleurFondCreation), static_cast<LONG>(m_nCouleurBordureCreation),
             m_nIdItemCreation, "", "");
    // The new bar is the one AddPlage just appended. (Looked up by its
    // number instead, a bar of the host's that carries the same number would
    // be taken for it and moved to the pressed cell.)
    const int i = m_tabPlages.GetSize() - 1;
    m_plageCourante = m_tabPlages[i];
    m_plageCourante.Modifiee = true;
    m_tabPlages.SetAt(i, m_plageCourante);

    // Hit-tested from now on, before the next bar pass lists it.
    m_nIndexPlage = i;
    m_tabPlagesTracees.Add(i);

    g_bCreation = true;
    g_nXCreation = EnCoordonnee(cellule->left);
    RecalculePlage(cellule->EnCRect(), i);
    g_rectPlage = m_tabPlages[i].pTracker->m_rect;
    m_nPlageActive = i;
    m_bCreationEnCours = true;
    // The drag a previous press armed belonged to another bar; the new bar
    // is not selected and moves only by the creation stretch.
    m_bPlageActive = false;
}

// Every drawn bar under the point is processed, so overlapping bars are all
// selected; the last one hit in list order becomes the active bar. Entries of
// the list that designate no bar, and bars without a tracker, are skipped.
//
// The bars are tested in the press's packed table of the list
// (model/TouchesPlages.h); a bar neither hit nor selected is left as it is,
// its record not read, and only the bars that change are copied into the
// working copy. The working copy and m_nIndexPlage are left where a copy of
// every listed bar would have left them: at the last one.
void CDUVOCtrl::PresseSelection(CPoint point) {
    g_bCreation = false;
    if (!iniSelectionPlage || m_tabPlagesTracees.GetSize() == 0) return;

    const ContexteAspects contexte(*this);
    bool trouve = false;
    int derniere = -1;    // the last listed bar
    bool copiee = false;  // m_plageCourante holds it
    for (TouchesPlages::Touche& t : m_touches.De(m_tabPlages, m_tabPlagesTracees)) {
        const int index = t.index;
        derniere = index;
        const bool touchee = t.zone.PtInRect(point) != FALSE;
        copiee = touchee || t.selectionnee;
        if (!copiee) continue;

        m_plageCourante = m_tabPlages.GetAt(index);
        CPlageTracker& tracker = *m_plageCourante.pTracker;
        if (touchee && m_plageCourante.Selectionnee && !iniPlageFixe) {
            // Armed: nothing drawn, the bar not written back.
            m_bPlageActive = true;
            trouve = true;
            m_nPlageActive = index;
            g_rectPlage = tracker.m_rect;
        } else if (touchee) {
            m_bPlageActive = false;
            if (m_pDC) TraceAspect(*m_pDC, m_plageCourante, BarLook::Aspect::Selectionne, iniPlageFixe);
            m_plageCourante.Selectionnee = true;
            m_nPlageActive = index;
            trouve = true;
            m_tabPlages.SetAt(index, m_plageCourante);
        } else {
            if (m_pDC) TraceAspect(*m_pDC, m_plageCourante, BarLook::Aspect::NonSelectionne, iniPlageFixe);
            m_plageCourante.Selectionnee = false;
            m_tabPlages.SetAt(index, m_plageCourante);
        }
        t.selectionnee = m_plageCourante.Selectionnee;
    }
    TouchesPlages::Ecrites(m_tabPlages);
    if (derniere >= 0) m_nIndexPlage = derniere;
    if (derniere >= 0 && !copiee) m_plageCourante = m_tabPlages.GetAt(derniere);

    // The item pass numbers the rows and leaves the working copies at the
    // last item and group; its drawing is skipped when the window already
    // shows it (it would push the bars this loop reads out of the caches;
    // the looks drawn above are clipped to the grid, beside the column).
    if (ColonneMontree()) {
        NumeroteItems();
    } else {
        TraceItem();
    }
    if (!trouve) {
        m_nPlageActive = -1;
        m_bPlageActive = false;
    }
}

// ---- The drag step

// An active bar index that designates no bar counts as none.
void CDUVOCtrl::EtapeGlissement(UINT nFlags, CPoint point) {
    const bool actif = m_tabPlages.IsValidIndex(m_nPlageActive) && m_tabPlages[m_nPlageActive].pTracker;
    const auto sousLePointeur = [&] {
        return nFlags == MK_LBUTTON && m_plageCourante.pTracker->HitTest(point) != CRectTracker::hitNothing;
    };

    if (m_bCreationPlage && m_bCreationEnCours) {
        if (actif) {
            m_plageCourante = m_tabPlages[m_nPlageActive];
            if (sousLePointeur()) {
                GlissePlage(point, m_nPlageActive);
                return;
            }
        }
        // Any other move ends creation mode; so does one after the new bar
        // is gone (deleted or emptied by the host), which nothing could
        // stretch any more.
        m_bCreationEnCours = false;
        m_bCreationPlage = false;
        g_bCreation = false;
        return;
    }

    if (actif && m_bPlageActive) {
        m_plageCourante = m_tabPlages[m_nPlageActive];
        if (sousLePointeur()) GlissePlage(point, m_nPlageActive);
    }
}

// The modal drag from point, then its ending steps, whatever the drag
// returns: the tracker's rectangle back into dates and a row, MovePlage with
// the bar as it then stands, and the whole control invalidated so that the
// paint redraws it from the model.
//
// The drag's loop dispatches other messages; when the bar is no longer the
// one at index afterwards, nothing is committed for it and no event names
// it. The tracker is held for the loop's whole length, so that it outlives a
// bar removed meanwhile.
void CDUVOCtrl::GlissePlage(CPoint point, int index) {
    const std::shared_ptr<CPlageTracker> tracker = m_tabPlages[index].pTracker;
    tracker->Track(this, point, FALSE, nullptr);
    // The drag wrote the tracker alone; RecalculePlage may leave the record
    // as it was (no item on the row reached).
    m_touches.Oublie();

    if (m_tabPlages.IsValidIndex(index) && m_tabPlages[index].pTracker == tracker) {
        RecalculePlage(tracker->m_rect, index);
        FireMovePlage(m_plageCourante);
    }
    InvalidateRect(nullptr, TRUE);
}
