// Pointer shapes on the screen: the window system's cursors (window/Cursor.h)
// as SDL cursors, each made once and kept while the display lives. The stock
// shapes are the screen's own (the arrow, the size and move arrows); any
// other shape, a module's cursor resource, is made from its image and hot
// spot.
#pragma once

#include <SDL.h>

#include <array>
#include <unordered_map>

#include "platform/window/Cursor.h"

namespace duvo::sdl {

// A monochrome image as SDL takes it: a row after another, 8 pixels a byte
// from the high bit; data 1 and mask 1 black, data 0 and mask 1 white, both
// 0 transparent, data 1 and mask 0 the screen inverted where the screen can.
struct CursorBits {
    static constexpr int kBytes = window::Cursor::kSide * window::Cursor::kSide / 8;
    std::array<Uint8, kBytes> data{};
    std::array<Uint8, kBytes> mask{};
};
CursorBits BitsOf(const window::Cursor& cursor);

class SdlCursors {
public:
    SdlCursors() = default;
    SdlCursors(const SdlCursors&) = delete;
    SdlCursors& operator=(const SdlCursors&) = delete;
    ~SdlCursors();

    // Shows cursor over every window of the display (null: no pointer).
    void Show(HCURSOR cursor);

private:
    // cursor's SDL cursor, made the first time; null when SDL cannot make
    // it (the screen's default shape then shows).
    SDL_Cursor* Of(HCURSOR cursor);

    std::unordered_map<HCURSOR, SDL_Cursor*> m_made;
};

}  // namespace duvo::sdl
