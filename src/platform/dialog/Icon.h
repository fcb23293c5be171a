// Icons: square images of 16 colours with transparent pixels, in one or
// more sizes (32 x 32 for dialogs, 16 x 16 for small places), kept as text:
// one string per pixel row from the top, one character per pixel, a hex
// digit '0'-'f' naming a colour of the standard 16-colour palette below or
// ' ' for a transparent pixel.
//
//   0 black        4 navy        8 grey          c blue
//   1 maroon       5 purple      9 red           d fuchsia
//   2 green        6 teal        a lime          e aqua
//   3 olive        7 silver      b yellow        f white
#pragma once

#include <array>
#include <span>
#include <string_view>

#include "platform/base/WinTypes.h"

class CDC;

namespace duvo::dialog {

constexpr std::array<COLORREF, 16> kIconPalette{
    RGB(0, 0, 0),       RGB(128, 0, 0),   RGB(0, 128, 0),   RGB(128, 128, 0),
    RGB(0, 0, 128),     RGB(128, 0, 128), RGB(0, 128, 128), RGB(192, 192, 192),
    RGB(128, 128, 128), RGB(255, 0, 0),   RGB(0, 255, 0),   RGB(255, 255, 0),
    RGB(0, 0, 255),     RGB(255, 0, 255), RGB(0, 255, 255), RGB(255, 255, 255),
};

struct IconImage {
    std::span<const std::string_view> rows;

    constexpr int Size() const { return static_cast<int>(rows.size()); }
    // As many rows as each row has characters, each a hex digit or ' '.
    constexpr bool WellFormed() const {
        if (rows.empty()) return false;
        for (const std::string_view row : rows) {
            if (static_cast<int>(row.size()) != Size()) return false;
            for (const char c : row)
                if (c != ' ' && !(c >= '0' && c <= '9') && !(c >= 'a' && c <= 'f')) return false;
        }
        return true;
    }
};

// An icon resource: its id and its images, each of another size.
struct IconResource {
    UINT id = 0;
    std::span<const IconImage> images;

    constexpr bool WellFormed() const {
        if (images.empty()) return false;
        for (const IconImage& image : images)
            if (!image.WellFormed()) return false;
        return true;
    }
    // The image of that size, else the largest one; null without images.
    const IconImage* ImageOf(int size) const;
};

}  // namespace duvo::dialog

// An icon as controls hold it: one of the constant icon resources, valid for
// the program's life (null: none).
using HICON = const duvo::dialog::IconResource*;

// The standard size of an icon in a dialog.
constexpr int kIconSize = 32;

// Draws hIcon's image of size pixels (or its largest) with its top-left at
// (x, y): opaque pixels set, transparent ones left alone. FALSE, drawing
// nothing, without an icon.
BOOL DrawIcon(CDC& dc, int x, int y, HICON hIcon, int size = kIconSize);
