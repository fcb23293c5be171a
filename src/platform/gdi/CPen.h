// A pen: how lines and outlines are drawn. Styles PS_SOLID, PS_DOT (one pixel
// on, one off, from the start point), PS_DASH, PS_DASHDOT, PS_DASHDOTDOT,
// PS_NULL (draws nothing) and PS_INSIDEFRAME (solid; a wide one keeps a
// rectangle's outline inside the rectangle). Width 0 or 1 is one pixel; wider
// pens draw solid.
#pragma once

#include "platform/gdi/CGdiObject.h"

class CPen : public CGdiObject {
public:
    CPen() = default;
    // Creates the pen at once; an invalid style leaves the CPen empty.
    CPen(int nPenStyle, int nWidth, COLORREF crColor) { CreatePen(nPenStyle, nWidth, crColor); }

    // FALSE for a style outside PS_SOLID … PS_INSIDEFRAME, or when this CPen
    // already holds a pen. Only the low four bits of the style count.
    BOOL CreatePen(int nPenStyle, int nWidth, COLORREF crColor);

    operator HPEN() const;
    static CPen* FromHandle(HPEN h);
};
