// The object behind a bitmap handle: a surface of its own, and the memory
// device context it is selected into, if any (a bitmap is selected into one
// device context at a time; the stock one-pixel bitmap of fresh memory
// contexts into any number).
#pragma once

#include <memory>

#include "platform/gdi/GdiObject.h"
#include "platform/gdi/Surface.h"

namespace duvo::gdi {

class BitmapObject : public GdiObject {
public:
    explicit BitmapObject(std::shared_ptr<Surface> surface, bool stock = false)
        : GdiObject(Kind::Bitmap, stock), surface(std::move(surface)) {}

    const std::shared_ptr<Surface> surface;
    DeviceContext* selectedInto = nullptr;

protected:
    std::unique_ptr<CGdiObject> MakeWrapper() override;
};

}  // namespace duvo::gdi
