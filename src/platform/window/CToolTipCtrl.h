// The tooltip control's state: its tools (each an owner window, an id, a text
// and a rectangle in the owner's client coordinates) and whether it is active.
//
// Being a child window, showing the tip over a tool after the hover delay and
// relaying the owner's pointer messages come with the window system, which
// extends this class; the tools and their lookups stay as they are here.
#pragma once

#include <vector>

#include "platform/base/CRect.h"
#include "platform/base/CString.h"
#include "platform/base/WinTypes.h"

class CToolTipCtrl {
public:
    // Identifies the window a tool belongs to (the window object's address).
    using Owner = const void*;

    struct Tool {
        Owner owner = nullptr;
        UINT id = 0;
        CString text;
        CRect rect;
    };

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

private:
    bool m_bActive = true;
    std::vector<Tool> m_tools;
};
