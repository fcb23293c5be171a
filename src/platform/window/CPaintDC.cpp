/*
 * Ties a paint to the object's lifetime; the destructor detaches the borrowed context before
 * EndPaint frees it, then looks the window up by handle.
 */
#include "platform/window/CPaintDC.h"

#include "platform/window/CWnd.h"

CPaintDC::CPaintDC(CWnd* pWnd) : m_hWndPaint(pWnd ? pWnd->GetSafeHwnd() : nullptr) {
    CDC* pDC = pWnd ? pWnd->BeginPaint(&m_ps) : nullptr;
    // Shares the window's paint context, which EndPaint frees.
    if (pDC) Attach(pDC->GetSafeHdc());
}

CPaintDC::~CPaintDC() {
    if (GetSafeHdc()) Detach();
    if (CWnd* pWnd = CWnd::FromHandle(m_hWndPaint)) pWnd->EndPaint(&m_ps);
}
