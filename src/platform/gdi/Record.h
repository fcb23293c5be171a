// One recorded drawing call, structured: the call with its arguments resolved
// to device units, the state it drew with, the clip in force and the target it
// drew on. Recorder.h keeps them in call order; its text dump is formatted
// from them, and a replay (the printing platform's) plays them onto another
// device.
//
// Targets. Every context that records draws on a target the recorder numbers
// in the order it first meets them: the surface the context draws on (a
// form's raster, a bitmap selected into a memory context), or, for a context
// without pixels (a record-only context, a printer page), the context itself.
// Window contexts of one form share its raster and differ by their origin:
// device point (0, 0) of the context is surface pixel `origin`.
//
// Coordinates are device units of the context that drew, 64 bits, as passed
// (half-open rectangles, not normalised).
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "platform/base/WinTypes.h"
#include "platform/gdi/Box.h"
#include "platform/gdi/LOGFONT.h"

namespace duvo::gdi {

class Surface;
class SizedFont;

using TargetId = std::uint32_t;

struct DevicePoint {
    std::int64_t x = 0;
    std::int64_t y = 0;
};

struct PenRecord {
    int style = 0;  // PS_*
    int width = 1;  // device units
    COLORREF color = 0;
};
struct BrushRecord {
    bool null = false;
    COLORREF color = 0;
};
struct BackgroundRecord {
    int mode = 2;  // TRANSPARENT or OPAQUE
    COLORREF color = 0;
};

// Pixels kept with a record, in the device coordinates of the context they
// come from: box is where pixels' top-left pixel and size lie.
struct PixelBlock {
    std::shared_ptr<const Surface> pixels;
    Box box;
    explicit operator bool() const { return pixels != nullptr; }
};

// One line of text as the raster lays it out: its reference point (the
// top-left corner of its cell, unturned), its width (the sum of the glyph
// advances) and the mnemonic characters underlined under it.
struct TextRun {
    std::string bytes;
    DevicePoint at;
    std::int64_t width = 0;
    std::vector<int> underlined;  // indexes into bytes
};

// What a text call drew with. font is the LOGFONT as selected (heights in
// logical units); sized the font realised at the device's pixel size, which
// lives as long as the process.
struct TextState {
    std::string bytes;  // as passed, Windows-1252
    LOGFONT font;
    SizedFont* sized = nullptr;
    COLORREF color = 0;
    BackgroundRecord bk;
    std::vector<TextRun> runs;
};

struct FillSolidRectCall {
    Box rect;
    COLORREF color = 0;
};
struct FillRectCall {
    Box rect;
    BrushRecord brush;
};
struct Draw3dRectCall {
    Box rect;
    COLORREF topLeft = 0;
    COLORREF bottomRight = 0;
};
struct RectangleCall {
    Box rect;
    PenRecord pen;
    BrushRecord brush;
    BackgroundRecord bk;
};
struct LineToCall {
    DevicePoint from, to;
    PenRecord pen;
    BackgroundRecord bk;
};
struct SetPixelCall {
    DevicePoint at;
    COLORREF color = 0;
};
struct TextOutCall {
    DevicePoint at;
    TextState text;
};
// The runs of a DrawText are clipped to rect unless format holds DT_NOCLIP.
struct DrawTextCall {
    Box rect;
    UINT format = 0;
    TextState text;
};
// A raster operation. For BitBlt, source is the target of the context the
// pixels come from (sourceOrigin that context's origin on it, src in its
// device coordinates) and sourcePixels what it held there at the time of the
// call: the source rectangle cut to the source's clip, empty when the source
// has no pixels. result is what the
// operation left in its area (cut to the clip), kept for the operations that
// read the destination when the context has pixels; a replay shows it where
// a vector cannot say the same.
struct BitBltCall {
    Box rect;
    DevicePoint src;
    DWORD rop = 0;
    BrushRecord brush;
    bool hasSource = false;
    TargetId source = 0;
    DevicePoint sourceOrigin;
    PixelBlock sourcePixels;
    PixelBlock result;
};
struct PatBltCall {
    Box rect;
    DWORD rop = 0;
    BrushRecord brush;
    PixelBlock result;
};

using Call = std::variant<FillSolidRectCall, FillRectCall, Draw3dRectCall, RectangleCall, LineToCall,
                          SetPixelCall, TextOutCall, DrawTextCall, BitBltCall, PatBltCall>;

struct Record {
    Call call;
    TargetId target = 0;
    DevicePoint origin;  // the context's device (0, 0) on its target
    Box clip;            // device coordinates; empty: nothing was drawn
};

// A target the records draw on: a surface (sized as it was when first met),
// or a context without pixels with its nominal size.
struct RecordTarget {
    enum class Kind { Surface, Device };
    Kind kind = Kind::Surface;
    std::int64_t width = 0;
    std::int64_t height = 0;
};

}  // namespace duvo::gdi
