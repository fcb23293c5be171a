/*
 * Reads a size such as "640x480": the text is split at its first x, each side is read as plain
 * decimal digits, and the pair is held against the surface's limits. The caller's width and height
 * are written only when all of this succeeds.
 */
#include "FormSize.h"

#include "platform/gdi/Surface.h"

namespace duvo::container {
namespace {

bool ParseSide(const std::string& text, long long* side) {
    // Six digits keep a side at 999999 or less, so the sum below cannot overflow. Signs and spaces
    // are refused as non-digits.
    if (text.empty() || text.size() > 6) return false;
    long long value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return false;
        value = value * 10 + (c - '0');
    }
    *side = value;
    return true;
}

}  // namespace

bool IsValidSize(long long width, long long height) {
    // The sides are tested before they are multiplied, which keeps the product small. 65536 x 2048
    // is exactly the 134217728 pixels allowed; 65536 x 2049 is refused.
    return width >= 1 && height >= 1 && width <= gdi::Surface::kMaxSide && height <= gdi::Surface::kMaxSide &&
           width * height <= gdi::Surface::kMaxPixels;
}

bool ParseSize(const std::string& text, int* width, int* height) {
    // Only the first x splits: "640x480x2" leaves "480x2" as the height, which ParseSide refuses.
    const auto x = text.find('x');
    if (x == std::string::npos) return false;
    long long w = 0;
    long long h = 0;
    if (!ParseSide(text.substr(0, x), &w) || !ParseSide(text.substr(x + 1), &h) || !IsValidSize(w, h)) {
        return false;
    }
    *width = static_cast<int>(w);
    *height = static_cast<int>(h);
    return true;
}

bool ParseSizeOption(const std::string& text, int* width, int* height, std::string* error) {
    if (ParseSize(text, width, height)) return true;
    *error = "--size takes WxH, each side 1 to 65536 pixels and at most 134217728 in all, not '" + text + "'";
    return false;
}

}  // namespace duvo::container
