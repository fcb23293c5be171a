// Handles of the drawing layer: opaque pointers to its internal objects.
// A handle names a live object until it is deleted; every call that takes a
// handle checks it against the table of live objects first, so a stale or
// made-up handle is refused instead of being followed.
#pragma once

namespace duvo::gdi {
class DeviceContext;
class GdiObject;
class PenObject;
class BrushObject;
class FontObject;
class BitmapObject;
}  // namespace duvo::gdi

using HDC = duvo::gdi::DeviceContext*;
using HGDIOBJ = duvo::gdi::GdiObject*;
using HPEN = duvo::gdi::PenObject*;
using HBRUSH = duvo::gdi::BrushObject*;
using HFONT = duvo::gdi::FontObject*;
using HBITMAP = duvo::gdi::BitmapObject*;
