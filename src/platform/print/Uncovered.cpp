/*
 * Finds what the covers leave open on a grid cut at the distinct edges of the boxes, so the work
 * grows with the number of edges and not with the size of the area. The covers are clipped to the
 * area, each puts four marks on the grid, and a running sum turns the marks into a cover count per
 * cell. Cells with a count of zero are then merged along their row, but not across rows.
 */
#include "platform/print/Uncovered.h"

#include <algorithm>
#include <cstdint>

namespace duvo::print {

namespace {

using i64 = std::int64_t;

// The grid of distinct edges is at most this many cells.
constexpr i64 kMaxCells = i64{1} << 22;

// from and to are in the list even without boxes. From 0 to 10 with a box from 3 to 7 gives 0, 3,
// 7, 10: three columns.
std::vector<i64> Edges(i64 from, i64 to, const std::vector<gdi::Box>& boxes, bool horizontal) {
    std::vector<i64> edges{from, to};
    for (const gdi::Box& b : boxes) {
        edges.push_back(std::clamp(horizontal ? b.left : b.top, from, to));
        edges.push_back(std::clamp(horizontal ? b.right : b.bottom, from, to));
    }
    std::sort(edges.begin(), edges.end());
    edges.erase(std::unique(edges.begin(), edges.end()), edges.end());
    return edges;
}

// v must be one of the edges; the search relies on their ascending order.
size_t IndexOf(const std::vector<i64>& edges, i64 v) {
    return static_cast<size_t>(std::lower_bound(edges.begin(), edges.end(), v) - edges.begin());
}

}  // namespace

std::optional<std::vector<gdi::Box>> Uncovered(const gdi::Box& area, const std::vector<gdi::Box>& covers) {
    std::vector<gdi::Box> out;
    if (area.empty()) return out;
    std::vector<gdi::Box> inside;
    for (const gdi::Box& c : covers) {
        const gdi::Box b = c.Intersect(area);
        if (!b.empty()) inside.push_back(b);
    }
    const std::vector<i64> xs = Edges(area.left, area.right, inside, true);
    const std::vector<i64> ys = Edges(area.top, area.bottom, inside, false);
    const i64 columns = static_cast<i64>(xs.size()) - 1, rows = static_cast<i64>(ys.size()) - 1;
    // Tested before the counts are allocated, so the limit bounds the memory too.
    if (columns * rows > kMaxCells) return std::nullopt;

    // How many boxes cover each cell: +1 and -1 at the corners of each box,
    // summed over the grid.
    const size_t stride = static_cast<size_t>(columns) + 1;
    // One row and one column more than there are cells: they take the closing marks of boxes that
    // end at the area's right or bottom edge.
    std::vector<std::int32_t> count(stride * static_cast<size_t>(rows + 1), 0);
    for (const gdi::Box& b : inside) {
        const size_t x0 = IndexOf(xs, b.left), x1 = IndexOf(xs, b.right);
        const size_t y0 = IndexOf(ys, b.top), y1 = IndexOf(ys, b.bottom);
        ++count[y0 * stride + x0];
        --count[y0 * stride + x1];
        --count[y1 * stride + x0];
        ++count[y1 * stride + x1];
    }
    for (size_t y = 0; y <= static_cast<size_t>(rows); ++y)
        for (size_t x = 0; x <= static_cast<size_t>(columns); ++x) {
            if (x > 0) count[y * stride + x] += count[y * stride + x - 1];
            if (y > 0) count[y * stride + x] += count[(y - 1) * stride + x];
            // The sums to the left and above both contain the one diagonally before, so it is
            // taken off once.
            if (x > 0 && y > 0) count[y * stride + x] -= count[(y - 1) * stride + x - 1];
        }
    auto covered = [&](i64 y, i64 x) {
        return count[static_cast<size_t>(y) * stride + static_cast<size_t>(x)] > 0;
    };
    for (i64 y = 0; y < rows; ++y) {
        for (i64 x = 0; x < columns;) {
            if (covered(y, x)) {
                ++x;
                continue;
            }
            const i64 start = x;
            while (x < columns && !covered(y, x)) ++x;
            out.push_back({xs[static_cast<size_t>(start)], ys[static_cast<size_t>(y)],
                           xs[static_cast<size_t>(x)], ys[static_cast<size_t>(y + 1)]});
        }
    }
    return out;
}

}  // namespace duvo::print
