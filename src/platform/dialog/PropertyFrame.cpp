/*
 * Makes one property page per class id, gives each the same objects and runs them all in a modal
 * dialog with a tab strip. OleCreatePropertyFrame owns the pages, and the dialog only refers to
 * them, so the list must stay alive and unchanged while the dialog exists. Sizes flow from the
 * pages to the layout, so each page's info must be read before the dialog is constructed. Change
 * reports flow the other way, from a page through the shared site to the Apply button. Release
 * undoes the pages' setup on success and failure alike.
 */
#include "platform/dialog/PropertyFrame.h"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "platform/dialog/CButton.h"
#include "platform/dialog/CDialog.h"
#include "platform/dialog/DialogTemplate.h"
#include "platform/dialog/IPropertyPage.h"
#include "platform/dialog/TabStrip.h"
#include "platform/ole/ComCreation.h"
#include "platform/ole/ComObject.h"
#include "platform/window/ThreadInput.h"
#include "platform/window/VirtualKeys.h"
#include "platform/window/WindowSystem.h"

namespace {

using duvo::dialog::DialogTemplate;
using duvo::dialog::DialogUnits;
using duvo::dialog::TabStrip;
using duvo::ole::ComPtr;

// Layout, dialog units of the frame.
constexpr int kMargin = 7;
constexpr int kButtonWidth = 50;
constexpr int kButtonHeight = 14;
constexpr int kButtonGap = 4;
constexpr UINT kTabsId = 0x3020;

// The info is read once, before the dialog is built: its size shapes the frame and its title names
// the tab.
struct Page {
    ComPtr<IPropertyPage> page;
    PROPPAGEINFO info;
};

// What a page tells the frame: it changed. Forgotten once the frame is
// over, so that a page that keeps its site longer tells nobody.
class PageSite final : public duvo::ole::ComObject<IPropertyPageSite> {
public:
    explicit PageSite(std::function<void()> changed) : m_changed(std::move(changed)) {}

    HRESULT OnStatusChange(DWORD dwFlags) override {
        // A status without the dirty bit changes nothing, and neither does one that arrives after
        // Forget, when the function is empty; the page still gets S_OK.
        if ((dwFlags & PROPPAGESTATUS_DIRTY) && m_changed) m_changed();
        return S_OK;
    }
    void Forget() { m_changed = nullptr; }

private:
    std::function<void()> m_changed;
};

class PropertyFrameDialog : public CDialog {
public:
    // The caption "Clock" gives "Clock Properties"; a null or empty one gives "Properties" without
    // a leading space.
    PropertyFrameDialog(CWnd* owner, int x, int y, LPCTSTR caption, std::vector<Page>& pages)
        : m_title(std::string(caption ? caption : "") + (caption && *caption ? " " : "") + "Properties"),
          m_pages(pages) {
        m_template.style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;
        m_template.x = static_cast<short>(x);
        m_template.y = static_cast<short>(y);
        m_template.caption = m_title;
        const DialogUnits u = duvo::dialog::UnitsOf(m_template);
        // Width and height are maximised separately: pages of 200 x 100 and 150 x 180 need an area
        // of 200 x 180.
        CSize page(0, 0);
        for (const Page& p : m_pages) {
            page.cx = std::max(page.cx, p.info.size.cx);
            page.cy = std::max(page.cy, p.info.size.cy);
        }
        // The frame's layout in pixels, then its size in its units.
        const int mx = u.ToPixelsX(kMargin), my = u.ToPixelsY(kMargin);
        // The inset counts on both sides, 2 * 4 = 8 pixels, matching what PageArea takes off
        // again.
        const int inset = 2 * TabStrip::kPageInset;
        const int bw = u.ToPixelsX(kButtonWidth), bh = u.ToPixelsY(kButtonHeight),
                  gap = u.ToPixelsX(kButtonGap);
        // At least as wide as the row of buttons under it.
        const int width = std::max(page.cx + inset, 3 * bw + 2 * gap);
        m_strip = CRect(mx, my, mx + width, my + TabStrip::RowHeight(u.baseY) + page.cy + inset);
        const int top = m_strip.bottom + my;
        for (int k = 0; k < 3; ++k) {
            // The buttons are placed from the right: k = 2 ends at the strip's right edge, and k =
            // 0 ends two buttons and two gaps before it.
            const int right = m_strip.right - (2 - k) * (bw + gap);
            m_buttons[k] = CRect(right - bw, top, right, top + bh);
        }
        // m_strip.right already includes the left margin, so only the right one is added; the
        // height works the same way.
        m_template.cx = static_cast<short>(u.FromPixelsX(m_strip.right + mx));
        m_template.cy = static_cast<short>(u.FromPixelsY(top + bh + my));
        InitModalIndirect(m_template, nullptr, owner);
    }

    bool Failed() const { return m_failed; }

    // A page changed: Apply can apply it.
    void OnPageChanged() {
        // A page can report a change while it is being activated, before OnInitDialog has made the
        // button, so m_apply may still be null.
        if (m_apply && m_apply->GetSafeHwnd()) m_apply->EnableWindow(TRUE);
    }

protected:
    // The strip comes first because the pages take their area from it. Any window that cannot be
    // made ends the whole frame through Fail.
    BOOL OnInitDialog() override {
        auto tabs = std::make_unique<TabStrip>();
        if (!tabs->Create(WS_TABSTOP | WS_GROUP | WS_VISIBLE, m_strip, this, kTabsId)) return Fail();
        // The dialog takes ownership of the control; m_tabs is just a pointer for later use.
        m_tabs = static_cast<TabStrip*>(AdoptControl(std::move(tabs)));
        CRect area = m_tabs->PageArea();
        // PageArea counts from the strip's corner, but the pages are children of the dialog, so
        // the area is moved by the strip's position.
        area.OffsetRect(m_strip.left, m_strip.top);
        for (Page& p : m_pages) {
            if (FAILED(p.page->Activate(m_hWnd, &area, TRUE))) return Fail();
            m_tabs->AddTab(p.info.title);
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
        // Shows the first page and hides the others, matching the strip, which selects its first
        // tab by itself.
        Show(0);
        return TRUE;
    }

    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override {
        const WORD id = LOWORD(wParam), code = HIWORD(wParam);
        // The strip has already changed its selection when it sends this, so only the page has to
        // follow.
        if (id == kTabsId && code == duvo::dialog::kTabSelChange) {
            Show(m_tabs->GetCurSel());
            return TRUE;
        }
        if (code != BN_CLICKED) return FALSE;
        switch (id) {
            case IDOK:
                // When a page refuses, the frame stays open with that page in front.
                if (ApplyDirty()) EndDialog(IDOK);
                return TRUE;
            case ID_APPLY_NOW:
                if (ApplyDirty()) {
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
            // Going back is a step of count - 1, which keeps the remainder from turning negative:
            // with three pages, from 0, (0 + 2) % 3 = 2. The count is at least 1, since
            // OleCreatePropertyFrame refuses an empty list.
            const int step = GetKeyState(VK_SHIFT) < 0 ? count - 1 : 1;
            const int next = (m_tabs->GetCurSel() + step) % count;
            // SetCurSel sends no notification, so the page is shown here. Returning TRUE keeps the
            // key from the dialog's own Tab handling.
            m_tabs->SetCurSel(next);
            Show(next);
            return TRUE;
        }
        return CDialog::PreTranslateMessage(pMsg);
    }

private:
    // The flag tells a failure from a user's Cancel, as both end the dialog with IDCANCEL.
    BOOL Fail() {
        m_failed = true;
        EndDialog(IDCANCEL);
        return FALSE;
    }

    void Show(int index) {
        for (int k = 0; k < static_cast<int>(m_pages.size()); ++k)
            m_pages[static_cast<size_t>(k)].page->Show(k == index ? SW_SHOW : SW_HIDE);
    }

    // Applies every dirty page; false when one refused (its tab shows).
    bool ApplyDirty() {
        // Pages are applied in tab order and the first refusal stops the loop; pages applied
        // before it stay applied.
        for (int k = 0; k < static_cast<int>(m_pages.size()); ++k) {
            IPropertyPage* page = m_pages[static_cast<size_t>(k)].page.get();
            if (page->IsPageDirty() == S_OK && FAILED(page->Apply())) {
                m_tabs->SetCurSel(k);
                Show(k);
                return false;
            }
        }
        return true;
    }

    std::string m_title;
    // Owned by OleCreatePropertyFrame, which clears the list only after DoModal has returned.
    std::vector<Page>& m_pages;
    DialogTemplate m_template;
    CRect m_strip;
    CRect m_buttons[3];
    TabStrip* m_tabs = nullptr;
    CButton* m_apply = nullptr;
    bool m_failed = false;
};

// The pages' ends: their windows, their objects and their site taken back.
void Release(std::vector<Page>& pages, PageSite& site) {
    // The site is silenced first, so a page that reports a change while it is being taken down
    // reaches no dialog. After a failed creation this also runs on pages that were never
    // activated.
    site.Forget();
    for (Page& p : pages) {
        p.page->Deactivate();
        p.page->SetObjects(0, nullptr);
        p.page->SetPageSite(nullptr);
    }
    pages.clear();
}

}  // namespace

HRESULT OleCreatePropertyFrame(HWND hwndOwner, UINT x, UINT y, LPCTSTR lpszCaption, ULONG cObjects,
                               IUnknown** ppUnk, ULONG cPages, const CLSID* pPageClsID, LCID) {
    // The arguments are checked before any page exists, so this return has nothing to undo.
    if (cPages == 0 || !pPageClsID || cObjects == 0 || !ppUnk ||
        std::find(ppUnk, ppUnk + cObjects, nullptr) != ppUnk + cObjects)
        return E_INVALIDARG;
    if (!duvo::window::WindowSystem::ForThread()) return E_FAIL;
    // The site's function captures this variable by reference. It stays null until the dialog is
    // constructed, so a report made during SetObjects is ignored.
    PropertyFrameDialog* frame = nullptr;
    const auto site = duvo::ole::MakeCom<PageSite>([&frame] {
        if (frame) frame->OnPageChanged();
    });
    std::vector<Page> pages;
    HRESULT hr = S_OK;
    for (ULONG k = 0; k < cPages && SUCCEEDED(hr); ++k) {
        Page p;
        hr = CoCreateInstance(pPageClsID[k], nullptr, CLSCTX_INPROC_SERVER, IID_IPropertyPage,
                              reinterpret_cast<void**>(p.page.Out()));
        // A page that could not be created is not in the list, so Release meets no null page, and
        // the creation's own error is returned.
        if (FAILED(hr)) break;
        // Added before it is set up, so that Release also takes back the site and objects of a
        // page whose setup fails.
        pages.push_back(std::move(p));
        Page& made = pages.back();
        made.page->SetPageSite(site.get());
        if (FAILED(made.page->SetObjects(cObjects, ppUnk)) || FAILED(made.page->GetPageInfo(&made.info)))
            hr = E_FAIL;
    }
    if (FAILED(hr)) {
        Release(pages, *site.get());
        return hr;
    }
    PropertyFrameDialog dialog(CWnd::FromHandle(hwndOwner), static_cast<int>(x), static_cast<int>(y),
                               lpszCaption, pages);
    frame = &dialog;
    const INT_PTR result = dialog.DoModal();
    frame = nullptr;
    // Cancel is no failure: it gives S_OK, just like OK.
    const bool failed = result < 0 || dialog.Failed();
    Release(pages, *site.get());
    return failed ? E_FAIL : S_OK;
}
