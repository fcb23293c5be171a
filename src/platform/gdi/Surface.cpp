#include "platform/gdi/Surface.h"

#include <algorithm>

#include "platform/gdi/GdiConstants.h"

namespace duvo::gdi {

Surface::Surface(int width, int height, COLORREF fill) {
    if (width < 1 || height < 1 || width > kMaxSide || height > kMaxSide) return;
    if (std::int64_t{width} * height > kMaxPixels) return;
    m_owned.assign(static_cast<size_t>(width) * static_cast<size_t>(height), PixelFromColor(fill));
    m_pixels = m_owned.data();
    m_width = width;
    m_height = height;
    m_stride = width;
}

Surface::Surface(Pixel* pixels, int width, int height, int stride) {
    if (!pixels || width < 1 || height < 1 || stride < width) return;
    m_pixels = pixels;
    m_width = width;
    m_height = height;
    m_stride = stride;
}

// A copy always owns its pixels, also when the original was a view.
Surface::Surface(const Surface& other) { *this = other; }

Surface& Surface::operator=(const Surface& other) {
    if (this == &other) return *this;
    std::vector<Pixel> pixels(static_cast<size_t>(other.m_width) * static_cast<size_t>(other.m_height));
    for (int y = 0; y < other.m_height; ++y)
        std::copy_n(other.row(y), other.m_width, pixels.data() + static_cast<size_t>(y) * other.m_width);
    m_owned = std::move(pixels);
    m_pixels = m_owned.empty() ? nullptr : m_owned.data();
    m_width = other.m_width;
    m_height = other.m_height;
    m_stride = other.m_width;
    return *this;
}

COLORREF Surface::GetColor(int x, int y) const {
    if (!contains(x, y)) return CLR_INVALID;
    return ColorFromPixel(row(y)[x]);
}

void Surface::Fill(COLORREF color) {
    const Pixel p = PixelFromColor(color);
    for (int y = 0; y < m_height; ++y) std::fill_n(row(y), m_width, p);
}

}  // namespace duvo::gdi
