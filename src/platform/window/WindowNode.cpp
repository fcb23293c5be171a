/*
 * Keeps the tree of windows under each form and works out from it what shows, what must be painted
 * again and what must be presented. Nodes enter a shared live set when made and leave it when
 * destroyed, which is how a handle is checked before use. Invalidate gathers a window's own update
 * area, while NoteDrawn and TakeDrawn gather and hand over the changed part of the form's raster.
 * Painting, hit testing and covering share the order of FormInPaintOrder, so the order of children
 * is also their stacking.
 */
#include "platform/window/WindowNode.h"

#include <algorithm>
#include <unordered_set>

#include "platform/gdi/CDC.h"
#include "platform/gdi/Surface.h"
#include "platform/window/CWnd.h"
#include "platform/window/WindowSystem.h"

namespace duvo::window {

namespace {

// The user-interface thread's live windows.
std::unordered_set<const WindowNode*>& Live() {
    // The set is never freed, so a node destroyed during static destruction can still take itself
    // out of it.
    static auto* live = new std::unordered_set<const WindowNode*>;
    return *live;
}

// The union of a and b; an empty one counts as nothing.
CRect Union(const CRect& a, const CRect& b) {
    // Without these tests an empty rectangle at the origin would stretch the result: (0,0,0,0)
    // with (10,10,20,20) would give (0,0,20,20).
    if (a.IsRectEmpty()) return b;
    if (b.IsRectEmpty()) return a;
    return CRect(std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
                 std::max(a.bottom, b.bottom));
}

void AppendInPaintOrder(WindowNode& node, std::vector<WindowNode*>& out) {
    out.push_back(&node);
    for (auto& child : node.children) AppendInPaintOrder(*child, out);
}

}  // namespace

WindowNode::WindowNode(WindowSystem& system, CWnd* wnd, const CRect& rect, DWORD style)
    : system(system), wnd(wnd), rect(rect), style(style) {
    surface = std::make_shared<gdi::Surface>(rect.Width(), rect.Height(), background);
    Live().insert(this);
}

WindowNode::WindowNode(WindowNode& parentNode, CWnd* wnd, const CRect& rect, DWORD style, UINT id,
                       const char* name)
    : system(parentNode.system), wnd(wnd), rect(rect), style(style), id(id), name(name) {
    // A popup hangs in the tree under the form, so ancestors between it and its owner neither clip
    // nor hide it.
    if (style & WS_POPUP) {
        owner = &parentNode;
        parent = &parentNode.Form();
    } else {
        parent = &parentNode;
    }
    Live().insert(this);
}

WindowNode::~WindowNode() {
    // Children go while this node is still whole, because their own Forget calls walk up through
    // parent to reach the form.
    children.clear();
    dcs.clear();
    if (wnd) wnd->m_hWnd = nullptr;
    system.Forget(this);
    Live().erase(this);
}

// Compares the address only and never reads through h, so a handle to a destroyed window may be
// passed.
bool WindowNode::IsLive(const WindowNode* h) { return h && Live().count(h) != 0; }

WindowNode* WindowNode::OfContext(HDC hdc) {
    if (!hdc) return nullptr;
    for (const WindowNode* node : Live()) {
        for (const auto& dc : node->dcs) {
            if (dc->GetSafeHdc() == hdc) return const_cast<WindowNode*>(node);
        }
    }
    return nullptr;
}

WindowNode& WindowNode::Form() {
    WindowNode* node = this;
    while (node->parent) node = node->parent;
    return *node;
}

bool WindowNode::IsVisible() const {
    for (const WindowNode* node = this; node; node = node->parent)
        if (!(node->style & WS_VISIBLE)) return false;
    return true;
}

CPoint WindowNode::FormOrigin() const {
    CPoint origin(0, 0);
    // The walk stops before the form, whose rectangle is in screen coordinates. A child at (10,20)
    // in a panel at (5,5) gives (15,25).
    for (const WindowNode* node = this; node->parent; node = node->parent) {
        origin.x += node->rect.left;
        origin.y += node->rect.top;
    }
    return origin;
}

CRect WindowNode::VisibleInForm() const {
    if (!IsVisible()) return CRect();
    const WindowNode* form = this;
    while (form->parent) form = form->parent;
    CRect visible(0, 0, form->surface ? form->surface->width() : 0,
                  form->surface ? form->surface->height() : 0);
    for (const WindowNode* node = this; node->parent; node = node->parent) {
        const CPoint o = node->FormOrigin();
        CRect area(o.x, o.y, o.x + node->rect.Width(), o.y + node->rect.Height());
        if (!visible.IntersectRect(visible, area)) return CRect();
    }
    return visible;
}

std::shared_ptr<gdi::Recorder> WindowNode::ActiveRecorder() {
    return recorder ? recorder : Form().formRecorder;
}

std::vector<WindowNode*> WindowNode::FormInPaintOrder() {
    std::vector<WindowNode*> order;
    AppendInPaintOrder(Form(), order);
    return order;
}

WindowNode* WindowNode::WindowAt(CPoint point) {
    const std::vector<WindowNode*> order = FormInPaintOrder();
    for (auto it = order.rbegin(); it != order.rend(); ++it)
        if ((*it)->VisibleInForm().PtInRect(point)) return *it;
    return &Form();
}

void WindowNode::Invalidate(const RECT* r, bool erase) {
    // Only the window's own flag is tested. Under a hidden ancestor the area still gathers, and
    // waits until the whole chain is visible.
    if (!(style & WS_VISIBLE)) return;
    CRect area = ClientRect();
    if (r && !area.IntersectRect(area, *r)) return;
    if (area.IsRectEmpty()) return;
    update = Union(update, area);
    eraseUpdate = eraseUpdate || erase;
    ++updateSerial;
    system.GetDisplay().Invalidated(&Form());
}

// Converts the clip box from logical to device units, then shifts it by the window's origin in the
// form. Any GetClipBox result other than 2 counts as nothing to draw on.
CRect WindowNode::ClipInForm(const CDC& dc) const {
    CRect box;
    if (dc.GetClipBox(&box) != 2) return CRect();
    CPoint corners[2] = {box.TopLeft(), box.BottomRight()};
    dc.LPtoDP(corners, 2);
    const CPoint o = FormOrigin();
    return CRect(corners[0].x + o.x, corners[0].y + o.y, corners[1].x + o.x, corners[1].y + o.y);
}

void WindowNode::NoteDrawn(const CRect& area) {
    if (area.IsRectEmpty()) return;
    WindowNode& form = Form();
    form.drawn = Union(form.drawn, area);
    system.GetDisplay().Invalidated(&form);
}

// Contexts still handed out add their clip area on each call, even if nothing was drawn through
// them since the last one. The result is cut to the raster, and is empty for a form without a
// surface.
CRect WindowNode::TakeDrawn() {
    WindowNode& form = Form();
    CRect area = form.drawn;
    form.drawn.SetRectEmpty();
    for (WindowNode* node : FormInPaintOrder())
        for (const auto& dc : node->dcs) area = Union(area, node->ClipInForm(*dc));
    const CRect raster(0, 0, form.surface ? form.surface->width() : 0,
                       form.surface ? form.surface->height() : 0);
    if (!area.IntersectRect(area, raster)) area.SetRectEmpty();
    return area;
}

void WindowNode::InvalidateAbove(const CRect& area) {
    if (area.IsRectEmpty()) return;
    const std::vector<WindowNode*> order = FormInPaintOrder();
    // What follows this node in painting order lies above it, its own children included; what
    // precedes it is left alone.
    auto it = std::find(order.begin(), order.end(), this);
    if (it == order.end()) return;
    for (++it; it != order.end(); ++it) {
        CRect overlap;
        if (!overlap.IntersectRect((*it)->VisibleInForm(), area)) continue;
        const CPoint o = (*it)->FormOrigin();
        // Invalidate takes client coordinates, so the overlap is moved back from the form's.
        overlap.OffsetRect(-o.x, -o.y);
        (*it)->Invalidate(&overlap, true);
    }
}

void WindowNode::InvalidateInParent(const CRect& area) {
    if (parent) parent->Invalidate(&area, true);
}

// Takes the node out of the stack and puts it back before the sibling that is to lie above it.
// With children A, B, C and a popup P, moving A beneath C gives B, A, C, P; with null it gives B,
// C, A, P.
void WindowNode::Restack(WindowNode* above) {
    if (!parent) return;
    auto& siblings = parent->children;
    auto self =
        std::find_if(siblings.begin(), siblings.end(), [&](const auto& c) { return c.get() == this; });
    if (self == siblings.end()) return;
    // Ownership is held here so that erasing the emptied slot does not destroy the window. The
    // target is searched for only afterwards, since erase invalidates iterators.
    std::unique_ptr<WindowNode> me = std::move(*self);
    siblings.erase(self);
    auto at = std::find_if(siblings.begin(), siblings.end(),
                           [&](const auto& c) { return c.get() == above && c->IsPopup() == IsPopup(); });
    if (at == siblings.end()) {
        // The top of the layer: popups at the very top, other children under
        // the first popup.
        at = IsPopup()
                 ? siblings.end()
                 : std::find_if(siblings.begin(), siblings.end(), [](const auto& c) { return c->IsPopup(); });
    }
    siblings.insert(at, std::move(me));
}

}  // namespace duvo::window
