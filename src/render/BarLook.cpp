/*
 * Paints a bar in layers, each over the last: fill, tracker outline, label. Trace works in dc's
 * logical coordinates except while the tracker draws, when a scope guard switches dc to device
 * units and then restores its mapping. Trace sets neither text colour nor background mode, so
 * PrepareLibelles must run on dc first.
 */
#include "render/BarLook.h"

#include "model/PlageTracker.h"
#include "platform/gdi/CBrush.h"
#include "platform/gdi/CDC.h"
#include "platform/gdi/CPen.h"

namespace {

// For its lifetime dc draws in device units: MM_TEXT with both origins at
// (0, 0). The tracker draws in the pixels of the surface it is given (on the
// band's off-screen image, pixel (0, 0) is the band's top-left corner).
class EnUnitesDevice {
public:
    // Members initialise in declaration order: mode and extents are read before anything changes,
    // and each origin call returns the old origin while zeroing it.
    explicit EnUnitesDevice(CDC& dc)
        : m_dc(dc),
          m_mode(dc.GetMapMode()),
          m_etendueFenetre(dc.GetWindowExt()),
          m_etendueVue(dc.GetViewportExt()),
          m_origineFenetre(dc.SetWindowOrg(0, 0)),
          m_origineVue(dc.SetViewportOrg(0, 0)) {
        dc.SetMapMode(MM_TEXT);
    }
    EnUnitesDevice(const EnUnitesDevice&) = delete;
    EnUnitesDevice& operator=(const EnUnitesDevice&) = delete;
    ~EnUnitesDevice() {
        // The mode goes back before the extents, because GDI ignores extents set under MM_TEXT.
        m_dc.SetMapMode(m_mode);
        m_dc.SetWindowExt(m_etendueFenetre);
        m_dc.SetViewportExt(m_etendueVue);
        m_dc.SetWindowOrg(m_origineFenetre);
        m_dc.SetViewportOrg(m_origineVue);
    }

private:
    CDC& m_dc;
    int m_mode;
    CSize m_etendueFenetre;
    CSize m_etendueVue;
    CPoint m_origineFenetre;
    CPoint m_origineVue;
};

void Remplit(CDC& dc, const CRect& fond, BarLook::Remplissage remplissage, COLORREF couleur) {
    if (remplissage == BarLook::Remplissage::Pixels) {
        dc.FillSolidRect(&fond, couleur);
        return;
    }
    CPen plumeNulle(PS_NULL, 1, 0);
    CBrush brosse(couleur);
    CPen* anciennePlume = dc.SelectObject(&plumeNulle);
    CBrush* ancienneBrosse = dc.SelectObject(&brosse);
    dc.Rectangle(&fond);
    // dc must release the local brush and pen before they are destroyed on return.
    if (ancienneBrosse) dc.SelectObject(ancienneBrosse);
    if (anciennePlume) dc.SelectObject(anciennePlume);
}

}  // namespace

void BarLook::PrepareLibelles(CDC& dc) {
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextColor(kCouleurLibelle);
}

UINT BarLook::Style() const {
    switch (m_aspect) {
        case Aspect::Selectionne:
            return m_poignees ? CRectTracker::solidLine + CRectTracker::resizeInside
                              : CRectTracker::solidLine;
        case Aspect::NonSelectionne:
            return CRectTracker::solidLine;
        case Aspect::Jours:
            return CRectTracker::dottedLine;
    }
    return CRectTracker::solidLine;
}

void BarLook::Trace(CDC& dc, const CPlage& b, const Placement& p) const {
    if (m_aspect != Aspect::Jours) Remplit(dc, p.fond, p.remplissage, Fond(b));
    if (CPlageTracker* tracker = b.pTracker.get()) {
        tracker->m_nStyle = Style();
        CRect contour = p.contour;
        // Converted before the guard resets the mapping: in MM_TEXT with window origin (0, 40) and
        // viewport origin (0, 0), logical top 41 becomes device top 1.
        dc.LPtoDP(&contour);
        tracker->m_rect = contour;
        const EnUnitesDevice unites(dc);
        tracker->Draw(&dc);
    }
    // The guard's scope has ended, so the label is placed in logical coordinates again.
    CRect libelle = p.libelle;
    dc.DrawText(b.LibPlage, &libelle, kFormatLibelle);
}
