// The internal device context behind an HDC: the device it draws on and the
// drawing state (selected objects, colours, modes, mapping, position).
//
// Devices. A window context draws on a part of a shared surface: device
// point (0, 0) is surface pixel `origin`, and nothing is drawn outside its
// clip rectangle (device coordinates). A printer context draws on a page
// surface at a printer resolution and reports IsPrinting; the printer context
// of a document (PrinterDocument.h) has no pixels: it records its page into
// the document's recorder, and its clip is its printable area. A memory
// context draws on the bitmap selected into it. A record-only context has no
// pixels. Any of them may also record into a Recorder.
//
// Lifetime, as for drawing objects (GdiObject.h): the context lives until it
// is deleted, and its memory until no CDC holds it any more; a deleted
// context draws nothing.
//
// Coordinates. Logical coordinates go to device coordinates through the
// window and viewport origins (and, in MM_ANISOTROPIC, the extents) in 64-bit
// arithmetic; results are held within ±2^40 so that no later sum overflows.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "platform/base/CRect.h"
#include "platform/gdi/BitmapObject.h"
#include "platform/gdi/Box.h"
#include "platform/gdi/BrushObject.h"
#include "platform/gdi/FontObject.h"
#include "platform/gdi/GdiConstants.h"
#include "platform/gdi/PenObject.h"
#include "platform/gdi/PrinterDocument.h"
#include "platform/gdi/Raster.h"
#include "platform/gdi/Recorder.h"
#include "platform/gdi/SizedFont.h"

class CDC;

namespace duvo::gdi {

class DeviceContext {
public:
    enum class Kind { Window, Printer, Memory, Record };

    // New, live contexts that no CDC holds yet: attach each to a CDC, which
    // deletes it when it is destroyed (or call CDC::DeleteDC).
    // Surface area: clip is in device coordinates, e.g. (0, 0, width, height)
    // of a window's client area at origin.
    static HDC CreateForSurface(std::shared_ptr<Surface> surface, CPoint origin, const CRect& clip);
    static HDC CreateForPrinter(std::shared_ptr<Surface> page, int dpi);
    // A page of document, recorded into its PageRecorder.
    static HDC CreateForDocument(const PrinterGeometry& geometry, std::shared_ptr<PrinterDocument> document);
    // No pixels; GetDeviceCaps reports size and dpi.
    static HDC CreateForRecording(std::shared_ptr<Recorder> recorder, CSize size, int dpi);
    // A memory context like compatible (resolution, size, recorder), or like
    // the screen when compatible is null, holding the stock 1 x 1 bitmap.
    static HDC CreateMemory(const DeviceContext* compatible);

    DeviceContext(const DeviceContext&) = delete;
    DeviceContext& operator=(const DeviceContext&) = delete;
    ~DeviceContext();

    // The context h names, or null when h names no live context.
    static DeviceContext* FromHandle(HDC h);
    // This context's handle (which resolves to nothing once it is deleted).
    HDC handle() const { return m_handle; }
    // Created and not yet deleted.
    bool live() const { return !m_deleted; }
    void Delete();
    void AddRef() { ++m_refs; }
    void Release();
    // The CDC that CDC::FromHandle gives for this context: it lives as long as
    // the context and neither holds nor deletes it.
    CDC* Wrapper();

    // ---- the device
    Kind kind() const { return m_kind; }
    bool printing() const { return m_kind == Kind::Printer; }
    int dpi() const { return m_dpi; }
    CSize size() const { return m_size; }
    // The sheet of a printer context (a surface's page: the page itself at
    // offset (0, 0)); the size at no offset for the others.
    const PrinterGeometry& geometry() const { return m_geometry; }
    // The document of a document's printer context, else null.
    PrinterDocument* document() const { return m_document.get(); }
    // The surface drawn on (the selected bitmap's for a memory context), or
    // null for a context without pixels.
    Surface* surface() const;
    std::shared_ptr<const Surface> sharedSurface() const;
    CPoint origin() const { return m_origin; }
    // Where drawing may touch, in device coordinates: empty without pixels,
    // except for a document's page, whose drawing is recorded within its
    // printable area.
    const Box& clip() const { return m_clip; }
    // The pixels of the device box, cut to the clip (empty when nothing is
    // left or there are no pixels).
    PixelBlock CopyPixels(const Box& device) const;
    // A number no other context of the process has.
    std::uint64_t serial() const { return m_serial; }
    // What drawing can reach, device coordinates (CDC::GetClipBox): the clip
    // on a device with pixels; on one without (record-only, a document's
    // printer context, a printer with no page) its nominal area, its size
    // (a document's printable area), cut by the clip rectangles set on it.
    // Empty when nothing is left.
    Box ClipBox() const;
    void IntersectClip(const Box& deviceBox);

    std::shared_ptr<Recorder> recorder;

    // ---- objects
    // Selects h (live, of a kind this context takes: bitmaps only into memory
    // contexts, and not while selected into another one) and returns the
    // object it replaces, kept alive by the reference; empty when h is
    // refused.
    ObjectRef<GdiObject> Select(GdiObject* h);
    PenObject* pen() const { return m_pen.get(); }
    BrushObject* brush() const { return m_brush.get(); }
    FontObject* font() const { return m_font.get(); }
    BitmapObject* bitmap() const { return m_bitmap.get(); }

    // The selected pen realised for device pixels; the gaps of a styled pen
    // take the current background (call at each drawing call).
    LinePen RealPen() const;
    bool PenIsNull() const { return m_pen->style == PS_NULL; }
    PenRecord PenState() const;
    BrushRecord BrushState() const { return {m_brush->null, m_brush->color}; }
    BackgroundRecord Background() const { return {bkMode, bkColor}; }
    // The selected font at the device's pixel size, realised on first use.
    SizedFont& RealFont();

    // ---- state
    COLORREF textColor = 0x000000;
    COLORREF bkColor = 0xFFFFFF;
    int bkMode = OPAQUE;
    CPoint position;  // logical

    int mapMode() const { return m_mapMode; }
    void SetMapMode(int mode);
    CPoint windowOrg, viewportOrg;
    CSize windowExt() const { return m_windowExt; }
    CSize viewportExt() const { return m_viewportExt; }
    void SetWindowExt(CSize e);
    void SetViewportExt(CSize e);

    std::int64_t ToDeviceX(std::int64_t x) const;
    std::int64_t ToDeviceY(std::int64_t y) const;
    Box ToDevice(const RECT& r) const { return ToDevice(Box::From(r)); }
    // A rectangle of logical coordinates (in 64 bits, so that x + width
    // cannot overflow) to device coordinates.
    Box ToDevice(const Box& r) const;
    std::int64_t ToLogicalX(std::int64_t x) const;
    std::int64_t ToLogicalY(std::int64_t y) const;
    // Lengths (no origins): logical to device and back.
    std::int64_t LengthToDeviceX(std::int64_t v) const;
    std::int64_t LengthToDeviceY(std::int64_t v) const;
    std::int64_t LengthToLogicalX(std::int64_t v) const;
    std::int64_t LengthToLogicalY(std::int64_t v) const;

    // ---- saved states: the selected pen, brush and font, the colours and
    // modes, the position, the mapping and the clip (the bitmap selected
    // into a memory context is not part of it).
    // Pushes the state; returns how many are saved, this one included.
    int Save();
    // Brings back saved state number saved (negative: counted back from the
    // last, -1 the last) and drops it and those saved after it; false, the
    // state unchanged, when there is no such state.
    bool Restore(int saved);

private:
    struct SavedState {
        ObjectRef<PenObject> pen;
        ObjectRef<BrushObject> brush;
        ObjectRef<FontObject> font;
        COLORREF textColor;
        COLORREF bkColor;
        int bkMode;
        CPoint position;
        int mapMode;
        CPoint windowOrg, viewportOrg;
        CSize windowExt, viewportExt;
        std::optional<Box> userClip;
    };

    DeviceContext(Kind kind, std::shared_ptr<Surface> surface, CPoint origin, std::optional<Box> clip,
                  CSize size, int dpi);
    void UpdateClip();
    bool Anisotropic() const;

    Kind m_kind;
    std::shared_ptr<Surface> m_surface;  // window and printer contexts
    CPoint m_origin;
    std::optional<Box> m_areaClip;  // window contexts: the area, device coordinates
    std::optional<Box> m_userClip;
    Box m_clip;
    CSize m_size;
    int m_dpi;
    PrinterGeometry m_geometry;
    std::shared_ptr<PrinterDocument> m_document;
    std::uint64_t m_serial;

    ObjectRef<PenObject> m_pen;
    ObjectRef<BrushObject> m_brush;
    ObjectRef<FontObject> m_font;
    ObjectRef<BitmapObject> m_bitmap;
    SizedFont* m_realFont = nullptr;

    int m_mapMode = MM_TEXT;
    CSize m_windowExt{1, 1};
    CSize m_viewportExt{1, 1};

    std::vector<SavedState> m_saved;

    bool m_deleted = false;
    int m_refs = 0;
    HDC m_handle = nullptr;
    std::unique_ptr<CDC> m_wrapper;
};

}  // namespace duvo::gdi
