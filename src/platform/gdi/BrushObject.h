// The object behind a brush handle: a solid colour, or the null brush that
// fills nothing.
#pragma once

#include "platform/base/WinTypes.h"
#include "platform/gdi/GdiObject.h"
#include "platform/gdi/ObjectPool.h"

namespace duvo::gdi {

// Made for every outline and fill of a paint: pooled (ObjectPool.h).
class BrushObject : public GdiObject, public Pooled<BrushObject> {
public:
    BrushObject(COLORREF color, bool null, bool stock = false)
        : GdiObject(Kind::Brush, stock), color(color), null(null) {}

    const COLORREF color;
    const bool null;

protected:
    std::unique_ptr<CGdiObject> MakeWrapper() override;
};

}  // namespace duvo::gdi
