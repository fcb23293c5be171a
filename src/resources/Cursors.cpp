/*
 * Holds the module's two pointer shapes as text images in constant data and hands them out by
 * resource id. The images go into kCursors, which pairs each with its id, name and hot spot; a
 * compile-time check walks that array and kTable wraps it for lookup. ModuleCursors and LoadCursor
 * both work on that one table, so a shape reached through either comes from the same data.
 */
#include "resources/Cursors.h"

#include <array>
#include <string_view>

namespace duvo::resources {

namespace {

using namespace std::string_view_literals;

// Black shapes with a white border. 202: the shaft on row 15 from column 3 to
// 27 with a head at each end, the bars on columns 13-14 and 16-17 over rows
// 7-23, the hot spot on the shaft between the bars. 204: a head whose tip is
// the hot spot, its shaft going down to the right.
// clang-format off
constexpr std::array kEtirement{
    "                                "sv,
    "                                "sv,
    "                                "sv,
    "                                "sv,
    "                                "sv,
    "                                "sv,
    "            .......             "sv,
    "            .##.##.             "sv,
    "            .##.##.             "sv,
    "            .##.##.             "sv,
    "      ...   .##.##.   ...       "sv,
    "     ..#.   .##.##.   .#..      "sv,
    "    ..##.   .##.##.   .##..     "sv,
    "   ..###.   .##.##.   .###..    "sv,
    "  ..####.....##.##.....####..   "sv,
    "  .#########################.   "sv,
    "  ..####.....##.##.....####..   "sv,
    "   ..###.   .##.##.   .###..    "sv,
    "    ..##.   .##.##.   .##..     "sv,
    "     ..#.   .##.##.   .#..      "sv,
    "      ...   .##.##.   ...       "sv,
    "            .##.##.             "sv,
    "            .##.##.             "sv,
    "            .##.##.             "sv,
    "            .......             "sv,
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
constexpr std::array kCreation{
    "                                "sv,
    "                                "sv,
    "                                "sv,
    "    .........                   "sv,
    "    .#######.                   "sv,
    "    .######..                   "sv,
    "    .#####..                    "sv,
    "    .#####..                    "sv,
    "    .###.##..                   "sv,
    "    .##...##..                  "sv,
    "    .#.. ..##..                 "sv,
    "    ...   ..##..                "sv,
    "           ..##..               "sv,
    "            ..##..              "sv,
    "             ..##..             "sv,
    "              ..##..            "sv,
    "               ..##..           "sv,
    "                ..##..          "sv,
    "                 ..##.          "sv,
    "                  ....          "sv,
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

constexpr std::array kCursors{
    window::Cursor{IDC_ETIREMENT, "IDC_ETIREMENT", {15, 15}, kEtirement},
    window::Cursor{IDC_CREATION, "IDC_CREATION", {5, 4}, kCreation},
};

// Stops at the first cursor that fails its own check. It is constexpr so that the static_assert
// below can evaluate it while compiling, and a cursor added to kCursors is covered without further
// work.
constexpr bool AllWellFormed() {
    for (const window::Cursor& c : kCursors)
        if (!c.WellFormed()) return false;
    return true;
}
// A drawing with a missing row or a stray character stops the build here. The message does not
// tell which cursor failed.
static_assert(AllWellFormed(),
              "every cursor resource needs 32 rows of 32 legend characters and its hot spot on it");

// LoadCursor passes this table's address on and ModuleCursors returns a reference to it, so it has
// to stay an object of static lifetime.
constexpr window::CursorTable kTable{kCursors};

}  // namespace

const window::CursorTable& ModuleCursors() { return kTable; }

// The table's address stands where Windows takes a module instance, and MAKEINTRESOURCE carries
// the number in the place of a name. The leading :: is needed: a plain call would find this
// one-argument function first. An id of 204 gives the kCreation shape.
HCURSOR LoadCursor(UINT id) { return ::LoadCursor(&kTable, MAKEINTRESOURCE(id)); }

}  // namespace duvo::resources
