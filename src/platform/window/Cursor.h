// Pointer shapes: 32 x 32 monochrome images with a hot spot, the system's
// stock shapes, and the shape shown.
//
// An image is kept as text, one string per pixel row from the top, one
// character per pixel, as the two masks of a monochrome pointer combine:
//   '#' black, '.' white, ' ' transparent (the screen shows through),
//   '~' inverts the screen under it.
// The hot spot is the pixel that lies on the pointer's position.
//
// SetCursor shows a shape: the window system keeps it until the next
// SetCursor, and the container asks for it with GetCursor (its Name tells
// which one it is).
#pragma once

#include <span>
#include <string_view>

#include "platform/base/CPoint.h"
#include "platform/base/WinTypes.h"
#include "platform/kernel/Resources.h"

class CDC;

namespace duvo::window {

class Cursor {
public:
    static constexpr int kSide = 32;

    enum class Pixel { Black, White, Transparent, Invert };

    // rows: kSide strings of kSide characters of the legend above.
    constexpr Cursor(UINT id, std::string_view name, POINT hotSpot, std::span<const std::string_view> rows)
        : m_id(id), m_name(name), m_hotSpot(hotSpot), m_rows(rows) {}

    UINT Id() const { return m_id; }
    std::string_view Name() const { return m_name; }
    CPoint HotSpot() const { return m_hotSpot; }

    // kSide rows of kSide characters, each of the legend, and the hot spot
    // on the image. Every table of cursors checks this at compile time.
    constexpr bool WellFormed() const {
        if (static_cast<int>(m_rows.size()) != kSide) return false;
        for (const std::string_view row : m_rows) {
            if (static_cast<int>(row.size()) != kSide) return false;
            for (const char c : row)
                if (c != '#' && c != '.' && c != ' ' && c != '~') return false;
        }
        return m_hotSpot.x >= 0 && m_hotSpot.x < kSide && m_hotSpot.y >= 0 && m_hotSpot.y < kSide;
    }

    // Transparent outside the image.
    Pixel At(int x, int y) const;

    // Draws the shape on pDC with its hot spot at point (logical
    // coordinates): black and white pixels set, inverting pixels inverted,
    // transparent ones left alone.
    void Draw(CDC* pDC, CPoint point) const;

private:
    UINT m_id;
    std::string_view m_name;
    POINT m_hotSpot;
    std::span<const std::string_view> m_rows;
};

// A set of pointer shapes loaded by id: a module's cursor resources.
struct CursorTable {
    std::span<const Cursor> cursors;

    // The first cursor carrying id, or null.
    const Cursor* Find(UINT id) const;
};

// The system's stock shapes, loaded by LoadCursor with a null table.
std::span<const Cursor> StockCursors();

}  // namespace duvo::window

// A shape as the control holds it: it names one of the constant cursors
// above and stays valid for the program's life.
using HCURSOR = const duvo::window::Cursor*;

// Ids of the stock shapes.
constexpr UINT kIdcArrow = 32512;     // the standard arrow
constexpr UINT kIdcSizeNWSE = 32642;  // double arrow from top left to bottom right
constexpr UINT kIdcSizeNESW = 32643;  // double arrow from top right to bottom left
constexpr UINT kIdcSizeWE = 32644;    // horizontal double arrow
constexpr UINT kIdcSizeNS = 32645;    // vertical double arrow
constexpr UINT kIdcSizeAll = 32646;   // the four-way move arrow
inline const LPCTSTR IDC_ARROW = MAKEINTRESOURCE(kIdcArrow);
inline const LPCTSTR IDC_SIZENWSE = MAKEINTRESOURCE(kIdcSizeNWSE);
inline const LPCTSTR IDC_SIZENESW = MAKEINTRESOURCE(kIdcSizeNESW);
inline const LPCTSTR IDC_SIZEWE = MAKEINTRESOURCE(kIdcSizeWE);
inline const LPCTSTR IDC_SIZENS = MAKEINTRESOURCE(kIdcSizeNS);
inline const LPCTSTR IDC_SIZEALL = MAKEINTRESOURCE(kIdcSizeAll);

// The shape lpCursorName (a MAKEINTRESOURCE id) of table, or of the stock
// shapes when table is null; null when there is none of that id or the name
// is not an id.
HCURSOR LoadCursor(const duvo::window::CursorTable* table, LPCTSTR lpCursorName);
// Shows hCursor (null: no pointer shape at all) and returns the shape shown
// before; the display is told when the shape changes. Without a window
// system on this thread it changes nothing and returns null.
HCURSOR SetCursor(HCURSOR hCursor);
// The shape shown (the arrow until a SetCursor), or null without a window
// system on this thread.
HCURSOR GetCursor();
