#include "platform/window/CToolTipCtrl.h"

CToolTipCtrl::ToolList::iterator CToolTipCtrl::Locate(Owner owner, UINT id) {
    const auto found = m_byKey.find(Key{owner, id});
    return found == m_byKey.end() ? m_tools.end() : found->second.front();
}

BOOL CToolTipCtrl::Create(CWnd* pParentWnd, DWORD dwStyle) {
    return CWnd::Create(nullptr, WS_POPUP | (dwStyle & ~WS_VISIBLE), CRect(), pParentWnd, 0);
}

BOOL CToolTipCtrl::AddTool(Owner owner, const char* text, const RECT* rect, UINT id) {
    m_tools.push_back(Tool{owner, id, CString(text), rect ? CRect(*rect) : CRect()});
    m_byKey[Key{owner, id}].push_back(std::prev(m_tools.end()));
    return TRUE;
}

void CToolTipCtrl::DelTool(Owner owner, UINT id) {
    const auto found = m_byKey.find(Key{owner, id});
    if (found == m_byKey.end()) return;
    m_tools.erase(found->second.front());
    found->second.pop_front();
    if (found->second.empty()) m_byKey.erase(found);
    // The first tool of that key is gone: the tip may now be another's.
    if ((m_shown && *m_shown == Key{owner, id}) || (m_pending && *m_pending == Key{owner, id})) Pop();
}

void CToolTipCtrl::SetToolRect(Owner owner, UINT id, const RECT* rect) {
    const auto it = Locate(owner, id);
    if (it != m_tools.end()) it->rect = rect ? CRect(*rect) : CRect();
}

const CToolTipCtrl::Tool* CToolTipCtrl::FindTool(Owner owner, UINT id) const {
    const auto found = m_byKey.find(Key{owner, id});
    return found == m_byKey.end() ? nullptr : &*found->second.front();
}

LRESULT CToolTipCtrl::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case TTM_ACTIVATE:
            Activate(wParam != 0);
            return 0;
        case TTM_UPDATE:
            if (m_shown) {
                const Tool* tool = FindTool(m_shown->owner, m_shown->id);
                if (!tool || tool->text.IsEmpty()) {
                    Pop();
                } else {
                    m_shownText = tool->text;
                    Layout();
                    Invalidate(FALSE);
                }
            }
            return 0;
        case TTM_RELAYEVENT:
            if (lParam) Relay(*reinterpret_cast<const MSG*>(lParam));
            return 0;
        default:
            return CWnd::WindowProc(message, wParam, lParam);
    }
}
