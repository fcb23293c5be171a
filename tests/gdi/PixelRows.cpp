/*
 * Turns a surface into text that tests can compare and print: Rows looks each pixel up in a
 * legend, and Picture joins the result for failure messages. Count and OutputDir stand apart from
 * that path.
 */
#include "gdi/PixelRows.h"

#include <cstdlib>

namespace duvo::gdi::test {

const Legend& BlackOnWhite() {
    // Built on first use and kept until the program ends, so the returned reference stays valid.
    static const Legend legend{{RGB(255, 255, 255), '.'}, {RGB(0, 0, 0), '#'}};
    return legend;
}

std::vector<std::string> Rows(const Surface& surface, const Legend& legend) {
    std::vector<std::string> rows;
    for (int y = 0; y < surface.height(); ++y) {
        std::string row;
        for (int x = 0; x < surface.width(); ++x) {
            auto it = legend.find(surface.GetColor(x, y));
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

int Count(const Surface& surface, COLORREF c) {
    int n = 0;
    for (int y = 0; y < surface.height(); ++y)
        for (int x = 0; x < surface.width(); ++x) n += surface.GetColor(x, y) == c;
    return n;
}

std::string OutputDir() {
    const char* dir = std::getenv("DUVO_TEST_OUTPUT");
    // An empty variable counts as unset; otherwise the path would become the root folder.
    return dir && *dir ? std::string(dir) + "/" : std::string("./");
}

}  // namespace duvo::gdi::test
