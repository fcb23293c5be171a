/*
 * Turns a surface region into text that tests compare row by row, joins such rows into one
 * printable block, and picks the folder for image files.
 */
#include "items/PixelArt.h"

#include <cstdlib>

namespace duvo::items::test {

std::vector<std::string> Art(const duvo::gdi::Surface& surface, const CRect& region, const Legend& legend) {
    std::vector<std::string> rows;
    // Right and bottom are exclusive: a region from 4 to 14 gives ten characters.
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
    std::string out = "\n";
    for (const std::string& r : rows) out += r + "\n";
    return out;
}

std::string OutputDir() {
    const char* dir = std::getenv("DUVO_TEST_OUTPUT");
    // An empty variable counts as unset; otherwise the result would be "/".
    return dir && *dir ? std::string(dir) + "/" : std::string("./");
}

}  // namespace duvo::items::test
