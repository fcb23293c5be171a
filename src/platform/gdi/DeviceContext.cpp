/*
 * Holds the state of a drawing context: its selected objects, clip, coordinate mapping and saved
 * states, and the handle that names it. Drawing code asks it for device coordinates and for a pen
 * and font realised at device size. Two derived values must follow their sources: m_clip is
 * rebuilt by UpdateClip when the surface or user clip changes, and m_realFont is dropped when the
 * font, mapping mode or an extent changes. Deletion kills the handle at once, but the object lives
 * until its last reference is released.
 */
#include "platform/gdi/DeviceContext.h"

#include <algorithm>
#include <atomic>

#include "platform/base/HandleTable.h"
#include "platform/gdi/CDC.h"
#include "platform/gdi/FontEngine.h"
#include "platform/gdi/PenStyles.h"
#include "platform/gdi/StockObjects.h"

namespace duvo::gdi {

namespace {

using i64 = std::int64_t;
using i128 = __int128;

// Far beyond 32-bit coordinates, yet small enough that sums and differences of a few held values
// cannot overflow 64 bits.
constexpr i64 kLimit = i64{1} << 40;

i64 Hold(i128 v) { return static_cast<i64>(std::clamp<i128>(v, -kLimit, kLimit)); }

// a * num / den rounded to nearest, den != 0.
i64 MulDiv(i64 a, i64 num, i64 den) {
    // The product is formed in 128 bits because it can exceed 64. Moving the divisor's sign to it
    // leaves one rounding rule, with halves going away from zero: 7 * 1 / 2 gives 4 and -7 * 1 / 2
    // gives -4.
    i128 p = i128{a} * num;
    if (den < 0) p = -p, den = -den;
    const i128 half = den / 2;
    return Hold(p >= 0 ? (p + half) / den : -((-p + half) / den));
}

// Tells the recorder one context from another, also from one deleted before
// at the same address.
std::uint64_t NextSerial() {
    static std::atomic<std::uint64_t> next{1};
    return next++;
}

// Never destroyed: contexts still held at exit stay valid until the process
// ends.
HandleTable<DeviceContext>& Table() {
    static auto* table = new HandleTable<DeviceContext>;
    return *table;
}

// The dash pattern of a one-pixel styled pen, bit k = pixel k of the period;
// a solid pen is one pixel on.
struct Pattern {
    std::uint32_t bits = 1;
    int period = 1;
};
// Runs alternate between on and off, starting with on. Runs of 3 and 1 give bits 0111 and a period
// of 4. Pixels that are on must fall within the first 32, the width of bits.
Pattern PatternOf(int style) {
    const std::span<const int> runs = DashRuns(style);
    if (runs.empty()) return {};
    Pattern p{0, 0};
    bool on = true;
    for (int n : runs) {
        for (int i = 0; i < n; ++i, ++p.period)
            if (on) p.bits |= 1u << p.period;
        on = !on;
    }
    return p;
}

}  // namespace

DeviceContext::DeviceContext(Kind kind, std::shared_ptr<Surface> surface, CPoint origin,
                             std::optional<Box> clip, CSize size, int dpi)
    : m_kind(kind),
      m_surface(std::move(surface)),
      m_origin(origin),
      m_areaClip(clip),
      m_size(size),
      m_dpi(dpi > 0 ? dpi : 96),
      m_geometry{size, size, CPoint(), m_dpi},
      m_serial(NextSerial()),
      m_pen(DefaultPen()),
      m_brush(DefaultBrush()),
      m_font(DefaultFont()) {
    // A memory context starts with the default bitmap, and Select relies on m_bitmap being set.
    // This must precede UpdateClip, which reads the surface through the bitmap.
    if (kind == Kind::Memory) {
        m_bitmap = ObjectRef<BitmapObject>(DefaultBitmap());
    }
    UpdateClip();
    m_handle = reinterpret_cast<HDC>(Table().Add(this));
}

DeviceContext::~DeviceContext() {
    Table().Remove(reinterpret_cast<std::uintptr_t>(m_handle));
    // Frees the bitmap to be selected into another context.
    if (m_bitmap && m_bitmap->selectedInto == this) m_bitmap->selectedInto = nullptr;
    if (m_wrapper) {
        m_wrapper->m_hDC = nullptr;
        m_wrapper->m_context = nullptr;
    }
}

HDC DeviceContext::CreateForSurface(std::shared_ptr<Surface> surface, CPoint origin, const CRect& clip) {
    // The size is read before the surface pointer is moved into the new context.
    const CSize size = surface ? CSize(surface->width(), surface->height()) : CSize();
    return (new DeviceContext(Kind::Window, std::move(surface), origin, Box::From(clip), size, 96))->handle();
}

HDC DeviceContext::CreateForPrinter(std::shared_ptr<Surface> page, int dpi) {
    const CSize size = page ? CSize(page->width(), page->height()) : CSize();
    return (new DeviceContext(Kind::Printer, std::move(page), CPoint(), std::nullopt, size, dpi))->handle();
}

HDC DeviceContext::CreateForDocument(const PrinterGeometry& geometry,
                                     std::shared_ptr<PrinterDocument> document) {
    auto* dc =
        new DeviceContext(Kind::Printer, nullptr, CPoint(), std::nullopt, geometry.printable, geometry.dpi);
    dc->m_geometry = geometry;
    // The constructor has already replaced a resolution of zero or less with 96, so its value
    // overrides the one in the geometry.
    dc->m_geometry.dpi = dc->m_dpi;
    dc->recorder = document ? document->PageRecorder() : nullptr;
    dc->m_document = std::move(document);
    // The constructor ran its own update without a document or surface and left the clip empty.
    // With the document set, the clip becomes the printable area.
    dc->UpdateClip();
    return dc->handle();
}

HDC DeviceContext::CreateForRecording(std::shared_ptr<Recorder> recorder, CSize size, int dpi) {
    auto* dc = new DeviceContext(Kind::Record, nullptr, CPoint(), std::nullopt, size, dpi);
    dc->recorder = std::move(recorder);
    return dc->handle();
}

HDC DeviceContext::CreateMemory(const DeviceContext* compatible) {
    auto* dc =
        new DeviceContext(Kind::Memory, nullptr, CPoint(), std::nullopt,
                          compatible ? compatible->m_size : CSize(), compatible ? compatible->m_dpi : 96);
    // Sharing the recorder lets drawing into the memory context be recorded along with the context
    // it was made from.
    if (compatible) dc->recorder = compatible->recorder;
    return dc->handle();
}

DeviceContext* DeviceContext::FromHandle(HDC h) {
    return Table().Resolve(reinterpret_cast<std::uintptr_t>(h));
}

// The handle stops resolving at once, while an object still referenced waits for Release to free
// it. The flag makes a second call do nothing.
void DeviceContext::Delete() {
    if (m_deleted) return;
    m_deleted = true;
    Table().Remove(reinterpret_cast<std::uintptr_t>(m_handle));
    if (m_refs == 0) delete this;
}

void DeviceContext::Release() {
    if (--m_refs == 0 && m_deleted) delete this;
}

CDC* DeviceContext::Wrapper() {
    if (!m_wrapper) {
        m_wrapper = std::make_unique<CDC>();
        m_wrapper->m_hDC = m_handle;
        m_wrapper->m_context = this;
        m_wrapper->m_isWrapper = true;
    }
    return m_wrapper.get();
}

Surface* DeviceContext::surface() const {
    if (m_kind == Kind::Memory) return m_bitmap ? m_bitmap->surface.get() : nullptr;
    return m_surface.get();
}

std::shared_ptr<const Surface> DeviceContext::sharedSurface() const {
    if (m_kind == Kind::Memory) return m_bitmap ? m_bitmap->surface : nullptr;
    return m_surface;
}

// The returned box is the part inside the clip and may be smaller than the one asked for. No
// surface or no overlap gives an empty block.
PixelBlock DeviceContext::CopyPixels(const Box& device) const {
    Surface* s = surface();
    const Box box = device.Intersect(m_clip);
    if (!s || box.empty()) return {};
    // The whole surface: a snapshot, which a surface freed right after
    // gives its pixels to without a copy.
    if (const Box on = box.Offset(m_origin.x, m_origin.y);
        on.left == 0 && on.top == 0 && on.right == s->width() && on.bottom == s->height())
        return {Surface::SnapshotOf(*s), box};
    // The surface may start unwritten because the loop fills each row over its full width.
    auto copy = std::make_shared<Surface>(
        Surface::Unwritten(static_cast<int>(box.width()), static_cast<int>(box.height())));
    for (std::int64_t y = box.top; y < box.bottom; ++y) {
        // Adding the origin turns device into surface coordinates: with an origin of (100, 50),
        // device pixel (10, 5) is read from (110, 55).
        const Pixel* from = s->row(static_cast<int>(y + m_origin.y)) + (box.left + m_origin.x);
        std::copy_n(from, box.width(), copy->row(static_cast<int>(y - box.top)));
    }
    return {std::move(copy), box};
}

void DeviceContext::UpdateClip() {
    const Surface* s = surface();
    // A document has no pixels to bound the clip, so its printable size takes their place.
    if (m_document) {
        const Box area{0, 0, m_size.cx, m_size.cy};
        m_clip = m_userClip ? area.Intersect(*m_userClip) : area;
        if (m_clip.empty()) m_clip = Box{};
        return;
    }
    if (!s || s->empty()) {
        m_clip = Box{};
        return;
    }
    // The surface's bounds are expressed in device coordinates: 800 by 600 with an origin of (100,
    // 50) becomes -100, -50 to 700, 550. An empty intersection is stored as Box{}.
    Box clip = Box{0, 0, s->width(), s->height()}.Offset(-i64{m_origin.x}, -i64{m_origin.y});
    if (m_areaClip) clip = clip.Intersect(*m_areaClip);
    if (m_userClip) clip = clip.Intersect(*m_userClip);
    m_clip = clip.empty() ? Box{} : clip;
}

// A recording context has no surface and so an empty m_clip. Its area is worked out here from the
// size and user clip instead.
Box DeviceContext::ClipBox() const {
    const bool pixels = m_kind == Kind::Window || m_kind == Kind::Memory || m_surface;
    if (pixels) return m_clip;
    Box area{0, 0, m_size.cx, m_size.cy};
    if (m_userClip) area = area.Intersect(*m_userClip);
    return area.empty() ? Box{} : area;
}

void DeviceContext::IntersectClip(const Box& deviceBox) {
    // The user clip is kept apart from m_clip so that it still applies when another bitmap brings
    // a new surface.
    m_userClip = m_userClip ? m_userClip->Intersect(deviceBox) : deviceBox;
    UpdateClip();
}

// Returns the new depth, which Restore accepts as a positive argument. The selected bitmap is not
// part of the saved state.
int DeviceContext::Save() {
    m_saved.push_back({m_pen, m_brush, m_font, textColor, bkColor, bkMode, position, m_mapMode, windowOrg,
                       viewportOrg, m_windowExt, m_viewportExt, m_userClip});
    return static_cast<int>(m_saved.size());
}

bool DeviceContext::Restore(int saved) {
    const int count = static_cast<int>(m_saved.size());
    // Positive values count from the first save and negative ones back from the latest. With three
    // saves, 2 and -2 both mean index 1, and only the first save remains afterwards.
    const int index = saved < 0 ? count + saved : saved - 1;
    if (saved == 0 || index < 0 || index >= count) return false;
    // Copied out because the resize below destroys the entry.
    const SavedState state = m_saved[static_cast<std::size_t>(index)];
    m_saved.resize(static_cast<std::size_t>(index));
    m_pen = state.pen;
    m_brush = state.brush;
    m_font = state.font;
    textColor = state.textColor;
    bkColor = state.bkColor;
    bkMode = state.bkMode;
    position = state.position;
    m_mapMode = state.mapMode;
    windowOrg = state.windowOrg;
    viewportOrg = state.viewportOrg;
    m_windowExt = state.windowExt;
    m_viewportExt = state.viewportExt;
    m_userClip = state.userClip;
    // The mode and extents may be others than those the font was made for.
    m_realFont = nullptr;
    UpdateClip();
    return true;
}

// Returns a reference to the object replaced, taken before the member is reassigned so that it
// stays alive for the caller. An empty reference means the selection was refused.
ObjectRef<GdiObject> DeviceContext::Select(GdiObject* h) {
    if (!h || !h->live()) return {};
    switch (h->kind()) {
        case GdiObject::Kind::Pen: {
            ObjectRef<GdiObject> previous(m_pen.get());
            m_pen = ObjectRef<PenObject>(static_cast<PenObject*>(h));
            return previous;
        }
        case GdiObject::Kind::Brush: {
            ObjectRef<GdiObject> previous(m_brush.get());
            m_brush = ObjectRef<BrushObject>(static_cast<BrushObject*>(h));
            return previous;
        }
        case GdiObject::Kind::Font: {
            ObjectRef<GdiObject> previous(m_font.get());
            m_font = ObjectRef<FontObject>(static_cast<FontObject*>(h));
            m_realFont = nullptr;
            return previous;
        }
        case GdiObject::Kind::Bitmap: {
            auto* bitmap = static_cast<BitmapObject*>(h);
            if (m_kind != Kind::Memory) return {};
            // A bitmap belongs to one context at a time; stock bitmaps are exempt and carry no
            // mark.
            if (!bitmap->stock() && bitmap->selectedInto && bitmap->selectedInto != this) return {};
            ObjectRef<GdiObject> previous(m_bitmap.get());
            // Clearing the old mark before setting the new one keeps the mark right when the same
            // bitmap is selected again.
            if (m_bitmap->selectedInto == this) m_bitmap->selectedInto = nullptr;
            m_bitmap = ObjectRef<BitmapObject>(bitmap);
            if (!bitmap->stock()) bitmap->selectedInto = this;
            UpdateClip();
            return previous;
        }
    }
    return {};
}

LinePen DeviceContext::RealPen() const {
    LinePen p;
    p.color = PixelFromColor(m_pen->color);
    const i64 width = LengthToDeviceX(m_pen->width);
    // An inverted x axis gives a negative width, so the magnitude is taken, with one pixel as the
    // least.
    p.width = static_cast<int>(std::clamp<i64>(width < 0 ? -width : width, 1, 1 << 20));
    // The test uses the device width: a dashed pen of width 1 becomes 2 pixels under a twofold
    // scale and loses its dashes. Gaps are painted only in OPAQUE mode.
    if (p.width == 1) {
        const Pattern pattern = PatternOf(m_pen->style);
        p.pattern = pattern.bits;
        p.period = pattern.period;
        p.paintGaps = pattern.period > 1 && bkMode == OPAQUE;
        p.gap = PixelFromColor(bkColor);
    }
    return p;
}

// Unlike RealPen, keeps the style at widths above one pixel too.
PenRecord DeviceContext::PenState() const {
    const i64 width = LengthToDeviceX(m_pen->width);
    return {m_pen->style, static_cast<int>(std::clamp<i64>(width < 0 ? -width : width, 1, 1 << 20)),
            m_pen->color};
}

SizedFont& DeviceContext::RealFont() {
    // The result is cached until m_realFont is reset. The signs of height and width pass through
    // the mapping to the engine, and weight is reduced to bold or not, with FW_SEMIBOLD already
    // bold.
    if (!m_realFont) {
        const LOGFONT& lf = m_font->logFont;
        FontRequest request;
        request.family = m_font->family;
        request.bold = lf.lfWeight >= FW_SEMIBOLD;
        request.italic = lf.lfItalic != 0;
        request.height = LengthToDeviceY(lf.lfHeight);
        request.width = LengthToDeviceX(lf.lfWidth);
        m_realFont = &FontEngine::Instance().Get(request);
    }
    return *m_realFont;
}

// The realised font depends on the lengths the mapping gives, never on the
// origins: it is made again only when the mode or an extent changes.
void DeviceContext::SetMapMode(int mode) {
    // MM_TEXT resets both extents to one to one, while other modes keep the current ones. When
    // nothing changes, the early return preserves the realised font.
    const CSize windowExt = mode == MM_TEXT ? CSize(1, 1) : m_windowExt;
    const CSize viewportExt = mode == MM_TEXT ? CSize(1, 1) : m_viewportExt;
    if (mode == m_mapMode && windowExt == m_windowExt && viewportExt == m_viewportExt) return;
    m_mapMode = mode;
    m_windowExt = windowExt;
    m_viewportExt = viewportExt;
    m_realFont = nullptr;
}

void DeviceContext::SetWindowExt(CSize e) {
    // Zero extents are refused because both extents serve as divisors, one in each direction of
    // the mapping.
    if (!Anisotropic() || e.cx == 0 || e.cy == 0 || e == m_windowExt) return;
    m_windowExt = e;
    m_realFont = nullptr;
}

void DeviceContext::SetViewportExt(CSize e) {
    if (!Anisotropic() || e.cx == 0 || e.cy == 0 || e == m_viewportExt) return;
    m_viewportExt = e;
    m_realFont = nullptr;
}

bool DeviceContext::Anisotropic() const { return m_mapMode == MM_ANISOTROPIC; }

// Only MM_ANISOTROPIC scales; the other modes map lengths one to one. With a window extent of 100
// and a viewport extent of 200, 5 becomes 10.
i64 DeviceContext::LengthToDeviceX(i64 v) const {
    return Anisotropic() ? MulDiv(v, m_viewportExt.cx, m_windowExt.cx) : Hold(v);
}
i64 DeviceContext::LengthToDeviceY(i64 v) const {
    return Anisotropic() ? MulDiv(v, m_viewportExt.cy, m_windowExt.cy) : Hold(v);
}
i64 DeviceContext::LengthToLogicalX(i64 v) const {
    return Anisotropic() ? MulDiv(v, m_windowExt.cx, m_viewportExt.cx) : Hold(v);
}
i64 DeviceContext::LengthToLogicalY(i64 v) const {
    return Anisotropic() ? MulDiv(v, m_windowExt.cy, m_viewportExt.cy) : Hold(v);
}

// The window origin is subtracted before scaling and the viewport origin added after it. With
// origins 10 and 5 and a twofold scale, 30 maps to 20 * 2 + 5 = 45, and ToLogicalX takes 45 back
// to 30.
i64 DeviceContext::ToDeviceX(i64 x) const {
    return Hold(i128{LengthToDeviceX(x - windowOrg.x)} + viewportOrg.x);
}
i64 DeviceContext::ToDeviceY(i64 y) const {
    return Hold(i128{LengthToDeviceY(y - windowOrg.y)} + viewportOrg.y);
}
i64 DeviceContext::ToLogicalX(i64 x) const {
    return Hold(i128{LengthToLogicalX(x - viewportOrg.x)} + windowOrg.x);
}
i64 DeviceContext::ToLogicalY(i64 y) const {
    return Hold(i128{LengthToLogicalY(y - viewportOrg.y)} + windowOrg.y);
}

Box DeviceContext::ToDevice(const Box& r) const {
    Box b{ToDeviceX(r.left), ToDeviceY(r.top), ToDeviceX(r.right), ToDeviceY(r.bottom)};
    // A mapping that turns an axis over keeps the rectangle's sense.
    if (Anisotropic() && (m_viewportExt.cx < 0) != (m_windowExt.cx < 0)) std::swap(b.left, b.right);
    if (Anisotropic() && (m_viewportExt.cy < 0) != (m_windowExt.cy < 0)) std::swap(b.top, b.bottom);
    return b;
}

}  // namespace duvo::gdi
