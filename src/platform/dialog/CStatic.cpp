/*
 * Paints a static control from its style bits, its window text and its icon. IsIcon decides both
 * the kind reported and the branch OnPaint takes, so an icon set on a text control is stored but
 * not drawn. SetIcon asks for a repaint after each change.
 */
#include "platform/dialog/CStatic.h"

#include "platform/dialog/DialogTemplate.h"
#include "platform/gdi/CDC.h"
#include "platform/window/CPaintDC.h"
#include "platform/window/ClassicLook.h"

using duvo::dialog::ControlKind;
using namespace duvo::window;

BOOL CStatic::Create(LPCTSTR lpszText, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID) {
    return CWnd::Create(lpszText, WS_CHILD | dwStyle, rect, pParentWnd, nID);
}

// The type is a number within the mask, not a set of flags: SS_ICON is 3, which shares bits with
// SS_CENTER (1) and SS_RIGHT (2), so the whole field is compared.
bool CStatic::IsIcon() const { return (GetStyle() & SS_TYPEMASK) == SS_ICON; }

ControlKind CStatic::Kind() const { return IsIcon() ? ControlKind::Icon : ControlKind::Static; }

HICON CStatic::SetIcon(HICON hIcon) {
    const HICON before = m_hIcon;
    m_hIcon = hIcon;
    // Before the window exists, or for a null icon, the size is left alone.
    if (hIcon && m_hWnd) SetWindowPos(nullptr, 0, 0, kIconSize, kIconSize, SWP_NOMOVE | SWP_NOZORDER);
    Invalidate();
    return before;
}

void CStatic::OnPaint() {
    CPaintDC dc(this);
    CRect client;
    GetClientRect(&client);
    dc.FillSolidRect(&client, k3dFace);
    if (IsIcon()) {
        DrawIcon(dc, 0, 0, m_hIcon);
        return;
    }
    CString text;
    GetWindowText(text);
    const DWORD style = GetStyle();
    UINT format = DT_WORDBREAK;
    switch (style & SS_TYPEMASK) {
        case SS_CENTER:
            format |= DT_CENTER;
            break;
        case SS_RIGHT:
            format |= DT_RIGHT;
            break;
        default:
            break;
    }
    if (style & SS_NOPREFIX) format |= DT_NOPREFIX;
    CFont* old = SelectFont(dc);
    if (IsWindowEnabled()) {
        const int mode = dc.SetBkMode(TRANSPARENT);
        const COLORREF color = dc.SetTextColor(kWindowText);
        dc.DrawText(text, &client, format);
        dc.SetTextColor(color);
        dc.SetBkMode(mode);
    } else {
        DrawDisabledText(dc, text, client, format);
    }
    // The control's font is taken out of the DC again before dc ends.
    if (old) dc.SelectObject(old);
}
