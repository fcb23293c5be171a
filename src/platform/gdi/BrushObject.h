// The object behind a brush handle: a solid colour, or the null brush that
// fills nothing.
#pragma once

#include "platform/base/WinTypes.h"
#include "platform/gdi/GdiObject.h"

namespace duvo::gdi {

class BrushObject : public GdiObject {
public:
    BrushObject(COLORREF color, bool null, bool stock = false)
        : GdiObject(Kind::Brush, stock), color(color), null(null) {}

    const COLORREF color;
    const bool null;

protected:
    std::unique_ptr<CGdiObject> MakeWrapper() override;
};

}  // namespace duvo::gdi
