// Integer arithmetic that the calendar, the layout and the drags share:
// division and remainder that round toward minus infinity, so that cycles
// (days of the week, 400-year eras, day columns left of the grid) keep their
// shape for negative values too, and 64-bit results brought back into the
// 32-bit range of the platform's coordinates.
#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

namespace duvo {

// a / b rounded down. Requires b > 0.
template <typename T>
constexpr T FloorDiv(T a, T b) {
    return a / b - (a % b < 0 ? 1 : 0);
}

// a mod b in [0, b - 1]. Requires b > 0.
template <typename T>
constexpr T FloorMod(T a, T b) {
    const T r = a % b;
    return r < 0 ? r + b : r;
}

// v held to [INT32_MIN, INT32_MAX].
constexpr std::int32_t SaturateToInt32(std::int64_t v) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(v, std::numeric_limits<std::int32_t>::min(),
                                                              std::numeric_limits<std::int32_t>::max()));
}

}  // namespace duvo
