#include "platform/window/CToolTipCtrl.h"

#include <algorithm>

namespace {

// The first tool of tools with that owner and id, or tools.end().
template <class Tools>
auto Locate(Tools& tools, CToolTipCtrl::Owner owner, UINT id) {
    return std::find_if(tools.begin(), tools.end(),
                        [&](const CToolTipCtrl::Tool& tool) { return tool.owner == owner && tool.id == id; });
}

}  // namespace

BOOL CToolTipCtrl::Create(CWnd* pParentWnd, DWORD dwStyle) {
    return CWnd::Create(nullptr, WS_POPUP | (dwStyle & ~WS_VISIBLE), CRect(), pParentWnd, 0);
}

BOOL CToolTipCtrl::AddTool(Owner owner, const char* text, const RECT* rect, UINT id) {
    m_tools.push_back(Tool{owner, id, CString(text), rect ? CRect(*rect) : CRect()});
    return TRUE;
}

void CToolTipCtrl::DelTool(Owner owner, UINT id) {
    const auto it = Locate(m_tools, owner, id);
    if (it == m_tools.end()) return;
    m_tools.erase(it);
    // The first tool of that key is gone: the tip may now be another's.
    if ((m_shown && *m_shown == Key{owner, id}) || (m_pending && *m_pending == Key{owner, id})) Pop();
}

void CToolTipCtrl::SetToolRect(Owner owner, UINT id, const RECT* rect) {
    const auto it = Locate(m_tools, owner, id);
    if (it != m_tools.end()) it->rect = rect ? CRect(*rect) : CRect();
}

const CToolTipCtrl::Tool* CToolTipCtrl::FindTool(Owner owner, UINT id) const {
    const auto it = Locate(m_tools, owner, id);
    return it == m_tools.end() ? nullptr : &*it;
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
