/*
 * Turns a bitmap's text rows into colours through its palette.
 */
#include "resources/BitmapResource.h"

namespace duvo::resources {

std::vector<COLORREF> BitmapResource::Pixels() const {
    std::vector<COLORREF> pixels;
    pixels.reserve(static_cast<size_t>(Width()) * static_cast<size_t>(Height()));
    for (const std::string_view row : rows) {
        for (const char c : row) {
            for (const PaletteEntry& e : palette) {
                // The search runs on after a match, so one pixel per character relies on unique
                // keys.
                if (e.key == c) pixels.push_back(e.color);
            }
        }
    }
    return pixels;
}

}  // namespace duvo::resources
