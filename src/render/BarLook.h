// A bar's look, as the bar pass paints it and as a press redraws it at once
// on the window: its colours, its label's format, its tracker's style, and
// the order of its parts (the fill, the tracker's black outline with the
// handles of a selected bar, the label). Each caller places the parts from
// the rectangles its own step has: the bar pass from the bar's rectangle R,
// a press from the tracker rectangle T = (R.left + 2, R.top, R.right,
// R.bottom) the pass left behind; the two put the label one pixel apart.
#pragma once

#include "model/Plage.h"
#include "platform/base/CRect.h"
#include "platform/base/WinTypes.h"
#include "platform/gdi/GdiConstants.h"

class CDC;

class BarLook {
public:
    static constexpr COLORREF kCouleurSelection = 0xBEBEBE;  // fill of a selected bar
    static constexpr COLORREF kCouleurLibelle = 0xFFFFFF;    // labels, over the bar's fill
    static constexpr UINT kFormatLibelle = DT_SINGLELINE | DT_LEFT | DT_VCENTER | DT_NOPREFIX;

    enum class Aspect {
        Selectionne,     // the selection colour, a solid outline and, when allowed, the handles
        NonSelectionne,  // the bar's CouleurFond, a solid outline
        Jours,           // a day bar, whose day blocks are its fill: a dotted outline only
    };

    // How the fill is drawn: FillSolidRect over its pixels, or Rectangle with
    // the null pen and a solid brush, which fills one pixel less to the right
    // and bottom.
    enum class Remplissage { Pixels, RectangleSansPlume };

    // Where a caller's step puts the parts, in dc's logical coordinates.
    struct Placement {
        CRect fond;
        Remplissage remplissage = Remplissage::Pixels;
        // The tracker's rectangle while it draws; its outline lies one pixel
        // outside it.
        CRect contour;
        CRect libelle;
    };

    // poignees: a selected bar shows its left and right handles (a press on
    // a planning whose bars are fixed draws none).
    explicit BarLook(Aspect aspect, bool poignees = true) : m_aspect(aspect), m_poignees(poignees) {}

    // dc set for the labels of every bar drawn on it: white text over a
    // transparent background, so that a label sits on its bar's own fill.
    static void PrepareLibelles(CDC& dc);

    COLORREF Fond(const CPlage& b) const {
        return m_aspect == Aspect::Selectionne ? kCouleurSelection : b.CouleurFond;
    }
    UINT Style() const;

    // Draws bar b at p: the fill (none for a day bar), then, when b has a
    // tracker, its outline, the tracker taking the look's style and drawing
    // in device units (its rectangle is left as p.contour in device units,
    // for the caller to put back), then the label in the text colour and
    // font selected in dc.
    void Trace(CDC& dc, const CPlage& b, const Placement& p) const;

private:
    Aspect m_aspect;
    bool m_poignees;
};
