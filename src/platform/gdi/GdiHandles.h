// Handles of the drawing layer: opaque values that name its internal
// objects through the process's handle tables (platform/base/HandleTable.h),
// one for device contexts and one for pens, brushes, fonts and bitmaps. A
// handle names a live object until it is deleted; every call that takes a
// handle resolves it first, so a stale or made-up handle is refused instead
// of being followed. Pens, brushes, fonts and bitmaps share one handle type;
// the calls that need one kind check the object's.
#pragma once

namespace duvo::gdi {
class DeviceContext;
class GdiObject;
class PenObject;
class BrushObject;
class FontObject;
class BitmapObject;
}  // namespace duvo::gdi

// Never defined: the handle types are pointers to them only to be distinct.
struct DeviceContextHandle;
struct GdiObjectHandle;
using HDC = DeviceContextHandle*;
using HGDIOBJ = GdiObjectHandle*;
using HPEN = HGDIOBJ;
using HBRUSH = HGDIOBJ;
using HFONT = HGDIOBJ;
using HBITMAP = HGDIOBJ;
