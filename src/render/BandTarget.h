// The band protocol's target, as a type. Every band of the control paints in
// three steps, each one object:
//
//     const CibleBande cible(*this);      // the target
//     CDCMemoire dc(cible, bande);        // the band's surface over it
//     ... draw on dc ...                  // the drawing
//
// and at the end of the scope the surface copies its image to the target
// (render/DCMemoire.h), then the target is given back. The target is the
// context of the OnDraw in progress when it is not the window's (a print's
// page, a container's context: DessinExterne), else a context on the
// control's window (none without a window: the band then paints nothing),
// clipped to CDUVOCtrl::m_rectRetrace while that is not empty. A band on the
// window tells the control's VueFenetre when it may reach the item column's
// pixels (see BandTarget.cpp).
#pragma once

class CDC;
class CDUVOCtrl;

class CibleBande {
public:
    explicit CibleBande(CDUVOCtrl& ctrl);
    // Gives a window context back; another context stays with its caller.
    ~CibleBande();
    CibleBande(const CibleBande&) = delete;
    CibleBande& operator=(const CibleBande&) = delete;

    // The target, not owned; null without a window.
    operator CDC*() const { return m_pCible; }
    // Whether the target is the control's window.
    bool Fenetre() const;

private:
    CDUVOCtrl& m_ctrl;
    CDC* m_pCible;
};

// For its lifetime, the bands of ctrl draw on pdc when pdc is not a context
// of the control's window (a print's page, a container's own context), and
// on the window otherwise, through a context of their own (the paint's
// context of a window paint is not used); the context the bands drew on
// before comes back afterwards.
class DessinExterne {
public:
    DessinExterne(CDUVOCtrl& ctrl, CDC* pdc);
    ~DessinExterne();
    DessinExterne(const DessinExterne&) = delete;
    DessinExterne& operator=(const DessinExterne&) = delete;

    // Whether the bands draw on pdc.
    bool Actif() const;

private:
    CDUVOCtrl& m_ctrl;
    CDC* m_pAvant;
};
