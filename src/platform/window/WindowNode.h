// The window layer's record of one window, behind its HWND: where it sits in
// its form's tree, its rectangle, style and visibility, its pending update,
// and the device contexts it handed out. CWnd is the framework's face of it.
//
// Trees. Every window belongs to a form (a top-level window that owns the
// raster its windows draw on). Children are kept bottom to top: a later child
// lies above an earlier one, and a window lies above its parent. Popup
// windows are children of their form, kept above its other children, and
// remember the window that owns them.
//
// Coordinates. A child's rectangle is in its parent's client coordinates; a
// form's rectangle is in screen coordinates. A window has no frame: its client
// area is its whole rectangle.
#pragma once

#include <memory>
#include <vector>

#include "platform/base/CRect.h"
#include "platform/base/CString.h"
#include "platform/gdi/GdiHandles.h"
#include "platform/window/WindowTypes.h"

class CDC;
class CWnd;

namespace duvo::gdi {
class Recorder;
class Surface;
}  // namespace duvo::gdi

namespace duvo::window {

class WindowSystem;

class WindowNode {
public:
    // A form: a top-level window with a surface of rect's size.
    WindowNode(WindowSystem& system, CWnd* wnd, const CRect& rect, DWORD style);
    // A child of parent (for a popup: of parent's form, owned by parent).
    WindowNode(WindowNode& parent, CWnd* wnd, const CRect& rect, DWORD style, UINT id, const char* name);
    WindowNode(const WindowNode&) = delete;
    WindowNode& operator=(const WindowNode&) = delete;
    // Releases the device contexts still handed out, detaches the CWnd and
    // takes the window out of the live set. The children go first.
    ~WindowNode();

    // Whether h names a live window.
    static bool IsLive(const WindowNode* h);
    // The live window that handed out the device context hdc (GetDC,
    // BeginPaint), or null.
    static WindowNode* OfContext(HDC hdc);

    WindowSystem& system;
    CWnd* wnd = nullptr;           // the framework object; null once it let go of the window
    WindowNode* parent = nullptr;  // null for a form
    WindowNode* owner = nullptr;   // popups: the window that created them
    std::vector<std::unique_ptr<WindowNode>> children;  // bottom to top

    CRect rect;
    DWORD style = 0;
    UINT id = 0;
    CString name;
    COLORREF background = RGB(255, 255, 255);  // what the default erase fills with

    // The update rectangle in client coordinates; empty when nothing waits.
    CRect update;
    bool eraseUpdate = false;
    // How many times an area was added to update: by the window's own
    // InvalidateRect and by the window system for pixels lost or covered.
    UINT updateSerial = 0;

    std::vector<std::unique_ptr<CDC>> dcs;        // handed out by GetDC and BeginPaint
    CDC* paintDC = nullptr;                       // the one of the paint in progress
    std::shared_ptr<gdi::Recorder> recorder;      // records this window's drawing
    std::shared_ptr<gdi::Recorder> formRecorder;  // forms: records every window's drawing
    std::shared_ptr<gdi::Surface> surface;        // forms: the raster
    CRect drawn;                  // forms: the part of the raster drawn on since it was last presented
    WindowNode* focus = nullptr;  // forms: the window of the form that last took the focus

    bool IsForm() const { return parent == nullptr; }
    bool IsPopup() const { return (style & WS_POPUP) != 0; }
    WindowNode& Form();
    CSize Size() const { return CSize(rect.Width(), rect.Height()); }
    CRect ClientRect() const { return CRect(0, 0, rect.Width(), rect.Height()); }
    // The window and every ancestor carry WS_VISIBLE.
    bool IsVisible() const;
    // Client point (0, 0) in the form's client coordinates.
    CPoint FormOrigin() const;
    // The part of the client area that can show, in form coordinates: the
    // client rectangle cut by every ancestor's and by the form's surface;
    // empty for a hidden window.
    CRect VisibleInForm() const;
    // The part of this window's area that dc, one of its contexts, can draw
    // on, in form coordinates (its clip box there).
    CRect ClipInForm(const CDC& dc) const;
    // Adds area (form coordinates) to what waits to be presented on the
    // form, and tells the display.
    void NoteDrawn(const CRect& area);
    // What waits to be presented on this form (form coordinates): what was
    // drawn since the last presentation, and whatever the contexts still
    // handed out on its windows can draw on (a drag draws through one
    // context from its start to its end). Taking it clears the first.
    CRect TakeDrawn();

    // The recorder for this window's device contexts: its own, else its
    // form's.
    std::shared_ptr<gdi::Recorder> ActiveRecorder();

    // The windows of this window's form in painting order: the form, then
    // each child before its own children, bottom to top.
    std::vector<WindowNode*> FormInPaintOrder();
    // The topmost visible window of this form whose area holds point (form
    // coordinates); the form itself when no child does.
    WindowNode* WindowAt(CPoint point);

    // Adds rect (client coordinates; null: the whole client area) to the
    // update rectangle. Nothing accumulates for a hidden window: showing it
    // invalidates it whole.
    void Invalidate(const RECT* rect, bool erase);
    // Adds to the update of every visible window above this one (later in
    // painting order, its children included) the part of its area inside
    // area (form coordinates): a window drawn on there must be drawn again.
    void InvalidateAbove(const CRect& area);
    // Invalidates area (parent client coordinates) in the parent, with
    // erase: what a window uncovers when it moves or hides. The parent's
    // paint then brings the windows above it there back.
    void InvalidateInParent(const CRect& area);

    // Moves this window in its parent's stack: directly beneath the sibling
    // above (in the same layer: popups stay above the other children), or to
    // the top of its layer when above is null or not such a sibling.
    void Restack(WindowNode* above);
};

}  // namespace duvo::window
