// A pointer shape's image as SDL takes it: black, white, transparent and
// inverting pixels in the two masks.
#include <gtest/gtest.h>

#include <array>

#include "platform/sdl/SdlCursors.h"

using duvo::sdl::BitsOf;
using duvo::sdl::CursorBits;
using duvo::window::Cursor;

namespace {

using namespace std::string_view_literals;

// One row of each kind of pixel, then transparency: the four at the start
// of the top row, a black pixel ending the second.
// clang-format off
constexpr std::array kRows{
    "#. ~                            "sv, "                               #"sv,
    "                                "sv, "                                "sv, "                                "sv,
    "                                "sv, "                                "sv, "                                "sv,
    "                                "sv, "                                "sv, "                                "sv,
    "                                "sv, "                                "sv, "                                "sv,
    "                                "sv, "                                "sv, "                                "sv,
    "                                "sv, "                                "sv, "                                "sv,
    "                                "sv, "                                "sv, "                                "sv,
    "                                "sv, "                                "sv, "                                "sv,
    "                                "sv, "                                "sv, "                                "sv,
    "                                "sv, "                                "sv, "                                "sv,
};
// clang-format on
constexpr Cursor kLegend{1, "legend", {0, 0}, kRows};
static_assert(kLegend.WellFormed());

// Whether bit x, y is set in bits.
bool Bit(const std::array<Uint8, CursorBits::kBytes>& bits, int x, int y) {
    return (bits[static_cast<size_t>((y * Cursor::kSide + x) / 8)] & (0x80 >> (x % 8))) != 0;
}

}  // namespace

TEST(SdlCursors, EachPixelOfTheLegendHasItsPairOfBits) {
    const CursorBits bits = BitsOf(kLegend);
    struct Row {
        const char* note;
        int x, y;
        bool data, mask;
    };
    const Row rows[] = {
        {"black", 0, 0, true, true},
        {"white", 1, 0, false, true},
        {"transparent", 2, 0, false, false},
        {"inverting", 3, 0, true, false},
        {"the last of a row", 31, 1, true, true},
        {"the rest is transparent", 5, 20, false, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.note);
        EXPECT_EQ(Bit(bits.data, row.x, row.y), row.data);
        EXPECT_EQ(Bit(bits.mask, row.x, row.y), row.mask);
    }
}
