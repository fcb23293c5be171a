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
//
// Storage: a control may hold one tool per bar of a large planning, so a
// tool costs 32 bytes in one array in the order added, its text a few bytes
// in one shared buffer, and its id an entry of a flat table (about 20 bytes).
// Removed tools leave holes until they are as many as the tools left, when
// the array is packed again. A caller that sets a tool's rectangle at every
// paint keeps a ToolHint, which reaches the tool without the table.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/base/CRect.h"
#include "platform/base/CString.h"
#include "platform/base/FlatMap.h"
#include "platform/base/WinTypes.h"
#include "platform/window/CWnd.h"
#include "platform/window/ToolHint.h"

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
    // A null rect gives the empty rectangle, a null text the empty text.
    BOOL AddTool(Owner owner, const char* text, const RECT* rect, UINT id);
    // Hides the tip when it is that tool's.
    void DelTool(Owner owner, UINT id);
    void SetToolRect(Owner owner, UINT id, const RECT* rect);
    // The same, reaching the tool through hint when hint still designates
    // the first tool of that owner and id, and leaving in hint where the tool
    // is for the next call. The tool changed is always the one the call
    // without a hint would change; the hint only spares the lookup.
    void SetToolRect(Owner owner, UINT id, const RECT* rect, ToolHint& hint);

    // Deactivating hides the tip.
    void Activate(BOOL activate);
    BOOL IsActive() const { return m_bActive; }

    int GetToolCount() const { return m_nLive; }
    // A copy of the first tool with that owner and id, or nothing.
    std::optional<Tool> FindTool(Owner owner, UINT id) const;
    // A copy of the tools, in the order added.
    std::vector<Tool> GetTools() const;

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

    static constexpr std::uint32_t kNone = UINT32_MAX;

    // A tool as stored. Its text lies in m_texts from `text` on, up to a NUL.
    struct Slot {
        CRect rect;
        UINT id = 0;
        std::uint32_t text = 0;
        std::uint32_t next = kNone;    // the next tool added with the same id
        std::uint32_t owner : 30 = 0;  // index in m_owners
        std::uint32_t live : 1 = 0;    // not removed
        std::uint32_t first : 1 = 0;   // the first live tool of its owner and id
    };
    // The live tools carrying an id, whatever their owner, in the order added.
    struct Chain {
        std::uint32_t head;
        std::uint32_t tail;
    };

    // The index of owner in m_owners, added when absent.
    std::uint32_t OwnerIndex(Owner owner);
    // Its index, or kNone when it owns no tool.
    std::uint32_t FindOwner(Owner owner) const;
    // The first live tool of owner and id, or kNone.
    std::uint32_t Locate(Owner owner, UINT id) const;
    // The first live tool of that owner in the chain from slot on, or kNone.
    std::uint32_t FirstOfOwner(std::uint32_t slot, std::uint32_t owner) const;
    Tool ToolAt(std::uint32_t slot) const;
    // Drops the removed tools' slots and texts, keeping the order.
    void Pack();

    void Relay(const MSG& msg);
    // Shows the pending tool's tip, placed and sized for its text.
    void Show();
    // Places and sizes the window for m_shownText near m_pointer.
    void Layout();
    CFont& Font();

    bool m_bActive = true;
    std::vector<Slot> m_slots;  // in the order added, removed ones included
    std::string m_texts;        // each tool's text and a NUL
    std::vector<Owner> m_owners;
    FlatMap<UINT, Chain> m_byId;
    int m_nLive = 0;
    std::optional<Key> m_pending;  // the tool the delay runs for
    std::optional<Key> m_shown;    // the tool whose tip shows
    CString m_shownText;
    CPoint m_pointer{0, 0};      // the pointer at the last relayed move, owner client coordinates
    CPoint m_pointerForm{0, 0};  // the same in form coordinates
    std::shared_ptr<CFont> m_font;
};
