#include "platform/dialog/PropertyFrame.h"

#include <algorithm>
#include <string>
#include <vector>

#include "platform/dialog/CButton.h"
#include "platform/dialog/COlePropertyPage.h"
#include "platform/dialog/DialogTemplate.h"
#include "platform/dialog/TabStrip.h"
#include "platform/window/ThreadInput.h"
#include "platform/window/VirtualKeys.h"
#include "platform/window/WindowSystem.h"

namespace {

using duvo::dialog::DialogTemplate;
using duvo::dialog::DialogUnits;
using duvo::dialog::TabStrip;

// Layout, dialog units of the frame.
constexpr int kMargin = 7;
constexpr int kButtonWidth = 50;
constexpr int kButtonHeight = 14;
constexpr int kButtonGap = 4;
constexpr UINT kTabsId = 0x3020;

// A page's client size in pixels, in its own template's units.
CSize PageSize(const COlePropertyPage& page) {
    const DialogTemplate& t = *page.GetTemplate();
    const DialogUnits units = duvo::dialog::UnitsOf(t);
    return CSize(units.ToPixelsX(t.cx), units.ToPixelsY(t.cy));
}

class PropertyFrameDialog : public CDialog {
public:
    PropertyFrameDialog(CWnd* owner, int x, int y, LPCTSTR caption, std::span<COlePropertyPage* const> pages)
        : m_title(std::string(caption ? caption : "") + (caption && *caption ? " " : "") + "Properties"),
          m_pages(pages.begin(), pages.end()) {
        m_template.style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;
        m_template.x = static_cast<short>(x);
        m_template.y = static_cast<short>(y);
        m_template.caption = m_title;
        const DialogUnits u = duvo::dialog::UnitsOf(m_template);
        CSize page(0, 0);
        for (const COlePropertyPage* p : m_pages) {
            const CSize size = PageSize(*p);
            page.cx = std::max(page.cx, size.cx);
            page.cy = std::max(page.cy, size.cy);
        }
        // The frame's layout in pixels, then its size in its units.
        const int mx = u.ToPixelsX(kMargin), my = u.ToPixelsY(kMargin);
        const int inset = 2 * TabStrip::kPageInset;
        const int bw = u.ToPixelsX(kButtonWidth), bh = u.ToPixelsY(kButtonHeight),
                  gap = u.ToPixelsX(kButtonGap);
        // At least as wide as the row of buttons under it.
        const int width = std::max(page.cx + inset, 3 * bw + 2 * gap);
        m_strip = CRect(mx, my, mx + width, my + TabStrip::RowHeight(u.baseY) + page.cy + inset);
        const int top = m_strip.bottom + my;
        for (int k = 0; k < 3; ++k) {
            const int right = m_strip.right - (2 - k) * (bw + gap);
            m_buttons[k] = CRect(right - bw, top, right, top + bh);
        }
        m_template.cx = static_cast<short>(u.FromPixelsX(m_strip.right + mx));
        m_template.cy = static_cast<short>(u.FromPixelsY(top + bh + my));
        InitModalIndirect(m_template, nullptr, owner);
    }

    bool Failed() const { return m_failed; }

protected:
    BOOL OnInitDialog() override {
        auto tabs = std::make_unique<TabStrip>();
        if (!tabs->Create(WS_TABSTOP | WS_GROUP | WS_VISIBLE, m_strip, this, kTabsId)) return Fail();
        m_tabs = static_cast<TabStrip*>(AdoptControl(std::move(tabs)));
        CRect area = m_tabs->PageArea();
        area.OffsetRect(m_strip.left, m_strip.top);
        for (COlePropertyPage* page : m_pages) {
            if (!page->Create(this)) return Fail();
            page->MoveWindow(area.left, area.top, area.Width(), area.Height());
            page->ShowWindow(SW_HIDE);
            m_tabs->AddTab(page->GetCaption());
        }
        const struct {
            int id;
            const char* caption;
            DWORD style;
        } buttons[] = {{IDOK, "OK", BS_DEFPUSHBUTTON | WS_GROUP},
                       {IDCANCEL, "Cancel", BS_PUSHBUTTON},
                       {ID_APPLY_NOW, "&Apply", BS_PUSHBUTTON | WS_DISABLED}};
        for (int k = 0; k < 3; ++k) {
            auto button = std::make_unique<CButton>();
            if (!button->Create(buttons[k].caption, buttons[k].style | WS_TABSTOP | WS_VISIBLE, m_buttons[k],
                                this, static_cast<UINT>(buttons[k].id)))
                return Fail();
            auto* made = static_cast<CButton*>(AdoptControl(std::move(button)));
            if (buttons[k].id == ID_APPLY_NOW) m_apply = made;
        }
        SetDefID(IDOK);
        Show(0);
        return TRUE;
    }

    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override {
        const WORD id = LOWORD(wParam), code = HIWORD(wParam);
        if (id == kTabsId && code == duvo::dialog::kTabSelChange) {
            Show(m_tabs->GetCurSel());
            return TRUE;
        }
        if (code != BN_CLICKED) return FALSE;
        switch (id) {
            case IDOK:
                if (ApplyModified()) EndDialog(IDOK);
                return TRUE;
            case ID_APPLY_NOW:
                if (ApplyModified()) {
                    // The focus leaves the button it disables.
                    if (GetFocus() == m_apply) GotoDlgCtrl(GetDlgItem(IDOK));
                    m_apply->EnableWindow(FALSE);
                }
                return TRUE;
            default:
                return CDialog::OnCommand(wParam, lParam);
        }
    }

    BOOL PreTranslateMessage(MSG* pMsg) override {
        if (pMsg->message == WM_KEYDOWN && pMsg->wParam == VK_TAB && GetKeyState(VK_CONTROL) < 0) {
            const int count = static_cast<int>(m_pages.size());
            const int step = GetKeyState(VK_SHIFT) < 0 ? count - 1 : 1;
            const int next = (m_tabs->GetCurSel() + step) % count;
            m_tabs->SetCurSel(next);
            Show(next);
            return TRUE;
        }
        return CDialog::PreTranslateMessage(pMsg);
    }

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        if (message == PSM_CHANGED) {
            if (m_apply) m_apply->EnableWindow(TRUE);
            return 0;
        }
        return CDialog::WindowProc(message, wParam, lParam);
    }

private:
    BOOL Fail() {
        m_failed = true;
        EndDialog(IDCANCEL);
        return FALSE;
    }

    void Show(int index) {
        for (int k = 0; k < static_cast<int>(m_pages.size()); ++k)
            m_pages[static_cast<size_t>(k)]->ShowWindow(k == index ? SW_SHOW : SW_HIDE);
    }

    // Applies every modified page; false when one refused (its tab shows).
    bool ApplyModified() {
        for (int k = 0; k < static_cast<int>(m_pages.size()); ++k) {
            COlePropertyPage* page = m_pages[static_cast<size_t>(k)];
            if (page->IsModified() && !page->Apply()) {
                m_tabs->SetCurSel(k);
                Show(k);
                return false;
            }
        }
        return true;
    }

    std::string m_title;
    std::vector<COlePropertyPage*> m_pages;
    DialogTemplate m_template;
    CRect m_strip;
    CRect m_buttons[3];
    TabStrip* m_tabs = nullptr;
    CButton* m_apply = nullptr;
    bool m_failed = false;
};

}  // namespace

HRESULT OleCreatePropertyFrame(CWnd* pOwner, int x, int y, LPCTSTR lpszCaption,
                               std::span<COlePropertyPage* const> pages) {
    if (pages.empty() || std::find(pages.begin(), pages.end(), nullptr) != pages.end()) return E_INVALIDARG;
    for (const COlePropertyPage* page : pages) {
        const DialogTemplate* t = page->GetTemplate();
        if (!t || !(t->style & WS_CHILD)) return E_FAIL;
    }
    PropertyFrameDialog frame(pOwner, x, y, lpszCaption, pages);
    if (frame.DoModal() < 0 || frame.Failed()) return E_FAIL;
    return S_OK;
}
