// Which window a device context draws on.
#pragma once

#include "platform/gdi/GdiHandles.h"
#include "platform/window/WindowTypes.h"

// The window whose context hDC is (CWnd::GetDC, a paint's BeginPaint), or
// null: a memory context, a printer's, one of no window, or one given back.
HWND WindowFromDC(HDC hDC);
