// The scroll bar's state: its range, its position and whether it is shown.
// The position always lies in the range: setting either one clamps the
// position into [min, max] (a range given with min above max counts as the
// range between the two).
//
// Being a child window, drawing its arrows and thumb and sending scroll
// notifications to its parent come with the window system, which extends this
// class.
#pragma once

#include "platform/base/WinTypes.h"

class CScrollBar {
public:
    // The redraw arguments matter once the bar is a window; the state changes
    // the same either way.
    void SetScrollRange(int minPos, int maxPos, BOOL redraw = TRUE);
    void GetScrollRange(int* minPos, int* maxPos) const;
    // Returns the previous position.
    int SetScrollPos(int pos, BOOL redraw = TRUE);
    int GetScrollPos() const { return m_nPos; }

    void ShowScrollBar(BOOL show = TRUE) { m_bVisible = show != FALSE; }
    BOOL IsWindowVisible() const { return m_bVisible; }

private:
    int Clamp(int pos) const;

    int m_nMin = 0;
    int m_nMax = 0;
    int m_nPos = 0;
    bool m_bVisible = false;
};
