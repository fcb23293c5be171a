// The object behind a pen handle: style (PS_SOLID … PS_INSIDEFRAME), width in
// logical units (0 means one pixel) and colour.
#pragma once

#include "platform/base/WinTypes.h"
#include "platform/gdi/GdiObject.h"
#include "platform/gdi/ObjectPool.h"

namespace duvo::gdi {

// Made for every outline and fill of a paint: pooled (ObjectPool.h).
class PenObject : public GdiObject, public Pooled<PenObject> {
public:
    PenObject(int style, int width, COLORREF color, bool stock = false)
        : GdiObject(Kind::Pen, stock), style(style), width(width), color(color) {}

    const int style;
    const int width;
    const COLORREF color;

protected:
    std::unique_ptr<CGdiObject> MakeWrapper() override;
};

}  // namespace duvo::gdi
