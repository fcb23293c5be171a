// A half-open rectangle in 64-bit coordinates, for the arithmetic between a
// drawing call's arguments and the pixels it touches. Device coordinates can
// lie anywhere in the 32-bit range and a rectangle's edges plus an origin
// offset overflow 32 bits; in 64 bits every such sum is exact.
#pragma once

#include <algorithm>
#include <cstdint>

#include "platform/base/CRect.h"
#include "platform/base/IntegerArithmetic.h"

namespace duvo::gdi {

struct Box {
    std::int64_t left = 0;
    std::int64_t top = 0;
    std::int64_t right = 0;
    std::int64_t bottom = 0;

    static Box From(const RECT& r) { return {r.left, r.top, r.right, r.bottom}; }

    bool empty() const { return right <= left || bottom <= top; }
    std::int64_t width() const { return right - left; }
    std::int64_t height() const { return bottom - top; }
    bool contains(std::int64_t x, std::int64_t y) const {
        return x >= left && x < right && y >= top && y < bottom;
    }

    Box Intersect(const Box& o) const {
        return {std::max(left, o.left), std::max(top, o.top), std::min(right, o.right),
                std::min(bottom, o.bottom)};
    }
    Box Offset(std::int64_t dx, std::int64_t dy) const {
        return {left + dx, top + dy, right + dx, bottom + dy};
    }
};

// A 64-bit value brought into the 32-bit range.
inline LONG Clamp32(std::int64_t v) { return SaturateTo<LONG>(v); }

}  // namespace duvo::gdi
