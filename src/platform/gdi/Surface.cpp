#include "platform/gdi/Surface.h"

#include <algorithm>
#include <utility>

#include "platform/gdi/GdiConstants.h"
#include "platform/gdi/PixelFill.h"

namespace duvo::gdi {

namespace {

// Blocks of pixels kept after their surface went, for the next surface of
// the same size: a band's image (and, while a recorder is attached, the copy
// its record keeps) is made and freed at every paint, and a block asked of
// the system anew has each of its pages zeroed on first touch. At most
// kKept blocks, kMaxKeptPixels in all (a paint of a 2560 x 1600 control with
// its records), are kept; the runtime is used from one thread per process,
// as its handle tables are. Under AddressSanitizer every block goes back to
// the heap, so that a use of freed pixels is still caught.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kKeepBlocks = false;
#else
constexpr bool kKeepBlocks = true;
#endif
constexpr int kKept = 8;
constexpr std::size_t kMaxKeptPixels = std::size_t{1} << 23;

struct Kept {
    Pixel* pixels = nullptr;
    std::size_t count = 0;
};
Kept g_kept[kKept];
std::size_t g_keptPixels = 0;

Pixel* TakeBlock(std::size_t count) {
    if (kKeepBlocks) {
        for (Kept& k : g_kept) {
            if (!k.pixels || k.count != count) continue;
            g_keptPixels -= count;
            return std::exchange(k.pixels, nullptr);
        }
    }
    return new Pixel[count];
}

void GiveBlock(Pixel* pixels, std::size_t count) {
    if (!kKeepBlocks || count > kMaxKeptPixels) {
        delete[] pixels;
        return;
    }
    // The oldest blocks kept make room.
    const auto oldest = [] {
        if (g_kept[0].pixels) {
            delete[] g_kept[0].pixels;
            g_keptPixels -= g_kept[0].count;
        }
        std::move(std::begin(g_kept) + 1, std::end(g_kept), std::begin(g_kept));
        g_kept[kKept - 1] = {};
    };
    const auto compact = [] {
        std::stable_partition(std::begin(g_kept), std::end(g_kept), [](const Kept& k) { return k.pixels; });
    };
    compact();
    while (g_kept[kKept - 1].pixels || g_keptPixels + count > kMaxKeptPixels) oldest();
    Kept* place = std::find_if(std::begin(g_kept), std::end(g_kept), [](const Kept& k) { return !k.pixels; });
    *place = {pixels, count};
    g_keptPixels += count;
}

}  // namespace

void Surface::Release::operator()(Pixel* p) const { GiveBlock(p, count); }

Surface::Surface(int width, int height, COLORREF fill) {
    if (width < 1 || height < 1 || width > kMaxSide || height > kMaxSide) return;
    if (std::int64_t{width} * height > kMaxPixels) return;
    const std::size_t count = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    m_owned = Owned(TakeBlock(count), Release{count});
    m_pixels = m_owned.get();
    m_width = width;
    m_height = height;
    m_stride = width;
    m_deferred = true;
    m_deferredPixel = PixelFromColor(fill);
    UpdateAttention();
}

Surface Surface::Unwritten(int width, int height) {
    Surface s(width, height);
    s.m_deferred = false;
    s.UpdateAttention();
    return s;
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
    Surface copy(other.m_width, other.m_height);
    if (other.m_deferred) {
        copy.m_deferredPixel = other.m_deferredPixel;
    } else {
        copy.m_deferred = false;
        copy.UpdateAttention();
        for (int y = 0; y < other.m_height; ++y) std::copy_n(other.row(y), other.m_width, copy.row(y));
    }
    TakeFrom(copy);
    return *this;
}

Surface::Surface(Surface&& other) noexcept { TakeFrom(other); }

Surface& Surface::operator=(Surface&& other) noexcept {
    if (this != &other) TakeFrom(other);
    return *this;
}

Surface::~Surface() {
    if (m_snapshot) GiveBlockToSnapshot();
    Unlink();
}

void Surface::TakeFrom(Surface& other) noexcept {
    if (m_snapshot) GiveBlockToSnapshot();
    Unlink();
    m_owned = std::move(other.m_owned);
    m_pixels = std::exchange(other.m_pixels, nullptr);
    m_width = std::exchange(other.m_width, 0);
    m_height = std::exchange(other.m_height, 0);
    m_stride = std::exchange(other.m_stride, 0);
    m_exposed = std::exchange(other.m_exposed, false);
    m_deferred = std::exchange(other.m_deferred, false);
    m_deferredPixel = other.m_deferredPixel;
    // The links go with the pixels.
    m_snapshot = std::exchange(other.m_snapshot, nullptr);
    m_source = std::exchange(other.m_source, nullptr);
    if (m_snapshot) m_snapshot->m_source = this;
    if (m_source) m_source->m_snapshot = this;
    other.UpdateAttention();
    UpdateAttention();
}

void Surface::Unlink() noexcept {
    if (m_source) {
        m_source->m_snapshot = nullptr;
        m_source->UpdateAttention();
        m_source = nullptr;
    }
    if (m_snapshot) {
        m_snapshot->m_source = nullptr;
        m_snapshot->UpdateAttention();
        m_snapshot = nullptr;
    }
    UpdateAttention();
}

void Surface::GiveBlockToSnapshot() noexcept {
    Surface& snapshot = *m_snapshot;
    snapshot.m_owned = std::move(m_owned);
    snapshot.m_pixels = std::exchange(m_pixels, nullptr);
    snapshot.m_deferred = std::exchange(m_deferred, false);
    snapshot.m_deferredPixel = m_deferredPixel;
    Unlink();
}

void Surface::CopyFromSource() const {
    const Surface& source = *m_source;
    const std::size_t count = static_cast<std::size_t>(m_width) * static_cast<std::size_t>(m_height);
    m_owned = Owned(TakeBlock(count), Release{count});
    m_pixels = m_owned.get();
    // A linked source has no deferred fill: a fill of it first copies here.
    for (int y = 0; y < m_height; ++y)
        std::copy_n(source.m_pixels + static_cast<std::ptrdiff_t>(y) * source.m_stride, m_width,
                    m_pixels + static_cast<std::ptrdiff_t>(y) * m_stride);
    const_cast<Surface*>(this)->Unlink();
}

void Surface::PrepareRead() const {
    if (m_source) CopyFromSource();
    if (m_deferred) WriteDeferred();
    UpdateAttention();
}

void Surface::PrepareWrite() {
    if (m_source) CopyFromSource();
    if (m_snapshot) m_snapshot->CopyFromSource();
    if (m_deferred) WriteDeferred();
    UpdateAttention();
}

std::shared_ptr<const Surface> Surface::SnapshotOf(Surface& source) {
    if (!source.m_owned || source.m_exposed || source.m_source) return std::make_shared<Surface>(source);
    if (source.m_snapshot) source.m_snapshot->CopyFromSource();
    auto snapshot = std::make_shared<Surface>();
    snapshot->m_width = source.m_width;
    snapshot->m_height = source.m_height;
    snapshot->m_stride = source.m_width;
    if (source.m_deferred) {
        // A fill that is not written yet: the snapshot is the same fill.
        *snapshot = Surface(source.m_width, source.m_height);
        snapshot->m_deferredPixel = source.m_deferredPixel;
        return snapshot;
    }
    snapshot->m_source = &source;
    source.m_snapshot = snapshot.get();
    snapshot->UpdateAttention();
    source.UpdateAttention();
    return snapshot;
}

COLORREF Surface::GetColor(int x, int y) const {
    if (!contains(x, y)) return CLR_INVALID;
    return ColorFromPixel(row(y)[x]);
}

void Surface::Fill(COLORREF color) { FillWhole(PixelFromColor(color)); }

void Surface::FillWhole(Pixel p) {
    if (m_owned && !m_exposed) {
        if (m_snapshot) m_snapshot->CopyFromSource();
        m_deferred = true;
        m_deferredPixel = p;
        UpdateAttention();
        return;
    }
    for (int y = 0; y < m_height; ++y) FillPixels(row(y), static_cast<std::size_t>(m_width), p);
}

void Surface::ExposePixels() {
    if (m_attention) PrepareWrite();
    m_exposed = true;
}

void Surface::WriteDeferred() const {
    m_deferred = false;
    FillPixels(m_pixels, static_cast<std::size_t>(m_stride) * static_cast<std::size_t>(m_height),
               m_deferredPixel);
}

}  // namespace duvo::gdi
