// A bitmap resource of the module: its id and its pixels drawn as text, one
// string per pixel row from the top, one character per pixel, each character
// standing for the colour its palette gives it. Kept as constant data in the
// module, so a bitmap needs no file at run time.
#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "platform/base/WinTypes.h"

namespace duvo::resources {

struct PaletteEntry {
    char key;
    COLORREF color;
};

struct BitmapResource {
    UINT id = 0;
    std::span<const std::string_view> rows;
    std::span<const PaletteEntry> palette;

    constexpr int Width() const { return rows.empty() ? 0 : static_cast<int>(rows.front().size()); }
    constexpr int Height() const { return static_cast<int>(rows.size()); }

    // At least one pixel, every row as wide as the first, every character in
    // the palette exactly once. The resource table checks each of its bitmaps
    // with this at compile time.
    constexpr bool WellFormed() const {
        if (Width() == 0) return false;
        for (const std::string_view row : rows) {
            if (static_cast<int>(row.size()) != Width()) return false;
            for (const char c : row) {
                if (Matches(c) != 1) return false;
            }
        }
        return true;
    }

    // The pixels row by row from the top-left, Width() * Height() values.
    std::vector<COLORREF> Pixels() const;

private:
    constexpr int Matches(char c) const {
        int n = 0;
        for (const PaletteEntry& e : palette) n += e.key == c ? 1 : 0;
        return n;
    }
};

}  // namespace duvo::resources
