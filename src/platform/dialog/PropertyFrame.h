// The property frame: a modal dialog that shows property pages as tabs, with
// OK, Cancel and Apply.
//
// The pages are objects of their own classes, made by class id
// (CoCreateInstance, IPropertyPage.h), each given the objects it edits.
//
// Title "<caption> Properties". Layout: a tab strip (TabStrip.h) 7 dialog
// units from the top left, its body holding the largest page (and as wide
// as the row of buttons at least), each page at the body's page area; below
// it, 7 units down, the buttons OK (the default), Cancel and Apply, 50 x 14
// units each, 4 apart, the last one at the strip's right; 7 units of margin
// round it all. The frame's units are those of "MS Sans Serif" 8 points; a
// page gives its size in pixels.
//
// The first page shows. Choosing a tab (a press, Left and Right on the
// strip, Ctrl+Tab and Ctrl+Shift+Tab anywhere) shows its page instead. Apply
// is disabled until a page says it changed (its site's OnStatusChange with
// PROPPAGESTATUS_DIRTY); Apply then applies every dirty page and is
// disabled again; OK applies them and closes; Cancel, Escape and the close
// box close without applying. At the end the pages lose their windows,
// their objects and their site, and are released.
#pragma once

#include "platform/base/WinTypes.h"
#include "platform/ole/Guid.h"
#include "platform/ole/HResult.h"
#include "platform/ole/IDispatch.h"
#include "platform/window/WindowTypes.h"

// The command id of Apply.
constexpr int ID_APPLY_NOW = 0x3021;

// Shows the frame over hwndOwner's form (x, y: dialog units from its client
// origin; no owner: from the screen's) for the cObjects objects of ppUnk,
// named lpszCaption, with a page of each of the cPages classes of
// pPageClsID in that order, and returns when it closes: S_OK. E_INVALIDARG
// without pages, without objects or with a null one; the creation's failure
// when a page cannot be made (REGDB_E_CLASSNOTREG, E_NOINTERFACE for an
// object that is no property page...); E_FAIL when the frame or a page's
// window cannot be made (no window system on this thread, a page without a
// child template). lcid: the locale the pages show in, which they do not
// follow here.
HRESULT OleCreatePropertyFrame(HWND hwndOwner, UINT x, UINT y, LPCTSTR lpszCaption, ULONG cObjects,
                               IUnknown** ppUnk, ULONG cPages, const CLSID* pPageClsID, LCID lcid);
