// The property frame: a modal dialog that shows property pages as tabs, with
// OK, Cancel and Apply.
//
// Title "<caption> Properties". Layout: a tab strip (TabStrip.h) 7 dialog
// units from the top left, its body holding the largest page (and as wide
// as the row of buttons at least), each page at the body's page area; below it, 7 units down, the buttons OK
// (the default), Cancel and Apply, 50 x 14 units each, 4 apart, the last one at the strip's right; 7 units of
// margin round it all. The frame's units are those of "MS Sans Serif" 8 points, each page's those of its own
// template.
//
// The first page shows. Choosing a tab (a press, Left and Right on the
// strip, Ctrl+Tab and Ctrl+Shift+Tab anywhere) shows its page instead. Apply
// is disabled until a page is modified (COlePropertyPage::SetModifiedFlag);
// Apply then applies every modified page and is disabled again; OK applies
// them and closes; Cancel, Escape and the close box close without applying.
// The pages' windows go with the frame; the pages stay the caller's.
#pragma once

#include <span>

#include "platform/base/WinTypes.h"
#include "platform/ole/HResult.h"

class CWnd;
class COlePropertyPage;

// The command id of Apply.
constexpr int ID_APPLY_NOW = 0x3021;

// Shows the frame over pOwner's form (x, y: dialog units from its client
// origin; no owner: from the screen's) for the object named lpszCaption and
// returns when it closes: S_OK; E_INVALIDARG without pages or with a null
// one; E_FAIL when the frame or a page cannot be made (no window system on
// this thread, a page without a child template).
HRESULT OleCreatePropertyFrame(CWnd* pOwner, int x, int y, LPCTSTR lpszCaption,
                               std::span<COlePropertyPage* const> pages);
