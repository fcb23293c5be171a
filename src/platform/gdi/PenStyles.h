// The dashes of the styled pens one pixel wide, as runs of pixels from the
// line's start, on and off in turn: what the raster draws and what a replay
// onto another device draws after it.
#pragma once

#include <span>

#include "platform/gdi/GdiConstants.h"

namespace duvo::gdi {

inline constexpr int kDot[] = {1, 1};
inline constexpr int kDash[] = {18, 6};
inline constexpr int kDashDot[] = {9, 6, 3, 6};
inline constexpr int kDashDotDot[] = {9, 3, 3, 3, 3, 3};

// The runs of a dotted or dashed style; empty for the others (solid).
constexpr std::span<const int> DashRuns(int style) {
    switch (style) {
        case PS_DOT:
            return kDot;
        case PS_DASH:
            return kDash;
        case PS_DASHDOT:
            return kDashDot;
        case PS_DASHDOTDOT:
            return kDashDotDot;
        default:
            return {};
    }
}

}  // namespace duvo::gdi
