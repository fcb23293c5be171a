// The off-screen surface every band of the chart paints through.
//
// On a screen target the band draws into an image of its own and reaches the
// target in one SRCCOPY when the CDCMemoire is destroyed, so a repaint never
// shows a half-drawn band. The CDCMemoire is itself the device context the
// band draws on, in the target's logical coordinates (control coordinates for
// a window): its window origin is the band's top-left corner. It starts as a
// fresh context (black text on an opaque white background, the system font,
// a black one-pixel pen, a white brush), with the band already filled in the
// target's background colour. What the band draws outside its rectangle is
// not shown.
//
// On a printing target there is no image: the CDCMemoire shares the target's
// context (its selected objects, colours and modes), fills the band on it and
// draws straight onto it, unclipped; nothing is copied.
//
// A band of zero or negative size paints nothing; so does a band whose image
// cannot be made, and every band on a target whose clip box is empty (it
// then draws on no context at all).
//
// A band of the control opens its CDCMemoire over the band's target
// (render/BandTarget.h: the printing surface of a print, else the window's
// context), which is given back after the CDCMemoire is closed:
//
//     const CibleBande cible(*this);
//     CDCMemoire dc(cible, CRect(0, 0, 100, 51));
//     dc.MoveTo(0, 50);
//     dc.LineTo(100, 50);
//     // at the end of the scope: copied, then the target given back
#pragma once

#include "platform/base/CRect.h"
#include "platform/gdi/CBitmap.h"
#include "platform/gdi/CDC.h"

class CDCMemoire : public CDC {
public:
    // pCible (not owned) must outlive the CDCMemoire; null paints nothing.
    // rectBande is in the target's logical coordinates.
    CDCMemoire(CDC* pCible, const CRect& rectBande);
    // Copies the image to the target once, selects the previous bitmap back,
    // then frees the image and the off-screen context (a printing target's
    // context is only let go of).
    ~CDCMemoire() override;

    CDCMemoire(const CDCMemoire&) = delete;
    CDCMemoire& operator=(const CDCMemoire&) = delete;

private:
    CDC* m_pCible;
    CBitmap m_image;
    CBitmap* m_pAncienBitmap = nullptr;
    CRect m_rectBande;
    // The part of the band the image holds (logical coordinates): the band
    // cut to what the target can show, so that a band far wider than its
    // window (a margin of two billion pixels) asks for no more pixels than
    // the window has. Empty when nothing goes through an image.
    CRect m_rectImage;
    bool m_bEcran = false;  // draws through the image: the target is not a printing surface
    bool m_bCopie = false;  // the image has been copied to the target
};
