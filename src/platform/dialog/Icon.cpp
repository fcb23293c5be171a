#include "platform/dialog/Icon.h"

#include <vector>

#include "platform/gdi/CDC.h"
#include "platform/gdi/PixelBlit.h"

namespace duvo::dialog {

const IconImage* IconResource::ImageOf(int size) const {
    const IconImage* best = nullptr;
    for (const IconImage& image : images) {
        if (image.Size() == size) return &image;
        if (!best || image.Size() > best->Size()) best = &image;
    }
    return best;
}

}  // namespace duvo::dialog

namespace {

COLORREF ColorOf(char c) {
    const int index = c <= '9' ? c - '0' : c - 'a' + 10;
    return duvo::dialog::kIconPalette[static_cast<size_t>(index)];
}

}  // namespace

// The two masks of an icon: the mask (black where the image is opaque,
// white where it is transparent) ANDed on the screen, then the image (black
// where it is transparent) ORed onto it.
BOOL DrawIcon(CDC& dc, int x, int y, HICON hIcon, int size) {
    const duvo::dialog::IconImage* image = hIcon && hIcon->WellFormed() ? hIcon->ImageOf(size) : nullptr;
    if (!image) return FALSE;
    const int side = image->Size();
    std::vector<COLORREF> mask, colors;
    mask.reserve(static_cast<size_t>(side) * side);
    colors.reserve(static_cast<size_t>(side) * side);
    for (const std::string_view row : image->rows) {
        for (const char c : row) {
            const bool transparent = c == ' ';
            mask.push_back(transparent ? RGB(255, 255, 255) : RGB(0, 0, 0));
            colors.push_back(transparent ? RGB(0, 0, 0) : ColorOf(c));
        }
    }
    const CRect at(x, y, x + side, y + side);
    duvo::gdi::BlitPixels(dc, at, mask, SRCAND);
    duvo::gdi::BlitPixels(dc, at, colors, SRCPAINT);
    return TRUE;
}
