// The band protocol's target, as a type. Every band of the control paints in
// three steps, each one object:
//
//     const CibleBande cible(*this);      // the target
//     CDCMemoire dc(cible, bande);        // the band's surface over it
//     ... draw on dc ...                  // the drawing
//
// and at the end of the scope the surface copies its image to the target
// (render/DCMemoire.h), then the target is given back. The target is the
// printing surface of the OnDraw in progress (ImpressionEnCours), else a
// context on the control's window (none without a window: the band then
// paints nothing).
#pragma once

class CDC;
class CDUVOCtrl;

class CibleBande {
public:
    explicit CibleBande(CDUVOCtrl& ctrl);
    // Gives a window context back; a printing surface stays with the print.
    ~CibleBande();
    CibleBande(const CibleBande&) = delete;
    CibleBande& operator=(const CibleBande&) = delete;

    // The target, not owned; null without a window.
    operator CDC*() const { return m_pCible; }

private:
    CDUVOCtrl& m_ctrl;
    CDC* m_pCible;
};

// For its lifetime, the bands of ctrl draw on pdc when pdc is a printing
// surface, and on the window otherwise (a screen paint's context is not
// used); the surface the bands drew on before comes back afterwards.
class ImpressionEnCours {
public:
    ImpressionEnCours(CDUVOCtrl& ctrl, CDC* pdc);
    ~ImpressionEnCours();
    ImpressionEnCours(const ImpressionEnCours&) = delete;
    ImpressionEnCours& operator=(const ImpressionEnCours&) = delete;

private:
    CDUVOCtrl& m_ctrl;
    CDC* m_pAvant;
};
