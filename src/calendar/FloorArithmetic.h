// Division and remainder that round toward minus infinity, so that the
// calendar's cycles (days of the week, 400-year eras, the 19-year lunar cycle)
// keep their shape for negative values too.
#pragma once

namespace duvo::calendar {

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

}  // namespace duvo::calendar
