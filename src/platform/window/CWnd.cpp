/*
 * Carries out a window object's calls on its WindowNode, which holds the rectangle, style, text,
 * update area and open device contexts, while WindowSystem dispatches and queues messages and
 * destroys nodes. Creation links the node into its tree first, then sends WM_CREATE and WM_SIZE
 * through the same dispatch as later messages. WindowProc unpacks a message into a virtual
 * handler, and the handler's base version comes back through Default to DefWindowProc. A handler
 * may destroy windows, so creation and focus changes keep the handle in a local and test it again
 * after a dispatch.
 */
#include "platform/window/CWnd.h"

#include <algorithm>

#include "platform/gdi/CDC.h"
#include "platform/gdi/Surface.h"
#include "platform/window/WindowNode.h"
#include "platform/window/WindowSystem.h"

using duvo::window::WindowNode;
using duvo::window::WindowSystem;

namespace {

// A new context on node's client area: device (0, 0) at the window's origin
// on the form's raster, drawing only where the window can show.
std::unique_ptr<CDC> WindowContext(WindowNode& node) {
    WindowNode& form = node.Form();
    const CPoint origin = node.FormOrigin();
    // The visible part comes in form coordinates and the context wants client ones, so the origin
    // is taken off: with the origin at (30, 40), a visible part (30, 40, 80, 90) becomes the clip
    // (0, 0, 50, 50).
    CRect clip = node.VisibleInForm();
    clip.OffsetRect(-origin.x, -origin.y);
    auto dc = CDC::FromSurface(form.surface, origin, clip);
    if (auto recorder = node.ActiveRecorder()) dc->SetRecorder(std::move(recorder));
    return dc;
}

// A handle may be null or outlive its window, so this is asked before the handle is dereferenced.
bool Live(HWND h) { return WindowNode::IsLive(h); }

}  // namespace

// By now the derived part of the object is gone, so the WM_DESTROY sent from here reaches CWnd's
// own handlers. A derived class that needs its OnDestroy to run must have its window destroyed
// earlier.
CWnd::~CWnd() { DestroyWindow(); }

CWnd* CWnd::FromHandle(HWND hWnd) { return Live(hWnd) ? hWnd->wnd : nullptr; }

// ---- creation

BOOL CWnd::Create(LPCTSTR lpszWindowName, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID) {
    if (m_hWnd || !pParentWnd || !Live(pParentWnd->m_hWnd)) return FALSE;
    WindowNode& parent = *pParentWnd->m_hWnd;
    CRect r(rect);
    // An inverted rectangle collapses onto its left or top edge: left 50 and right 20 give right
    // 50, a width of 0.
    r.right = std::max(r.right, r.left);
    r.bottom = std::max(r.bottom, r.top);
    auto node =
        std::make_unique<WindowNode>(parent, this, r, dwStyle, nID, lpszWindowName ? lpszWindowName : "");
    // The handle is the node's plain address, taken before the tree's list of children receives
    // ownership; moving the unique_ptr does not move the node.
    m_hWnd = node.get();
    // This is the node's own parent, which need not be pParentWnd's node: a popup hangs from the
    // form.
    WindowNode& tree = *node->parent;
    tree.children.push_back(std::move(node));
    m_hWnd->Restack(nullptr);

    CREATESTRUCT cs;
    cs.hwndParent = pParentWnd->m_hWnd;
    cs.id = nID;
    cs.x = r.left;
    cs.y = r.top;
    cs.cx = r.Width();
    cs.cy = r.Height();
    cs.style = dwStyle;
    cs.lpszName = lpszWindowName;
    return FinishCreate(cs);
}

BOOL CWnd::CreateForm(WindowSystem& system, const RECT& rect, DWORD dwStyle, LPCTSTR lpszName) {
    if (m_hWnd) return FALSE;
    CRect r(rect);
    r.right = std::max(r.right, r.left);
    r.bottom = std::max(r.bottom, r.top);
    m_hWnd = system.AddForm(this, r, dwStyle, lpszName ? lpszName : "");
    CREATESTRUCT cs;
    cs.x = r.left;
    cs.y = r.top;
    cs.cx = r.Width();
    cs.cy = r.Height();
    cs.style = dwStyle;
    return FinishCreate(cs);
}

BOOL CWnd::FinishCreate(CREATESTRUCT cs) {
    // The handle is kept in a local because the WM_CREATE handler may destroy the window, after
    // which m_hWnd no longer leads to it.
    HWND h = m_hWnd;
    if (h->system.Dispatch(h, WM_CREATE, 0, reinterpret_cast<LPARAM>(&cs)) == -1) {
        DestroyWindow();
        return FALSE;
    }
    if (!Live(h)) return FALSE;
    // The first WM_SIZE is sent although nothing was resized, so a window can do its layout in
    // OnSize alone.
    h->system.Dispatch(h, WM_SIZE, SIZE_RESTORED, MAKELPARAM(cs.cx, cs.cy));
    if (!Live(h)) return FALSE;
    h->Invalidate(nullptr, true);
    return TRUE;
}

BOOL CWnd::DestroyWindow() {
    HWND h = m_hWnd;
    if (!Live(h)) return FALSE;
    // The window, every window below it, and the popups any of them owns,
    // parents before children.
    std::vector<HWND> doomed{h};
    // A popup can be met twice, as a child of its form and through its owner, so a node already
    // listed is not added again.
    const auto add = [&](HWND node) {
        if (std::find(doomed.begin(), doomed.end(), node) == doomed.end()) doomed.push_back(node);
    };
    // The list grows while it is walked, hence the index: each node found is searched in turn for
    // its own children and the popups it owns, which sit directly under the form and not under
    // their owner.
    for (size_t i = 0; i < doomed.size(); ++i) {
        for (auto& child : doomed[i]->children) add(child.get());
        for (auto& top : doomed[i]->Form().children)
            if (top->owner == doomed[i]) add(top.get());
    }
    // Handles are checked again after each message: a handler may destroy
    // windows too.
    for (HWND node : doomed) node->system.Dispatch(node, WM_DESTROY, 0, 0);
    for (HWND node : doomed) {
        // Ordinary children are freed along with the node that owns them. Only the window itself
        // and the popups need a Destroy of their own, as a popup's node does not belong to its
        // owner's node.
        if (!Live(node) || (node != h && !node->IsPopup())) continue;
        // The uncovered area must be reported while the node still has its rectangle and parent. A
        // form has no parent to redraw.
        if (node->IsVisible() && node->parent) node->InvalidateInParent(node->rect);
        node->system.Destroy(node);
    }
    return TRUE;
}

// ---- messages

LRESULT CWnd::SendMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    return Live(m_hWnd) ? m_hWnd->system.Dispatch(m_hWnd, message, wParam, lParam) : 0;
}

BOOL CWnd::PostMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    return Live(m_hWnd) ? m_hWnd->system.Post(m_hWnd, message, wParam, lParam) : FALSE;
}

const MSG* CWnd::GetCurrentMessage() { return WindowSystem::CurrentMessage(); }

LRESULT CWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_CREATE:
            return OnCreate(reinterpret_cast<LPCREATESTRUCT>(lParam));
        case WM_DESTROY:
            OnDestroy();
            return 0;
        case WM_SIZE:
            // Width and height travel as the low and high 16 bits of lParam, as packed by
            // MAKELPARAM at the sender.
            OnSize(static_cast<UINT>(wParam), LOWORD(lParam), HIWORD(lParam));
            return 0;
        case WM_PAINT:
            OnPaint();
            return 0;
        case WM_ERASEBKGND:
            return OnEraseBkgnd(CDC::FromHandle(reinterpret_cast<HDC>(wParam)));
        case WM_CLOSE:
            OnClose();
            return 0;
        default:
            return DispatchInput(message, wParam, lParam);
    }
}

LRESULT CWnd::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_PAINT: {
            // The pair draws nothing beyond the erase, but BeginPaint empties the update
            // rectangle; without it the window would go on waiting for a paint.
            PAINTSTRUCT ps;
            BeginPaint(&ps);
            EndPaint(&ps);
            return 0;
        }
        case WM_ERASEBKGND: {
            CDC* pDC = CDC::FromHandle(reinterpret_cast<HDC>(wParam));
            if (!pDC || !Live(m_hWnd)) return 0;
            CRect box;
            // BeginPaint has already clipped its context to the update rectangle, so during a
            // paint the clip box limits the fill to what needs erasing.
            pDC->GetClipBox(&box);
            // FillSolidRect would leave the context's background colour
            // changed.
            CBrush brush(m_hWnd->background);
            pDC->FillRect(&box, &brush);
            return 1;
        }
        case WM_CLOSE:
            DestroyWindow();
            return 0;
        case WM_SETCURSOR:
            return DefSetCursor(wParam, lParam);
        case WM_SETTEXT:
            if (!Live(m_hWnd)) return FALSE;
            m_hWnd->name = lParam ? reinterpret_cast<LPCTSTR>(lParam) : "";
            return TRUE;
        default:
            return 0;
    }
}

LRESULT CWnd::Default() {
    // The parameters come from the message being processed, not from the handler's arguments, so
    // changing those before calling the base handler has no effect. Called outside any message,
    // this does nothing and returns 0.
    const MSG* msg = GetCurrentMessage();
    return msg ? DefWindowProc(msg->message, msg->wParam, msg->lParam) : 0;
}

int CWnd::OnCreate(LPCREATESTRUCT) { return static_cast<int>(Default()); }

void CWnd::OnDestroy() { Default(); }

void CWnd::OnClose() { Default(); }

void CWnd::OnSize(UINT, int, int) { Default(); }

void CWnd::OnPaint() { Default(); }

BOOL CWnd::OnEraseBkgnd(CDC*) { return static_cast<BOOL>(Default()); }

// ---- position and visibility

BOOL CWnd::SetWindowPos(const CWnd* pWndInsertAfter, int x, int y, int cx, int cy, UINT nFlags) {
    HWND h = m_hWnd;
    if (!Live(h)) return FALSE;
    const CRect before = h->rect;
    const bool wasVisible = h->IsVisible();
    CRect after = before;
    // A move alone keeps the size: (10, 10, 60, 40) moved to x 20, y 10 becomes (20, 10, 70, 40).
    // The size below is then measured from the new left and top.
    if (!(nFlags & SWP_NOMOVE)) after.SetRect(x, y, x + before.Width(), y + before.Height());
    if (!(nFlags & SWP_NOSIZE)) {
        after.right = after.left + std::max(cx, 0);
        after.bottom = after.top + std::max(cy, 0);
    }
    const bool resized = after.Size() != before.Size();
    const bool moved = after != before;
    h->rect = after;
    if (!(nFlags & SWP_NOZORDER)) h->Restack(pWndInsertAfter ? pWndInsertAfter->m_hWnd : nullptr);
    // Hiding is applied last, so it wins when both flags are given.
    if (nFlags & SWP_SHOWWINDOW) h->style |= WS_VISIBLE;
    if (nFlags & SWP_HIDEWINDOW) h->style &= ~WS_VISIBLE;
    if (h->IsForm() && resized) {
        // The form's raster follows its size; what both sizes share is kept.
        auto raster = std::make_shared<duvo::gdi::Surface>(after.Width(), after.Height(), h->background);
        if (h->surface) {
            // Going from 100 by 50 to 80 by 60 copies 50 rows of 80 pixels; the 10 new rows keep
            // the background colour.
            for (int row = 0; row < std::min(raster->height(), h->surface->height()); ++row)
                std::copy_n(h->surface->row(row), std::min(raster->width(), h->surface->width()),
                            raster->row(row));
        }
        h->surface = std::move(raster);
    }
    const bool visible = h->IsVisible();
    if (!(nFlags & SWP_NOREDRAW)) {
        // What lay beneath the old place must be redrawn only if the window was showing there and
        // has since moved, changed size or been hidden.
        if (wasVisible && (moved || !visible)) h->InvalidateInParent(before);
        // Without SWP_NOZORDER a visible window is redrawn whole even when its rectangle is
        // unchanged, as it may now lie above windows that covered it.
        if (visible && (moved || !wasVisible || !(nFlags & SWP_NOZORDER))) h->Invalidate(nullptr, true);
    }
    if (h->IsForm() && (moved || visible != wasVisible)) h->system.GetDisplay().FormChanged(h);
    // Sent last, so the handler sees the final rectangle and visibility. It may also destroy the
    // window, so h must not be used after this.
    if (resized) h->system.Dispatch(h, WM_SIZE, SIZE_RESTORED, MAKELPARAM(after.Width(), after.Height()));
    return TRUE;
}

void CWnd::MoveWindow(int x, int y, int nWidth, int nHeight, BOOL bRepaint) {
    SetWindowPos(nullptr, x, y, nWidth, nHeight,
                 SWP_NOZORDER | SWP_NOACTIVATE | (bRepaint ? 0 : SWP_NOREDRAW));
}

void CWnd::MoveWindow(LPCRECT lpRect, BOOL bRepaint) {
    if (lpRect)
        MoveWindow(lpRect->left, lpRect->top, lpRect->right - lpRect->left, lpRect->bottom - lpRect->top,
                   bRepaint);
}

BOOL CWnd::ShowWindow(int nCmdShow) {
    if (!Live(m_hWnd)) return FALSE;
    // This looks at the window's own bit, not its ancestors': a shown child of a hidden parent
    // counts as visible here, while IsWindowVisible says no.
    const BOOL before = (m_hWnd->style & WS_VISIBLE) != 0;
    const bool show = nCmdShow != SW_HIDE;
    if (show == static_cast<bool>(before)) return before;
    SetWindowPos(
        nullptr, 0, 0, 0, 0,
        SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | (show ? SWP_SHOWWINDOW : SWP_HIDEWINDOW));
    return before;
}

BOOL CWnd::IsWindowVisible() const { return Live(m_hWnd) && m_hWnd->IsVisible(); }

DWORD CWnd::GetStyle() const { return Live(m_hWnd) ? m_hWnd->style : 0; }

BOOL CWnd::ModifyStyle(DWORD dwRemove, DWORD dwAdd) {
    if (!Live(m_hWnd)) return FALSE;
    // Bits are removed before others are added, so a bit named in both arguments ends up set.
    m_hWnd->style = (m_hWnd->style & ~dwRemove) | dwAdd;
    return TRUE;
}

int CWnd::GetDlgCtrlID() const { return Live(m_hWnd) ? static_cast<int>(m_hWnd->id) : 0; }

CWnd* CWnd::GetParent() const {
    if (!Live(m_hWnd)) return nullptr;
    // A popup's node has the form as parent, so the owner is preferred when there is one.
    WindowNode* parent = m_hWnd->owner ? m_hWnd->owner : m_hWnd->parent;
    return parent ? parent->wnd : nullptr;
}

void CWnd::GetClientRect(LPRECT lpRect) const {
    if (lpRect) *lpRect = Live(m_hWnd) ? m_hWnd->ClientRect() : CRect();
}

void CWnd::GetWindowRect(LPRECT lpRect) const {
    if (!lpRect) return;
    CRect r;
    GetClientRect(&r);
    // A window has no frame outside its client area here, so its screen rectangle is the client
    // rectangle with both corners mapped.
    CPoint corners[2] = {r.TopLeft(), r.BottomRight()};
    ClientToScreen(&corners[0]);
    ClientToScreen(&corners[1]);
    *lpRect = CRect(corners[0].x, corners[0].y, corners[1].x, corners[1].y);
}

void CWnd::ClientToScreen(LPPOINT lpPoint) const {
    if (!lpPoint || !Live(m_hWnd)) return;
    // Client to form, then form to screen: with the window at (30, 40) on a form at (100, 200),
    // the point (5, 5) becomes (135, 245). ScreenToClient subtracts the same two offsets.
    const CPoint o = m_hWnd->FormOrigin();
    const CRect& form = m_hWnd->Form().rect;
    lpPoint->x += o.x + form.left;
    lpPoint->y += o.y + form.top;
}

void CWnd::ScreenToClient(LPPOINT lpPoint) const {
    if (!lpPoint || !Live(m_hWnd)) return;
    const CPoint o = m_hWnd->FormOrigin();
    const CRect& form = m_hWnd->Form().rect;
    lpPoint->x -= o.x + form.left;
    lpPoint->y -= o.y + form.top;
}

// ---- text and enabling

void CWnd::SetWindowText(LPCTSTR lpszString) {
    SendMessage(WM_SETTEXT, 0, reinterpret_cast<LPARAM>(lpszString ? lpszString : ""));
}

void CWnd::GetWindowText(CString& rString) const { rString = Live(m_hWnd) ? m_hWnd->name : CString(); }

int CWnd::GetWindowTextLength() const { return Live(m_hWnd) ? m_hWnd->name.GetLength() : 0; }

BOOL CWnd::EnableWindow(BOOL bEnable) {
    if (!Live(m_hWnd)) return FALSE;
    const BOOL wasDisabled = (m_hWnd->style & WS_DISABLED) != 0;
    // True only when the state changes: enabling a disabled window or disabling an enabled one.
    // Other calls cause no redraw.
    if ((bEnable != FALSE) == (wasDisabled != FALSE)) {
        ModifyStyle(bEnable ? WS_DISABLED : 0, bEnable ? 0 : WS_DISABLED);
        Invalidate();
    }
    return wasDisabled;
}

BOOL CWnd::IsWindowEnabled() const { return Live(m_hWnd) && !(m_hWnd->style & WS_DISABLED); }

// ---- focus

CWnd* CWnd::SetFocus() {
    HWND before = WindowSystem::Focus();
    CWnd* previous = before ? before->wnd : nullptr;
    HWND h = m_hWnd;
    if (!Live(h) || before == h) return previous;
    // The focus moves before either message goes out, so GetFocus already names this window inside
    // the WM_KILLFOCUS handler.
    WindowSystem::SetFocus(h);
    if (before) h->system.Dispatch(before, WM_KILLFOCUS, reinterpret_cast<WPARAM>(h), 0);
    // The handler may have moved the focus on, or destroyed this window.
    if (Live(h) && WindowSystem::Focus() == h)
        h->system.Dispatch(h, WM_SETFOCUS, reinterpret_cast<WPARAM>(Live(before) ? before : nullptr), 0);
    return previous;
}

CWnd* CWnd::GetFocus() {
    HWND focus = WindowSystem::Focus();
    return focus ? focus->wnd : nullptr;
}

// ---- painting

void CWnd::InvalidateRect(LPCRECT lpRect, BOOL bErase) {
    if (Live(m_hWnd)) m_hWnd->Invalidate(lpRect, bErase != FALSE);
}

void CWnd::ValidateRect(LPCRECT lpRect) {
    if (!Live(m_hWnd)) return;
    CRect& update = m_hWnd->update;
    CRect cut;
    // A null rectangle, or one covering the whole update, leaves nothing to paint, so the pending
    // erase is dropped as well.
    if (!lpRect || (cut.IntersectRect(update, *lpRect) && cut == update)) {
        update.SetRectEmpty();
        m_hWnd->eraseUpdate = false;
        return;
    }
    if (cut.IsRectEmpty()) return;
    // A cut across the full width or height leaves one rectangle.
    if (cut.left == update.left && cut.right == update.right) {
        // With an update of (0, 0, 100, 50), validating rows 0 to 20 moves its top to 20.
        // Validating rows 20 to 30 touches neither edge and changes nothing, since two rectangles
        // would remain.
        if (cut.top == update.top)
            update.top = cut.bottom;
        else if (cut.bottom == update.bottom)
            update.bottom = cut.top;
    } else if (cut.top == update.top && cut.bottom == update.bottom) {
        if (cut.left == update.left)
            update.left = cut.right;
        else if (cut.right == update.right)
            update.right = cut.left;
    }
}

BOOL CWnd::GetUpdateRect(LPRECT lpRect, BOOL) const {
    const CRect update = Live(m_hWnd) ? m_hWnd->update : CRect();
    if (lpRect) *lpRect = update;
    return !update.IsRectEmpty();
}

BOOL CWnd::GetUpdateErase() const { return Live(m_hWnd) && m_hWnd->eraseUpdate; }

void CWnd::UpdateWindow() {
    if (Live(m_hWnd)) m_hWnd->system.PaintPass(*m_hWnd);
}

CDC* CWnd::GetDC() {
    if (!Live(m_hWnd)) return nullptr;
    // The node owns the context and the caller only borrows it. Each GetDC needs its ReleaseDC, or
    // the context stays in the list.
    m_hWnd->dcs.push_back(WindowContext(*m_hWnd));
    return m_hWnd->dcs.back().get();
}

int CWnd::ReleaseDC(CDC* pDC) {
    if (!Live(m_hWnd) || !pDC) return 0;
    auto& dcs = m_hWnd->dcs;
    const auto it = std::find_if(dcs.begin(), dcs.end(), [&](const auto& dc) { return dc.get() == pDC; });
    if (it == dcs.end()) return 0;
    // The area the context could reach is read before the context is freed, as both the windows
    // above and NoteDrawn need it.
    const CRect reach = m_hWnd->ClipInForm(*pDC);
    m_hWnd->InvalidateAbove(reach);
    // Releasing the paint's own context this way makes a later EndPaint do nothing, instead of
    // using a freed context.
    if (m_hWnd->paintDC == pDC) m_hWnd->paintDC = nullptr;
    dcs.erase(it);
    m_hWnd->NoteDrawn(reach);
    return 1;
}

CDC* CWnd::BeginPaint(PAINTSTRUCT* lpPaint) {
    if (!Live(m_hWnd) || !lpPaint) return nullptr;
    HWND h = m_hWnd;
    lpPaint->rcPaint = h->update;
    lpPaint->fErase = h->eraseUpdate;
    // The update is emptied before any drawing, so an area invalidated by the erase handler or
    // later in OnPaint is kept for another paint.
    h->update.SetRectEmpty();
    h->eraseUpdate = false;
    h->dcs.push_back(WindowContext(*h));
    CDC* pDC = h->dcs.back().get();
    h->paintDC = pDC;
    // The clip has to be set before the erase message, or the erase would fill beyond the update
    // rectangle.
    pDC->IntersectClipRect(&lpPaint->rcPaint);
    if (lpPaint->fErase &&
        h->system.Dispatch(h, WM_ERASEBKGND, reinterpret_cast<WPARAM>(pDC->GetSafeHdc()), 0))
        lpPaint->fErase = FALSE;
    return pDC;
}

void CWnd::EndPaint(const PAINTSTRUCT*) {
    if (!Live(m_hWnd) || !m_hWnd->paintDC) return;
    // As in ReleaseDC, the reach is taken while the context still exists; paintDC is cleared only
    // after the search that compares against it.
    const CRect reach = m_hWnd->ClipInForm(*m_hWnd->paintDC);
    auto& dcs = m_hWnd->dcs;
    std::erase_if(dcs, [&](const auto& dc) { return dc.get() == m_hWnd->paintDC; });
    m_hWnd->paintDC = nullptr;
    m_hWnd->NoteDrawn(reach);
}

void CWnd::SetRecorder(std::shared_ptr<duvo::gdi::Recorder> recorder) {
    if (Live(m_hWnd)) m_hWnd->recorder = std::move(recorder);
}

void CWnd::SetBackgroundColor(COLORREF color) {
    // Nothing is invalidated: the colour shows at the next default erase, and a form's raster is
    // filled with it when the form is resized.
    if (Live(m_hWnd)) m_hWnd->background = color;
}
