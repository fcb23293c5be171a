// A raster of 32-bit pixels, the device every drawing lands on. A pixel is
// 0x00RRGGBB (XRGB8888 in memory order B, G, R, X; the top byte is always 0),
// so a row can be handed to a display or an image writer as it is. A surface
// either owns its pixels or draws into memory that its creator keeps alive
// (a display buffer), with a stride of at least its width.
//
// An owned surface filled whole with one pixel (as made, or by FillWhole)
// writes that pixel into its rows only when a row is first asked for: a band
// image made, filled in the background colour by its protocol and filled
// again by its band is written once. A snapshot of an owned surface (what a
// record of a copy from it keeps) takes its pixels only when either of the
// two is next written or asked for its rows, or the surface goes: a band's
// image, freed right after the copy it is recorded for, gives its block to
// its snapshot without a copy. Every access to the pixels goes through
// row(), the non-const one for writes; ExposePixels() ends the deferrals for
// good, for a caller that keeps a pointer to the pixels.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

#include "platform/base/WinTypes.h"

namespace duvo::gdi {

using Pixel = std::uint32_t;

constexpr Pixel PixelFromColor(COLORREF c) {
    return (static_cast<Pixel>(GetRValue(c)) << 16) | (static_cast<Pixel>(GetGValue(c)) << 8) | GetBValue(c);
}
constexpr COLORREF ColorFromPixel(Pixel p) { return RGB((p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF); }

class Surface {
public:
    // The largest surface made: each side up to kMaxSide pixels and at most
    // kMaxPixels in all (a 600 dpi page of A4 has 35 million). Larger requests
    // give an empty surface.
    static constexpr int kMaxSide = 1 << 16;
    static constexpr std::int64_t kMaxPixels = std::int64_t{1} << 27;

    Surface() = default;
    // An owned raster of width x height pixels, all of colour fill. A side
    // below 1, or a size above the limits, gives an empty (0 x 0) surface.
    Surface(int width, int height, COLORREF fill = RGB(255, 255, 255));
    // An owned raster whose pixels hold anything until written: for a caller
    // that writes every one of them first.
    static Surface Unwritten(int width, int height);
    // A view of memory the caller owns and keeps alive as long as the surface:
    // height rows of stride pixels each, of which the first width are drawn.
    Surface(Pixel* pixels, int width, int height, int stride);

    Surface(const Surface& other);
    Surface& operator=(const Surface& other);
    Surface(Surface&& other) noexcept;
    Surface& operator=(Surface&& other) noexcept;
    ~Surface();

    int width() const { return m_width; }
    int height() const { return m_height; }
    // Pixels from the start of one row to the start of the next.
    int stride() const { return m_stride; }
    bool empty() const { return m_width == 0 || m_height == 0; }

    Pixel* row(int y) {
        if (m_attention) PrepareWrite();
        return m_pixels + static_cast<std::ptrdiff_t>(y) * m_stride;
    }
    const Pixel* row(int y) const {
        if (m_attention) PrepareRead();
        return m_pixels + static_cast<std::ptrdiff_t>(y) * m_stride;
    }

    bool contains(int x, int y) const { return x >= 0 && y >= 0 && x < m_width && y < m_height; }
    // The colour at (x, y), or CLR_INVALID outside.
    COLORREF GetColor(int x, int y) const;
    void Fill(COLORREF color);
    // Every pixel p: deferred on an owned surface not exposed, else written.
    void FillWhole(Pixel p);
    // Writes what is deferred, and defers nothing from now on.
    void ExposePixels();

    // The pixels of source as they are now, as a surface of their own.
    static std::shared_ptr<const Surface> SnapshotOf(Surface& source);

private:
    // Owned pixels, freed to a small store that gives them to the next
    // surface of the same size (Surface.cpp).
    struct Release {
        std::size_t count;
        void operator()(Pixel* p) const;
    };
    using Owned = std::unique_ptr<Pixel[], Release>;

    void PrepareRead() const;
    void PrepareWrite();
    void WriteDeferred() const;
    // A snapshot's pixels copied from its source, the two apart from then on.
    void CopyFromSource() const;
    // The source's block given to its snapshot (the source goes, or takes
    // another block).
    void GiveBlockToSnapshot() noexcept;
    void Unlink() noexcept;
    void UpdateAttention() const { m_attention = m_deferred || m_snapshot || m_source; }
    void TakeFrom(Surface& other) noexcept;

    mutable Owned m_owned{nullptr, Release{0}};
    mutable Pixel* m_pixels = nullptr;
    int m_width = 0;
    int m_height = 0;
    int m_stride = 0;
    bool m_exposed = false;
    // Something to do before the rows are handed out: a deferred fill or a
    // snapshot link.
    mutable bool m_attention = false;
    // The pixel every pixel is, not yet written (owned surfaces only).
    mutable bool m_deferred = false;
    mutable Pixel m_deferredPixel = 0;
    // A source: its snapshot that still waits for its pixels. A snapshot:
    // the source whose pixels it waits for (it has none of its own yet).
    mutable Surface* m_snapshot = nullptr;
    mutable Surface* m_source = nullptr;
};

}  // namespace duvo::gdi
