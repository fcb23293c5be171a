// The device context of one paint: BeginPaint when made, EndPaint when
// destroyed. m_ps holds the update rectangle being painted.
#pragma once

#include "platform/gdi/CDC.h"
#include "platform/window/WindowTypes.h"

class CWnd;

class CPaintDC : public CDC {
public:
    // A window without a window handle gives a context that draws nothing.
    explicit CPaintDC(CWnd* pWnd);
    ~CPaintDC() override;

    PAINTSTRUCT m_ps;

private:
    HWND m_hWndPaint;  // checked at the end: the handler may have destroyed the window
};
