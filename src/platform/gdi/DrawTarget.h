// Where a device context's pixels are, for one drawing call: the surface,
// the context's clip in surface coordinates and the offset from device to
// surface coordinates. Without a surface (record-only, nothing visible)
// there is nothing to draw.
#pragma once

#include "platform/gdi/DeviceContext.h"
#include "platform/gdi/Raster.h"

namespace duvo::gdi {

struct DrawTarget {
    Surface* surface = nullptr;
    Box clip;
    std::int64_t dx = 0, dy = 0;

    explicit DrawTarget(const DeviceContext& dc) {
        if (dc.clip().empty()) return;
        surface = dc.surface();
        dx = dc.origin().x;
        dy = dc.origin().y;
        clip = dc.clip().Offset(dx, dy);
    }
    explicit operator bool() const { return surface != nullptr; }
    // Fills a box of device coordinates.
    void Fill(const Box& device, Pixel p) const { FillBox(*surface, clip, device.Offset(dx, dy), p); }
};

}  // namespace duvo::gdi
