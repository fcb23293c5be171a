// Pixels made by the caller put on a device context in one operation: the
// dithers, marks and icons of the window layer's controls.
#pragma once

#include <span>

#include "platform/base/CRect.h"
#include "platform/base/WinTypes.h"

class CDC;

namespace duvo::gdi {

// An image of r's size from pixels (r's width times its height, row by row
// from the top-left) blitted onto dc at r with the raster operation rop.
// FALSE, drawing nothing, for an empty r, too few pixels or an image that
// cannot be made.
BOOL BlitPixels(CDC& dc, const CRect& r, std::span<const COLORREF> pixels, DWORD rop);

}  // namespace duvo::gdi
