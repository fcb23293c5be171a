#include "platform/window/CScrollBar.h"

#include <algorithm>

void CScrollBar::SetScrollRange(int minPos, int maxPos, BOOL) {
    m_nMin = minPos;
    m_nMax = maxPos;
    m_nPos = Clamp(m_nPos);
}

void CScrollBar::GetScrollRange(int* minPos, int* maxPos) const {
    if (minPos) *minPos = m_nMin;
    if (maxPos) *maxPos = m_nMax;
}

int CScrollBar::SetScrollPos(int pos, BOOL) {
    const int previous = m_nPos;
    m_nPos = Clamp(pos);
    return previous;
}

int CScrollBar::Clamp(int pos) const {
    return std::clamp(pos, std::min(m_nMin, m_nMax), std::max(m_nMin, m_nMax));
}
