// The tooltip control: a popup window over its owner's form that holds the
// owner's tools (each an owner window, an id, a text and a rectangle in the
// owner's client coordinates) and whether tips are active.
//
// The tools work with or without the window. The window is made hidden and
// stays hidden for now: TTM_ACTIVATE sets the active flag, TTM_UPDATE asks a
// shown tip to be drawn again, and TTM_RELAYEVENT takes the owner's pointer
// messages (the timing and showing of tips come with the pointer handling).
#pragma once

#include <vector>

#include "platform/base/CRect.h"
#include "platform/base/CString.h"
#include "platform/base/WinTypes.h"
#include "platform/window/CWnd.h"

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
    void DelTool(Owner owner, UINT id);
    void SetToolRect(Owner owner, UINT id, const RECT* rect);

    void Activate(BOOL activate) { m_bActive = activate != FALSE; }
    BOOL IsActive() const { return m_bActive; }

    int GetToolCount() const { return static_cast<int>(m_tools.size()); }
    // The first tool with that owner and id, or null.
    const Tool* FindTool(Owner owner, UINT id) const;
    // Tools in the order added.
    const std::vector<Tool>& GetTools() const { return m_tools; }

    // Hides the tip shown, if any.
    void Pop();

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    bool m_bActive = true;
    std::vector<Tool> m_tools;
};
