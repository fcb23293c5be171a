// Integer arithmetic that the calendar, the layout, the drags and the drawing
// layer share: division and remainder that round toward minus infinity (and
// division that rounds toward plus infinity), so that cycles (days of the
// week, 400-year eras, day columns left of the grid) keep their shape for
// negative values too, and wide results brought back into the range of a
// narrower type, such as the 32-bit range of the platform's coordinates.
//
// T may be any signed integer type, __int128 included.
#pragma once

#include <cstdint>
#include <limits>

namespace duvo {

// a / b rounded down. Requires b > 0.
template <typename T>
constexpr T FloorDiv(T a, T b) {
    return a / b - (a % b < 0 ? 1 : 0);
}

// a / b rounded up. Requires b > 0.
template <typename T>
constexpr T CeilDiv(T a, T b) {
    return a / b + (a % b > 0 ? 1 : 0);
}

// a mod b in [0, b - 1]. Requires b > 0.
template <typename T>
constexpr T FloorMod(T a, T b) {
    const T r = a % b;
    return r < 0 ? r + b : r;
}

// v held to the range of the signed integer type To: its largest value for
// anything above, its smallest for anything below. From is a signed integer
// type (__int128 included).
template <typename To, typename From>
constexpr To SaturateTo(From v) {
    // Wide enough for v and for To's limits alike.
    using Wide = decltype(From{} + std::int64_t{});
    constexpr Wide kMin = std::numeric_limits<To>::min();
    constexpr Wide kMax = std::numeric_limits<To>::max();
    const Wide w = v;
    return static_cast<To>(w < kMin ? kMin : w > kMax ? kMax : w);
}

}  // namespace duvo
