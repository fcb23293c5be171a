// Points and sizes in pixels (or logical units), x to the right, y downward.
#pragma once

#include "WinTypes.h"

struct POINT {
    LONG x = 0;
    LONG y = 0;
};

struct SIZE {
    LONG cx = 0;
    LONG cy = 0;
};

class CPoint : public POINT {
public:
    CPoint() = default;
    // Braces refuse narrowing, so LONG must hold every int; + and - below pass LONG results back
    // through this constructor in braces, so int must hold every LONG too.
    CPoint(int initX, int initY) : POINT{initX, initY} {}
    // Not explicit, so a plain POINT can stand on the right of ==, + and -.
    CPoint(const POINT& p) : POINT(p) {}

    void Offset(int dx, int dy) { x += dx, y += dy; }
    bool operator==(const CPoint& o) const { return x == o.x && y == o.y; }
    CPoint operator+(const CPoint& o) const { return {x + o.x, y + o.y}; }
    CPoint operator-(const CPoint& o) const { return {x - o.x, y - o.y}; }
};

class CSize : public SIZE {
public:
    CSize() = default;
    CSize(int initCx, int initCy) : SIZE{initCx, initCy} {}
    CSize(const SIZE& s) : SIZE(s) {}

    bool operator==(const CSize& o) const { return cx == o.cx && cy == o.cy; }
};
