// The tooltip control: a popup window over its owner's form that holds the
// owner's tools (each an owner window, an id, a text and a rectangle in the
// owner's client coordinates) and whether tips are active.
//
// The tools work with or without the window. The window is made hidden;
// TTM_ACTIVATE sets the active flag (an inactive control shows nothing),
// TTM_UPDATE draws a shown tip again with its tool's text as it now stands,
// and TTM_RELAYEVENT takes the owner's pointer messages (ToolTipDisplay.cpp):
// - a move with no button held onto a point of a tool (its rectangle, in the
//   owner's client coordinates from the message's lParam; the first tool
//   added wins) starts the initial delay, kInitialDelay milliseconds of the
//   display's clock; every move to another point starts it again, so the tip
//   shows once the pointer rests there. A move within the tool of the shown
//   tip leaves the tip alone;
// - a move off every tool, a move with a button held, a button message, a
//   deactivation or the removal of the tool hides the tip (Pop) and stops
//   the delay; the window system also pops every tip of a form at each
//   press on it.
// A shown tip is the window placed near the pointer (kOffsetBelow pixels
// under it, moved left or above it to stay on the form) and sized to its
// text: a 0xE1FFFF box with a black frame and the text in black. A tool
// whose text is empty shows nothing.
#pragma once

#include <deque>
#include <functional>
#include <list>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "platform/base/CRect.h"
#include "platform/base/CString.h"
#include "platform/base/WinTypes.h"
#include "platform/window/CWnd.h"

class CFont;

// Messages of the tooltip control.
constexpr UINT TTM_ACTIVATE = WM_USER + 1;    // wParam: nonzero activates
constexpr UINT TTM_RELAYEVENT = WM_USER + 7;  // lParam: the MSG* of a pointer message of the owner
constexpr UINT TTM_UPDATE = WM_USER + 29;     // draw the shown tip again

class CToolTipCtrl : public CWnd {
public:
    // Identifies the window a tool belongs to (the window object's address).
    using Owner = const void*;

    struct Tool {
        Owner owner = nullptr;
        UINT id = 0;
        CString text;
        CRect rect;
    };

    // The hidden popup window, owned by pParentWnd, with the WS_ bits of
    // dwStyle other than WS_VISIBLE. FALSE without a parent window or when
    // this control already has a window.
    BOOL Create(CWnd* pParentWnd, DWORD dwStyle = 0);

    // Adds a tool. Several tools may carry the same owner and id: every lookup
    // by owner and id (DelTool, SetToolRect, FindTool) takes the first added.
    // A null rect gives the empty rectangle.
    BOOL AddTool(Owner owner, const char* text, const RECT* rect, UINT id);
    // Hides the tip when it is that tool's.
    void DelTool(Owner owner, UINT id);
    void SetToolRect(Owner owner, UINT id, const RECT* rect);

    // Deactivating hides the tip.
    void Activate(BOOL activate);
    BOOL IsActive() const { return m_bActive; }

    int GetToolCount() const { return static_cast<int>(m_tools.size()); }
    // The first tool with that owner and id, or null.
    const Tool* FindTool(Owner owner, UINT id) const;
    // A copy of the tools, in the order added.
    std::vector<Tool> GetTools() const { return {m_tools.begin(), m_tools.end()}; }

    // Hides the tip shown, if any, and stops a delay that runs.
    void Pop();

    static constexpr UINT kInitialDelay = 500;
    static constexpr int kOffsetBelow = 20;
    static constexpr COLORREF kBackground = RGB(255, 255, 225);  // 0xE1FFFF

    // Whether a tip shows, and its text (empty when none shows).
    BOOL IsTipShown() const { return m_shown.has_value(); }
    const CString& GetShownText() const { return m_shownText; }
    // The tooltip control showing a tip on the form of pWnd (any window of
    // it), or null.
    static const CToolTipCtrl* ShownOn(const CWnd* pWnd);

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void OnPaint() override;
    void OnTimer(UINT_PTR nIDEvent) override;

private:
    struct Key {
        Owner owner = nullptr;
        UINT id = 0;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        size_t operator()(const Key& k) const {
            return std::hash<Owner>()(k.owner) ^ (std::hash<UINT>()(k.id) * 0x9E3779B97F4A7C15ull);
        }
    };
    using ToolList = std::list<Tool>;

    // The first tool added with that key, or m_tools.end().
    ToolList::iterator Locate(Owner owner, UINT id);

    void Relay(const MSG& msg);
    // Shows the pending tool's tip, placed and sized for its text.
    void Show();
    // Places and sizes the window for m_shownText near m_pointer.
    void Layout();
    CFont& Font();

    bool m_bActive = true;
    // Tools in the order added, and by key the same tools in the order added:
    // a control has one tool per bar, and every bar pass sets every drawn
    // bar's tool rectangle, so lookups by key must not scan the list.
    ToolList m_tools;
    std::unordered_map<Key, std::deque<ToolList::iterator>, KeyHash> m_byKey;
    std::optional<Key> m_pending;  // the tool the delay runs for
    std::optional<Key> m_shown;    // the tool whose tip shows
    CString m_shownText;
    CPoint m_pointer;      // the pointer at the last relayed move, owner client coordinates
    CPoint m_pointerForm;  // the same in form coordinates
    std::shared_ptr<CFont> m_font;
};
