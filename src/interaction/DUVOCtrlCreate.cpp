// The control's window is made: its child windows come with it.
#include "model/DUVOCtrl.h"

int CDUVOCtrl::OnCreate(LPCREATESTRUCT lpCreateStruct) {
    if (COleControl::OnCreate(lpCreateStruct) == -1) return -1;
    m_infoBulle.Create(this);
    // Vertical, on the right of its rectangle; hidden until the first paint
    // places it at the right edge and shows or hides it.
    m_scrollBar.Create(SBS_VERT | SBS_RIGHTALIGN, CRect(0, 0, 100, 100), this, 100);
    m_scrollBar.SetScrollPos(0, TRUE);
    return 0;
}
