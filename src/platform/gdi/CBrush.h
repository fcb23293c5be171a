// A brush: how rectangles are filled. Solid colours only; the stock
// NULL_BRUSH fills nothing.
#pragma once

#include "platform/gdi/CGdiObject.h"

class CBrush : public CGdiObject {
public:
    CBrush() = default;
    explicit CBrush(COLORREF crColor) { CreateSolidBrush(crColor); }

    // FALSE when this CBrush already holds a brush.
    BOOL CreateSolidBrush(COLORREF crColor);

    operator HBRUSH() const;
    static CBrush* FromHandle(HBRUSH h);
};
