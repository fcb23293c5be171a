/*
 * Renders raster surfaces as text for failure messages: the whole-surface Rows passes its full
 * rectangle to the region version, and Picture joins such rows into one string.
 */
#include "support/PixelArt.h"

#include <cstdlib>

namespace duvo::test {

const Legend& BlackOnWhite() {
    static const Legend legend{{RGB(255, 255, 255), '.'}, {RGB(0, 0, 0), '#'}};
    return legend;
}

std::vector<std::string> Rows(const gdi::Surface& surface, const Legend& legend) {
    return Rows(surface, CRect(0, 0, surface.width(), surface.height()), legend);
}

// Right and bottom are exclusive, so an empty region gives no rows or empty ones.
std::vector<std::string> Rows(const gdi::Surface& surface, const CRect& region, const Legend& legend) {
    std::vector<std::string> rows;
    for (int y = region.top; y < region.bottom; ++y) {
        std::string row;
        for (int x = region.left; x < region.right; ++x) {
            const auto it = legend.find(surface.GetColor(x, y));
            row += it == legend.end() ? '?' : it->second;
        }
        rows.push_back(row);
    }
    return rows;
}

std::string Picture(const std::vector<std::string>& rows) {
    // The leading newline starts the picture on its own line, which keeps its columns aligned.
    std::string out = "\n";
    for (const std::string& r : rows) out += r + "\n";
    return out;
}

int Count(const gdi::Surface& surface, COLORREF c) {
    int n = 0;
    for (int y = 0; y < surface.height(); ++y)
        for (int x = 0; x < surface.width(); ++x) n += surface.GetColor(x, y) == c;
    return n;
}

std::string OutputDir() {
    // An empty variable counts as unset; the bare slash would otherwise mean the root folder.
    const char* dir = std::getenv("DUVO_TEST_OUTPUT");
    return dir && *dir ? std::string(dir) + "/" : std::string("./");
}

}  // namespace duvo::test
