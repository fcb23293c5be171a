/*
 * Turns the window system's cursors into SDL cursors. Show asks Of, which looks in the map first,
 * then takes the screen's shape for a stock cursor or builds one from the bits BitsOf packs. The
 * map owns what was made until the destructor frees it, which SdlDisplay lets happen before it
 * shuts SDL down.
 */
#include "platform/sdl/SdlCursors.h"

#include <algorithm>
#include <optional>

namespace duvo::sdl {

namespace {

using window::Cursor;

// The screen's own shape for a stock cursor.
std::optional<SDL_SystemCursor> SystemShapeOf(HCURSOR cursor) {
    // Compares addresses, not ids: another cursor that has a stock cursor's id keeps its own
    // image.
    const auto stock = window::StockCursors();
    if (std::none_of(stock.begin(), stock.end(), [&](const Cursor& c) { return &c == cursor; }))
        return std::nullopt;
    switch (cursor->Id()) {
        case kIdcArrow:
            return SDL_SYSTEM_CURSOR_ARROW;
        case kIdcSizeNWSE:
            return SDL_SYSTEM_CURSOR_SIZENWSE;
        case kIdcSizeNESW:
            return SDL_SYSTEM_CURSOR_SIZENESW;
        case kIdcSizeWE:
            return SDL_SYSTEM_CURSOR_SIZEWE;
        case kIdcSizeNS:
            return SDL_SYSTEM_CURSOR_SIZENS;
        case kIdcSizeAll:
            return SDL_SYSTEM_CURSOR_SIZEALL;
        // A stock cursor without a case here is drawn from its image as well.
        default:
            return std::nullopt;
    }
}

}  // namespace

CursorBits BitsOf(const Cursor& cursor) {
    CursorBits bits;
    for (int y = 0; y < Cursor::kSide; ++y) {
        for (int x = 0; x < Cursor::kSide; ++x) {
            // Byte and bit agree only while kSide is a multiple of 8. In row 0, x = 11 gives byte
            // 1 and bit 0x80 >> 3 = 0x10.
            const int at = (y * Cursor::kSide + x) / 8;
            const auto bit = static_cast<Uint8>(0x80u >> (x % 8));
            switch (cursor.At(x, y)) {
                case Cursor::Pixel::Black:
                    bits.data[at] |= bit;
                    bits.mask[at] |= bit;
                    break;
                case Cursor::Pixel::White:
                    bits.mask[at] |= bit;
                    break;
                case Cursor::Pixel::Invert:
                    bits.data[at] |= bit;
                    break;
                case Cursor::Pixel::Transparent:
                    break;
            }
        }
    }
    return bits;
}

SdlCursors::~SdlCursors() {
    for (const auto& [cursor, made] : m_made)
        if (made) SDL_FreeCursor(made);
}

// cursor must not be null, since its image is read; Show deals with null before it calls.
SDL_Cursor* SdlCursors::Of(HCURSOR cursor) {
    if (const auto found = m_made.find(cursor); found != m_made.end()) return found->second;
    SDL_Cursor* made = nullptr;
    if (const std::optional<SDL_SystemCursor> shape = SystemShapeOf(cursor)) {
        made = SDL_CreateSystemCursor(*shape);
    } else {
        const CursorBits bits = BitsOf(*cursor);
        const CPoint hot = cursor->HotSpot();
        made =
            SDL_CreateCursor(bits.data.data(), bits.mask.data(), Cursor::kSide, Cursor::kSide, hot.x, hot.y);
    }
    // A failure is kept as null too, so SDL is not asked again for the same cursor.
    m_made.emplace(cursor, made);
    return made;
}

void SdlCursors::Show(HCURSOR cursor) {
    if (!cursor) {
        SDL_ShowCursor(SDL_DISABLE);
        return;
    }
    SDL_Cursor* made = Of(cursor);
    // SDL_SetCursor with null only redraws the current cursor, which would leave the previous
    // shape on the screen.
    SDL_SetCursor(made ? made : SDL_GetDefaultCursor());
    SDL_ShowCursor(SDL_ENABLE);
}

}  // namespace duvo::sdl
