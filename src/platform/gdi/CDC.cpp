// CDC: making and holding contexts, objects, colours, modes and mapping.
// Drawing is in CDCDraw.cpp, text in CDCText.cpp.
#include "platform/gdi/CDC.h"

#include <utility>

#include "platform/gdi/DeviceContext.h"
#include "platform/gdi/StockObjects.h"

using duvo::gdi::Box;
using duvo::gdi::Clamp32;
using duvo::gdi::DeviceContext;
using duvo::gdi::GdiObject;
using duvo::gdi::ObjectRef;
using duvo::gdi::PrinterDocument;

namespace {

// Puts a freshly made context into a CDC that deletes it when destroyed. When hDC names no
// context, Attach refuses it and the caller gets an empty CDC rather than a null pointer.
std::unique_ptr<CDC> Owning(HDC hDC) {
    auto dc = std::make_unique<CDC>();
    dc->Attach(hDC);
    return dc;
}

// What SelectObject gives for the object it replaced (see CDC.h).
template <class T>
T* Previous(const ObjectRef<GdiObject>& previous, GdiObject* stockDefault) {
    GdiObject* object = previous.get();
    // Select hands back an empty reference when it refuses the object, and that becomes the null
    // result.
    if (!object) return nullptr;
    // An object deleted while selected is still held by the reference but no longer usable by its
    // handle, so the stock default stands in for it.
    if (!object->live()) object = stockDefault;
    // A null owner, or one of another type, makes the cast give null, and the wrapper below is
    // used instead.
    if (auto* owner = dynamic_cast<T*>(object->owner)) return owner;
    return dynamic_cast<T*>(object->Wrapper());
}

// A document call on dc's document; SP_ERROR without a context or a
// document.
template <class DocumentCall>
int OnDocument(DeviceContext* dc, DocumentCall call) {
    // The context is tested first because callers pass the result of Live() straight in, and that
    // may be null.
    return dc && dc->document() ? call(*dc->document(), *dc) : SP_ERROR;
}

// The stock default for a kind known only at run time. The typed SelectObject overloads name the
// same objects directly, so the two must be kept in step.
GdiObject* DefaultOf(GdiObject::Kind kind) {
    switch (kind) {
        case GdiObject::Kind::Pen:
            return duvo::gdi::DefaultPen();
        case GdiObject::Kind::Brush:
            return duvo::gdi::DefaultBrush();
        case GdiObject::Kind::Font:
            return duvo::gdi::DefaultFont();
        case GdiObject::Kind::Bitmap:
            return duvo::gdi::DefaultBitmap();
    }
    return nullptr;
}

}  // namespace

CDC::~CDC() {
    // A wrapper belongs to its context and must not delete it. On a CDC that holds nothing
    // DeleteDC only returns FALSE, so a detached one needs no test here.
    if (!m_isWrapper) DeleteDC();
}

std::unique_ptr<CDC> CDC::FromSurface(std::shared_ptr<duvo::gdi::Surface> surface) {
    // The size is read before the call below because the order in which arguments are evaluated is
    // not fixed: std::move could empty surface before its width is asked for. A null surface gives
    // an empty clip.
    const CRect all = surface ? CRect(0, 0, surface->width(), surface->height()) : CRect();
    return Owning(DeviceContext::CreateForSurface(std::move(surface), CPoint(), all));
}

std::unique_ptr<CDC> CDC::FromSurface(std::shared_ptr<duvo::gdi::Surface> surface, CPoint origin,
                                      CRect clip) {
    return Owning(DeviceContext::CreateForSurface(std::move(surface), origin, clip));
}

std::unique_ptr<CDC> CDC::ForPrinter(std::shared_ptr<duvo::gdi::Surface> page, int dpi) {
    return Owning(DeviceContext::CreateForPrinter(std::move(page), dpi));
}

std::unique_ptr<CDC> CDC::ForRecording(std::shared_ptr<duvo::gdi::Recorder> recorder, CSize size, int dpi) {
    return Owning(DeviceContext::CreateForRecording(std::move(recorder), size, dpi));
}

void CDC::SetRecorder(std::shared_ptr<duvo::gdi::Recorder> recorder) {
    if (DeviceContext* dc = Live(); dc && !dc->document()) dc->recorder = std::move(recorder);
}

std::shared_ptr<duvo::gdi::Recorder> CDC::GetRecorder() const {
    DeviceContext* dc = Live();
    return dc ? dc->recorder : nullptr;
}

// The pointer can outlast the context's life: when another CDC deletes the same context, the
// reference held here keeps the memory valid and live() turns false. Methods that use the context
// go through this test, so a dead context and a missing one behave alike.
DeviceContext* CDC::Live() const { return m_context && m_context->live() ? m_context : nullptr; }

// Takes over a context that was just made, or deletes it when this CDC cannot hold it, so that a
// refused handle leaves no context behind. CreateCompatibleDC has already tested m_hDC, so a
// refusal here means a wrapper or a handle that names no context.
BOOL CDC::TakeNew(HDC hDC) {
    if (!Attach(hDC)) {
        if (DeviceContext* dc = DeviceContext::FromHandle(hDC)) dc->Delete();
        return FALSE;
    }
    return TRUE;
}

BOOL CDC::CreateCompatibleDC(CDC* pDC) {
    if (m_hDC) return FALSE;
    // A pDC whose context has been deleted counts as null and so gives a context compatible with
    // the screen.
    return TakeNew(DeviceContext::CreateMemory(pDC ? pDC->Live() : nullptr));
}

// Ends the context for whoever else holds it, not just for this CDC. TRUE means that this call
// ended it; when two CDCs are attached to one handle, the second gets FALSE but still gives back
// its reference.
BOOL CDC::DeleteDC() {
    DeviceContext* dc = m_context;
    if (!dc) return FALSE;
    if (m_isWrapper) {
        // The wrapper's context may be freed below; nothing of this object is
        // touched after it.
        if (!dc->live()) return FALSE;
        dc->Delete();
        return TRUE;
    }
    // The members are cleared first, so this CDC is already empty while the context goes away.
    // From here on only the local pointer is used.
    m_hDC = nullptr;
    m_context = nullptr;
    // The answer is read before Delete changes it and before Release, after which dc may be freed.
    const bool live = dc->live();
    if (live) dc->Delete();
    dc->Release();
    return live;
}

BOOL CDC::Attach(HDC hDC) {
    DeviceContext* dc = DeviceContext::FromHandle(hDC);
    // A CDC holds at most one context, and a wrapper stays with the one it belongs to. Nothing is
    // changed on a refusal.
    if (m_hDC || m_isWrapper || !dc) return FALSE;
    m_hDC = hDC;
    m_context = dc;
    // This reference is the one that DeleteDC or Detach gives back.
    dc->AddRef();
    return TRUE;
}

HDC CDC::Detach() {
    HDC h = m_hDC;
    // A wrapper has no reference of its own, so it reports its handle and keeps it; a Release here
    // would give back a count that was never taken.
    if (!h || m_isWrapper) return h;
    m_hDC = nullptr;
    // Only the reference goes. The context is not deleted, so whoever receives the handle has to
    // see to that.
    std::exchange(m_context, nullptr)->Release();
    return h;
}

CDC* CDC::FromHandle(HDC hDC) {
    DeviceContext* dc = DeviceContext::FromHandle(hDC);
    return dc ? dc->Wrapper() : nullptr;
}

BOOL CDC::IsPrinting() const {
    DeviceContext* dc = Live();
    return dc && dc->printing();
}

int CDC::GetDeviceCaps(int nIndex) const {
    DeviceContext* dc = Live();
    if (!dc) return 0;
    switch (nIndex) {
        case LOGPIXELSX:
        case LOGPIXELSY:
            return dc->dpi();
        case HORZRES:
            return dc->size().cx;
        case VERTRES:
            return dc->size().cy;
        case HORZSIZE:
            // An inch is 254 tenths of a millimetre: 1920 pixels at 96 dpi give 487680 / 960 = 508
            // mm. The product is formed in 64 bits because a large device could take it past 32.
            return static_cast<int>(std::int64_t{dc->size().cx} * 254 / (10 * dc->dpi()));
        case VERTSIZE:
            // The fraction is dropped: 1080 pixels at 96 dpi give 274320 / 960 = 285.75, reported
            // as 285.
            return static_cast<int>(std::int64_t{dc->size().cy} * 254 / (10 * dc->dpi()));
        case PHYSICALWIDTH:
            return dc->geometry().physical.cx;
        case PHYSICALHEIGHT:
            return dc->geometry().physical.cy;
        case PHYSICALOFFSETX:
            return dc->geometry().offset.x;
        case PHYSICALOFFSETY:
            return dc->geometry().offset.y;
        case BITSPIXEL:
            return 32;
        case PLANES:
            return 1;
        default:
            return 0;
    }
}

int CDC::IntersectClipRect(int x1, int y1, int x2, int y2) {
    DeviceContext* dc = Live();
    if (!dc) return 0;
    // The rectangle is mapped now and the clip is kept in device coordinates, so a later change of
    // origin or extent does not move it.
    dc->IntersectClip(dc->ToDevice(CRect(x1, y1, x2, y2)));
    // The answer describes the whole clip that remains, not just the rectangle passed in.
    return dc->ClipBox().empty() ? NULLREGION : SIMPLEREGION;
}

int CDC::IntersectClipRect(LPCRECT lpRect) {
    return lpRect ? IntersectClipRect(lpRect->left, lpRect->top, lpRect->right, lpRect->bottom) : 0;
}

int CDC::SaveDC() {
    DeviceContext* dc = Live();
    return dc ? dc->Save() : 0;
}

BOOL CDC::RestoreDC(int nSavedDC) {
    DeviceContext* dc = Live();
    return dc && dc->Restore(nSavedDC);
}

int CDC::GetClipBox(LPRECT lpRect) const {
    DeviceContext* dc = Live();
    if (!dc || !lpRect) return 0;
    // The box is in device coordinates and is mapped back with the mapping in force now, so the
    // same clip can read differently later. In MM_TEXT with the viewport origin at 0, a window
    // origin of x = 10 turns a left edge of 0 into 10.
    const Box c = dc->ClipBox();
    // Answered before any mapping, so the caller gets a plain empty rectangle and not the mapped
    // edges of an empty box.
    if (c.empty()) {
        *lpRect = CRect();
        return NULLREGION;
    }
    *lpRect = CRect(Clamp32(dc->ToLogicalX(c.left)), Clamp32(dc->ToLogicalY(c.top)),
                    Clamp32(dc->ToLogicalX(c.right)), Clamp32(dc->ToLogicalY(c.bottom)));
    return SIMPLEREGION;
}

// ---- documents

int CDC::StartDoc(LPDOCINFO lpDocInfo) { return StartDoc(lpDocInfo ? lpDocInfo->lpszDocName : nullptr); }

int CDC::StartDoc(LPCTSTR lpszDocName) {
    return OnDocument(Live(), [&](PrinterDocument& d, DeviceContext& dc) {
        // A null name is passed on as an empty string, so PrinterDocument does not have to deal
        // with null.
        return d.StartDoc(dc, lpszDocName ? lpszDocName : "");
    });
}

// The CDC keeps no page state of its own. This call and the three after it leave it to
// PrinterDocument to decide whether they come in turn.
int CDC::StartPage() {
    return OnDocument(Live(), [](PrinterDocument& d, DeviceContext& dc) { return d.StartPage(dc); });
}

int CDC::EndPage() {
    return OnDocument(Live(), [](PrinterDocument& d, DeviceContext& dc) { return d.EndPage(dc); });
}

int CDC::EndDoc() {
    return OnDocument(Live(), [](PrinterDocument& d, DeviceContext& dc) { return d.EndDoc(dc); });
}

int CDC::AbortDoc() {
    return OnDocument(Live(), [](PrinterDocument& d, DeviceContext& dc) { return d.AbortDoc(dc); });
}

// ---- objects

CPen* CDC::SelectObject(CPen* pPen) {
    DeviceContext* dc = Live();
    if (!dc || !pPen) return nullptr;
    // The ObjectRef returned by Select lives until the end of this statement, so the previous pen
    // is still held while Previous looks for its CPen. The brush, font and bitmap overloads rely
    // on the same.
    return Previous<CPen>(dc->Select(GdiObject::FromHandle(static_cast<HPEN>(*pPen))),
                          duvo::gdi::DefaultPen());
}

CBrush* CDC::SelectObject(CBrush* pBrush) {
    DeviceContext* dc = Live();
    if (!dc || !pBrush) return nullptr;
    return Previous<CBrush>(dc->Select(GdiObject::FromHandle(static_cast<HBRUSH>(*pBrush))),
                            duvo::gdi::DefaultBrush());
}

CFont* CDC::SelectObject(CFont* pFont) {
    DeviceContext* dc = Live();
    if (!dc || !pFont) return nullptr;
    return Previous<CFont>(dc->Select(GdiObject::FromHandle(static_cast<HFONT>(*pFont))),
                           duvo::gdi::DefaultFont());
}

CBitmap* CDC::SelectObject(CBitmap* pBitmap) {
    DeviceContext* dc = Live();
    if (!dc || !pBitmap) return nullptr;
    return Previous<CBitmap>(dc->Select(GdiObject::FromHandle(static_cast<HBITMAP>(*pBitmap))),
                             duvo::gdi::DefaultBitmap());
}

CGdiObject* CDC::SelectObject(CGdiObject* pObject) {
    DeviceContext* dc = Live();
    if (!dc || !pObject) return nullptr;
    // The static type does not tell the kind here, so the object is looked up by its handle and
    // its kind picks the default. The null test must come before kind() is called.
    GdiObject* object = GdiObject::FromHandle(pObject->GetSafeHandle());
    if (!object) return nullptr;
    return Previous<CGdiObject>(dc->Select(object), DefaultOf(object->kind()));
}

HGDIOBJ CDC::SelectObject(HGDIOBJ hObject) {
    DeviceContext* dc = Live();
    GdiObject* object = GdiObject::FromHandle(hObject);
    if (!dc || !object) return nullptr;
    ObjectRef<GdiObject> previous = dc->Select(object);
    if (!previous) return nullptr;
    // Only a handle is wanted, so unlike the pointer overloads this one asks for no wrapper. The
    // local reference holds the previous object until its handle has been read.
    return (previous->live() ? previous.get() : DefaultOf(object->kind()))->handle();
}

CGdiObject* CDC::SelectStockObject(int nIndex) {
    GdiObject* stock = duvo::gdi::StockObject(nIndex);
    // The stock object goes in through its wrapper, so it takes the same path as one the caller
    // made. An index without a stock object changes nothing.
    return stock ? SelectObject(stock->Wrapper()) : nullptr;
}

// ---- colours and modes

COLORREF CDC::SetTextColor(COLORREF crColor) {
    DeviceContext* dc = Live();
    if (!dc) return CLR_INVALID;
    const COLORREF old = dc->textColor;
    // Stored as given, top byte included, and GetTextColor returns the same value. SetBkColor does
    // likewise.
    dc->textColor = crColor;
    return old;
}

COLORREF CDC::GetTextColor() const {
    DeviceContext* dc = Live();
    return dc ? dc->textColor : CLR_INVALID;
}

COLORREF CDC::SetBkColor(COLORREF crColor) {
    DeviceContext* dc = Live();
    if (!dc) return CLR_INVALID;
    const COLORREF old = dc->bkColor;
    dc->bkColor = crColor;
    return old;
}

COLORREF CDC::GetBkColor() const {
    DeviceContext* dc = Live();
    return dc ? dc->bkColor : CLR_INVALID;
}

int CDC::SetBkMode(int nBkMode) {
    DeviceContext* dc = Live();
    if (!dc || (nBkMode != TRANSPARENT && nBkMode != OPAQUE)) return 0;
    const int old = dc->bkMode;
    dc->bkMode = nBkMode;
    return old;
}

int CDC::GetBkMode() const {
    DeviceContext* dc = Live();
    return dc ? dc->bkMode : 0;
}

// ---- mapping

int CDC::SetMapMode(int nMapMode) {
    DeviceContext* dc = Live();
    // Neither accepted mode has the value 0, so a result of 0 can only mean that nothing was
    // changed.
    if (!dc || (nMapMode != MM_TEXT && nMapMode != MM_ANISOTROPIC)) return 0;
    const int old = dc->mapMode();
    dc->SetMapMode(nMapMode);
    return old;
}

int CDC::GetMapMode() const {
    DeviceContext* dc = Live();
    return dc ? dc->mapMode() : 0;
}

CPoint CDC::SetWindowOrg(int x, int y) {
    DeviceContext* dc = Live();
    if (!dc) return CPoint();
    const CPoint old = dc->windowOrg;
    // The current position is kept in logical units, so a new origin also shifts where the next
    // LineTo starts on the device.
    dc->windowOrg = CPoint(x, y);
    return old;
}

CPoint CDC::GetWindowOrg() const {
    DeviceContext* dc = Live();
    return dc ? dc->windowOrg : CPoint();
}

CPoint CDC::SetViewportOrg(int x, int y) {
    DeviceContext* dc = Live();
    if (!dc) return CPoint();
    const CPoint old = dc->viewportOrg;
    dc->viewportOrg = CPoint(x, y);
    return old;
}

CPoint CDC::GetViewportOrg() const {
    DeviceContext* dc = Live();
    return dc ? dc->viewportOrg : CPoint();
}

// The result is the earlier extent whether or not the context accepts the new one; a caller who
// needs to know reads it back with GetWindowExt. SetViewportExt works the same way.
CSize CDC::SetWindowExt(int cx, int cy) {
    DeviceContext* dc = Live();
    if (!dc) return CSize();
    const CSize old = dc->windowExt();
    dc->SetWindowExt(CSize(cx, cy));
    return old;
}

CSize CDC::GetWindowExt() const {
    DeviceContext* dc = Live();
    return dc ? dc->windowExt() : CSize();
}

CSize CDC::SetViewportExt(int cx, int cy) {
    DeviceContext* dc = Live();
    if (!dc) return CSize();
    const CSize old = dc->viewportExt();
    dc->SetViewportExt(CSize(cx, cy));
    return old;
}

CSize CDC::GetViewportExt() const {
    DeviceContext* dc = Live();
    return dc ? dc->viewportExt() : CSize();
}

void CDC::LPtoDP(LPPOINT lpPoints, int nCount) const {
    DeviceContext* dc = Live();
    if (!dc || !lpPoints) return;
    // The points are converted in place, and a count of 0 or less leaves them as they are.
    for (int i = 0; i < nCount; ++i)
        lpPoints[i] = POINT{Clamp32(dc->ToDeviceX(lpPoints[i].x)), Clamp32(dc->ToDeviceY(lpPoints[i].y))};
}

void CDC::LPtoDP(LPRECT lpRect) const {
    DeviceContext* dc = Live();
    if (!dc || !lpRect) return;
    // This is the conversion the drawing calls use, so the result tells which device pixels a fill
    // of the rectangle would aim at.
    const Box b = dc->ToDevice(*lpRect);
    *lpRect = RECT{Clamp32(b.left), Clamp32(b.top), Clamp32(b.right), Clamp32(b.bottom)};
}

// A size is a pair of lengths, so the origins play no part in it, only the extents.
void CDC::LPtoDP(LPSIZE lpSize) const {
    DeviceContext* dc = Live();
    if (!dc || !lpSize) return;
    *lpSize = SIZE{Clamp32(dc->LengthToDeviceX(lpSize->cx)), Clamp32(dc->LengthToDeviceY(lpSize->cy))};
}

void CDC::DPtoLP(LPPOINT lpPoints, int nCount) const {
    DeviceContext* dc = Live();
    if (!dc || !lpPoints) return;
    for (int i = 0; i < nCount; ++i)
        lpPoints[i] = POINT{Clamp32(dc->ToLogicalX(lpPoints[i].x)), Clamp32(dc->ToLogicalY(lpPoints[i].y))};
}

// The edges are mapped one by one and not put in order afterwards: where an axis is flipped by
// extents of opposite sign, left can come back greater than right.
void CDC::DPtoLP(LPRECT lpRect) const {
    DeviceContext* dc = Live();
    if (!dc || !lpRect) return;
    *lpRect = RECT{Clamp32(dc->ToLogicalX(lpRect->left)), Clamp32(dc->ToLogicalY(lpRect->top)),
                   Clamp32(dc->ToLogicalX(lpRect->right)), Clamp32(dc->ToLogicalY(lpRect->bottom))};
}

void CDC::DPtoLP(LPSIZE lpSize) const {
    DeviceContext* dc = Live();
    if (!dc || !lpSize) return;
    *lpSize = SIZE{Clamp32(dc->LengthToLogicalX(lpSize->cx)), Clamp32(dc->LengthToLogicalY(lpSize->cy))};
}
