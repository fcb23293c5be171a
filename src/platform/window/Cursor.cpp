/*
 * Holds the stock pointer shapes as text pictures, draws them cell by cell, and keeps track of the
 * cursor in force. LoadCursor turns an integer resource id into a pointer to a Cursor by searching
 * a table, the caller's or the stock one. SetCursor records that handle in the window system's
 * input state and tells the display when it differs from the one before. GetCursor reads the same
 * state and answers with the stock arrow until a first SetCursor. Draw is separate from this path:
 * it paints a shape on any CDC through At, which decodes one character of the picture.
 */
#include "platform/window/Cursor.h"

#include <algorithm>
#include <array>

#include "platform/gdi/CDC.h"
#include "platform/window/WindowSystem.h"

namespace duvo::window {

namespace {

using namespace std::string_view_literals;

// The stock shapes. The arrow's tip is its hot spot; the others are centred
// on theirs, black with a white border so that they show on any colour.
// clang-format off
constexpr std::array kArrow{
    "#                               "sv,
    "##                              "sv,
    "#.#                             "sv,
    "#..#                            "sv,
    "#...#                           "sv,
    "#....#                          "sv,
    "#.....#                         "sv,
    "#......#                        "sv,
    "#.......#                       "sv,
    "#........#                      "sv,
    "#.........#                     "sv,
    "#......#####                    "sv,
    "#...#..#                        "sv,
    "#..##..#                        "sv,
    "#.#  #..#                       "sv,
    "##   #..#                       "sv,
    "#     #..#                      "sv,
    "      #..#                      "sv,
    "       ##                       "sv,
    "                                "sv,
    "                                "sv,
    "                                "sv,
    "                                "sv,
    "                                "sv,
    "                                "sv,
    "                                "sv,
    "                                "sv,
    "                                "sv,
    "                                "sv,
    "                                "sv,
    "                                "sv,
    "                                "sv,
};
// clang-format on
// clang-format off
constexpr std::array kSizeWE{
    "                                "sv,
    "                                "sv,
    "                                "sv,
    "                                "sv,
    "                                "sv,
    "                                "sv,
    "                                "sv,
    "                                "sv,
    "                                "sv,
    "                                "sv,
    "                                "sv,
    "        ...           ...       "sv,
    "       ..#.           .#..      "sv,
    "      ..##.           .##..     "sv,
    "     ..###.           .###..    "sv,
    "    ..####.............####..   "sv,
    "    .#######################.   "sv,
    "    ..####.............####..   "sv,
    "     ..###.           .###..    "sv,
    "      ..##.           .##..     "sv,
    "       ..#.           .#..      "sv,
    "        ...           ...       "sv,
    "                                "sv,
    "                                "sv,
    "                                "sv,
    "                                "sv,
    "                                "sv,
    "                                "sv,
    "                                "sv,
    "                                "sv,
    "                                "sv,
    "                                "sv,
};
// clang-format on
// clang-format off
constexpr std::array kSizeNS{
    "                                "sv,
    "                                "sv,
    "                                "sv,
    "                                "sv,
    "               ...              "sv,
    "              ..#..             "sv,
    "             ..###..            "sv,
    "            ..#####..           "sv,
    "           ..#######..          "sv,
    "           .#########.          "sv,
    "           .....#.....          "sv,
    "               .#.              "sv,
    "               .#.              "sv,
    "               .#.              "sv,
    "               .#.              "sv,
    "               .#.              "sv,
    "               .#.              "sv,
    "               .#.              "sv,
    "               .#.              "sv,
    "               .#.              "sv,
    "               .#.              "sv,
    "               .#.              "sv,
    "           .....#.....          "sv,
    "           .#########.          "sv,
    "           ..#######..          "sv,
    "            ..#####..           "sv,
    "             ..###..            "sv,
    "              ..#..             "sv,
    "               ...              "sv,
    "                                "sv,
    "                                "sv,
    "                                "sv,
};
// clang-format on
// clang-format off
constexpr std::array kSizeNWSE{
    "                                "sv,
    "                                "sv,
    "                                "sv,
    "                                "sv,
    "                                "sv,
    "                                "sv,
    "                                "sv,
    "       ........                 "sv,
    "       .######.                 "sv,
    "       .#####..                 "sv,
    "       .####..                  "sv,
    "       .####..                  "sv,
    "       .##..#..                 "sv,
    "       .#....#..                "sv,
    "       ...  ..#..               "sv,
    "             ..#..              "sv,
    "              ..#..             "sv,
    "               ..#..            "sv,
    "                ..#..  ...      "sv,
    "                 ..#....#.      "sv,
    "                  ..#..##.      "sv,
    "                   ..####.      "sv,
    "                   ..####.      "sv,
    "                  ..#####.      "sv,
    "                  .######.      "sv,
    "                  ........      "sv,
    "                                "sv,
    "                                "sv,
    "                                "sv,
    "                                "sv,
    "                                "sv,
    "                                "sv,
};
// clang-format on
// clang-format off
constexpr std::array kSizeNESW{
    "                                "sv,
    "                                "sv,
    "                                "sv,
    "                                "sv,
    "                                "sv,
    "                                "sv,
    "                                "sv,
    "                  ........      "sv,
    "                  .######.      "sv,
    "                  ..#####.      "sv,
    "                   ..####.      "sv,
    "                   ..####.      "sv,
    "                  ..#..##.      "sv,
    "                 ..#....#.      "sv,
    "                ..#..  ...      "sv,
    "               ..#..            "sv,
    "              ..#..             "sv,
    "             ..#..              "sv,
    "       ...  ..#..               "sv,
    "       .#....#..                "sv,
    "       .##..#..                 "sv,
    "       .####..                  "sv,
    "       .####..                  "sv,
    "       .#####..                 "sv,
    "       .######.                 "sv,
    "       ........                 "sv,
    "                                "sv,
    "                                "sv,
    "                                "sv,
    "                                "sv,
    "                                "sv,
    "                                "sv,
};
// clang-format on
// clang-format off
constexpr std::array kSizeAll{
    "                                "sv,
    "                                "sv,
    "                                "sv,
    "                                "sv,
    "               ...              "sv,
    "              ..#..             "sv,
    "             ..###..            "sv,
    "            ..#####..           "sv,
    "           ..#######..          "sv,
    "           .#########.          "sv,
    "           .....#.....          "sv,
    "        ...    .#.    ...       "sv,
    "       ..#.    .#.    .#..      "sv,
    "      ..##.    .#.    .##..     "sv,
    "     ..###.    .#.    .###..    "sv,
    "    ..####......#......####..   "sv,
    "    .#######################.   "sv,
    "    ..####......#......####..   "sv,
    "     ..###.    .#.    .###..    "sv,
    "      ..##.    .#.    .##..     "sv,
    "       ..#.    .#.    .#..      "sv,
    "        ...    .#.    ...       "sv,
    "           .....#.....          "sv,
    "           .#########.          "sv,
    "           ..#######..          "sv,
    "            ..#####..           "sv,
    "             ..###..            "sv,
    "              ..#..             "sv,
    "               ...              "sv,
    "                                "sv,
    "                                "sv,
    "                                "sv,
};
// clang-format on

constexpr std::array kStock{
    Cursor{kIdcArrow, "IDC_ARROW", {0, 0}, kArrow},
    Cursor{kIdcSizeNWSE, "IDC_SIZENWSE", {16, 16}, kSizeNWSE},
    Cursor{kIdcSizeNESW, "IDC_SIZENESW", {16, 16}, kSizeNESW},
    Cursor{kIdcSizeWE, "IDC_SIZEWE", {16, 16}, kSizeWE},
    Cursor{kIdcSizeNS, "IDC_SIZENS", {16, 16}, kSizeNS},
    Cursor{kIdcSizeAll, "IDC_SIZEALL", {16, 16}, kSizeAll},
};

// Evaluated by the compiler through the static_assert below, so WellFormed has to stay usable in a
// constant expression. It walks kStock itself, so a shape added to that array is checked without
// further work here.
constexpr bool AllWellFormed() {
    for (const Cursor& c : kStock)
        if (!c.WellFormed()) return false;
    return true;
}
// A row with a character too many or too few stops the build here. Draw does not check shapes
// again when it runs.
static_assert(AllWellFormed(),
              "every stock cursor needs 32 rows of 32 legend characters and its hot spot on it");

// The table LoadCursor searches when its caller passes none. Handles from it point at constants
// with static storage, so they stay valid for the whole run and nobody has to free them.
constexpr CursorTable kStockTable{kStock};

}  // namespace

// Decodes one cell of the picture, x being the column and y the row from the top. A position off
// the picture counts as transparent, so callers need no range check of their own.
Cursor::Pixel Cursor::At(int x, int y) const {
    // The order matters: negative values are refused before they can become huge unsigned indexes,
    // and y is checked against the row count before m_rows[y] is read for its length. With 32 rows
    // of 32 characters, At(31, 31) reads the last cell and At(32, 0) gives Transparent.
    if (x < 0 || y < 0 || y >= static_cast<int>(m_rows.size()) || x >= static_cast<int>(m_rows[y].size()))
        return Pixel::Transparent;
    switch (m_rows[y][x]) {
        case '#':
            return Pixel::Black;
        case '.':
            return Pixel::White;
        case '~':
            return Pixel::Invert;
        // A space ends up here, and so does any character that is not in the legend.
        default:
            return Pixel::Transparent;
    }
}

// Paints the shape so that its hot spot lands on point, in the coordinates of pDC. Transparent
// cells are not touched, so what lies under them shows through. A null pDC draws nothing.
void Cursor::Draw(CDC* pDC, CPoint point) const {
    if (!pDC) return;
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            // With the hot spot at (16, 16) and point (100, 50), cell (0, 0) goes to (84, 34) and
            // cell (16, 16) to (100, 50) exactly. The results may be negative near the top left;
            // they are passed on as they are.
            const int px = point.x - m_hotSpot.x + x;
            const int py = point.y - m_hotSpot.y + y;
            switch (At(x, y)) {
                case Pixel::Black:
                    pDC->SetPixel(px, py, RGB(0, 0, 0));
                    break;
                case Pixel::White:
                    pDC->SetPixel(px, py, RGB(255, 255, 255));
                    break;
                case Pixel::Invert:
                    // The colour here depends on what is already on the surface, so SetPixel with
                    // a fixed colour would not do; DSTINVERT flips the one pixel in place and uses
                    // no brush. None of the stock shapes has such a cell.
                    pDC->PatBlt(px, py, 1, 1, DSTINVERT);
                    break;
                case Pixel::Transparent:
                    break;
            }
        }
    }
}

// A linear search in table order, so the first entry wins if two share an id. The result points at
// the table's element and not at a copy, which means it is good only as long as that element stays
// where it is.
const Cursor* CursorTable::Find(UINT id) const {
    const auto it =
        std::find_if(cursors.begin(), cursors.end(), [&](const Cursor& c) { return c.Id() == id; });
    return it == cursors.end() ? nullptr : &*it;
}

// A view of the constant array, in its order with the arrow first; it stays valid for the whole
// run.
std::span<const Cursor> StockCursors() { return kStock; }

}  // namespace duvo::window

using duvo::window::WindowSystem;

// Finds the cursor for an integer resource id. A given table replaces the stock one and is not
// added to it: an id missing from that table yields null even if the stock table has it.
HCURSOR LoadCursor(const duvo::window::CursorTable* table, LPCTSTR lpCursorName) {
    // Only ids packed into the pointer are accepted, that is, values that fit in 16 bits. A real
    // string name yields null and its text is never read. A null name passes this test and is
    // looked up as id 0.
    if (!IS_INTRESOURCE(lpCursorName)) return nullptr;
    const auto id = static_cast<UINT>(reinterpret_cast<std::uintptr_t>(lpCursorName));
    return (table ? *table : duvo::window::kStockTable).Find(id);
}

// Makes hCursor the current cursor and returns the one before it. Null is accepted as a cursor
// value, so a null result can mean either that the previous cursor was null or that the thread has
// no window system.
HCURSOR SetCursor(HCURSOR hCursor) {
    WindowSystem* system = WindowSystem::ForThread();
    if (!system) return nullptr;
    // Has to come before the two writes below, as GetCursor reads the fields they change. On the
    // first call it yields the stock arrow.
    HCURSOR before = GetCursor();
    system->Input().cursor = hCursor;
    // Tells a null cursor that was set on purpose from one that was never set; without it
    // GetCursor would answer SetCursor(nullptr) with the arrow.
    system->Input().cursorSet = true;
    // The display is told only of a change, and after the state is written. Setting the stock
    // arrow as the very first cursor therefore does not reach it, since before is already that
    // arrow.
    if (hCursor != before) system->GetDisplay().ShowCursor(hCursor);
    return before;
}

HCURSOR GetCursor() {
    WindowSystem* system = WindowSystem::ForThread();
    if (!system) return nullptr;
    // The arrow is looked up each time and not stored, so asking leaves cursorSet false. The
    // lookup returns the same address every time, which lets SetCursor compare handles as plain
    // pointers.
    return system->Input().cursorSet ? system->Input().cursor : LoadCursor(nullptr, IDC_ARROW);
}
