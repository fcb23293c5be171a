/*
 * Rounds by shifting the value half a unit away from zero, then letting the cast truncate: 2.7f
 * becomes 3.2, then 3.
 */
#include "model/GridGeometry.h"

#include <cmath>
#include <limits>

int Arrondi(float f) {
    if (std::isnan(f)) return 0;
    double decale = 0.0;
    if (f > 0) {
        decale = static_cast<double>(f) + 0.5;
    } else if (f < 0) {
        decale = static_cast<double>(f) - 0.5;
    }
    // Casting an out-of-range double to int is undefined, so large values and infinities must
    // return before it.
    if (decale >= static_cast<double>(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    if (decale <= static_cast<double>(std::numeric_limits<int>::min()))
        return std::numeric_limits<int>::min();
    return static_cast<int>(decale);
}
