// What a host hands a control and gets from it besides values: the user's
// buttons and modifier keys, rectangles of the control, and the pixel
// buffer it paints into.
#pragma once

#include <cstddef>
#include <cstdint>

namespace duvo::host {

enum class Button { Left, Right, Middle };

// The modifier keys held during an action.
struct Keys {
    bool shift = false;
    bool control = false;
    bool alt = false;
};

// Virtual key codes of the keys the control acts on (the others pass as
// their codes too: letters and digits as their capitals' ASCII codes).
namespace key {
inline constexpr unsigned kTab = 0x09;
inline constexpr unsigned kReturn = 0x0D;
inline constexpr unsigned kEscape = 0x1B;
inline constexpr unsigned kSpace = 0x20;
inline constexpr unsigned kPageUp = 0x21;
inline constexpr unsigned kPageDown = 0x22;
inline constexpr unsigned kEnd = 0x23;
inline constexpr unsigned kHome = 0x24;
inline constexpr unsigned kLeft = 0x25;
inline constexpr unsigned kUp = 0x26;
inline constexpr unsigned kRight = 0x27;
inline constexpr unsigned kDown = 0x28;
inline constexpr unsigned kDelete = 0x2E;
}  // namespace key

// A rectangle of the control's pixels, half-open: left and top in, right and
// bottom out.
struct Rect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
    bool Empty() const { return right <= left || bottom <= top; }
    friend bool operator==(const Rect&, const Rect&) = default;
};

// Memory the host owns: height rows of width pixels, each pixel four bytes
// in the order blue, green, red, alpha; stride bytes from the start of one
// row to the start of the next (a multiple of 4, at least 4 * width).
struct PixelBuffer {
    std::uint8_t* pixels = nullptr;
    int width = 0;
    int height = 0;
    std::ptrdiff_t stride = 0;
};

}  // namespace duvo::host
