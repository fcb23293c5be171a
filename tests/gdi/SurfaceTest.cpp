#include "platform/gdi/Surface.h"

#include <gtest/gtest.h>

#include "platform/gdi/GdiConstants.h"

using duvo::gdi::Pixel;
using duvo::gdi::Surface;

TEST(Surface, PixelsAreXrgbOfTheColorref) {
    Surface s(2, 1, RGB(0x12, 0x34, 0x56));
    EXPECT_EQ(s.row(0)[0], Pixel{0x00123456});
    EXPECT_EQ(s.GetColor(1, 0), RGB(0x12, 0x34, 0x56));
    EXPECT_EQ(s.GetColor(2, 0), CLR_INVALID);
    EXPECT_EQ(s.GetColor(-1, 0), CLR_INVALID);
}

TEST(Surface, SizesOutsideTheLimitsGiveAnEmptySurface) {
    struct Row {
        int w, h;
        const char* note;
    };
    const Row rows[] = {
        {0, 5, "no width"},
        {5, -1, "negative height"},
        {Surface::kMaxSide + 1, 1, "too wide"},
        {Surface::kMaxSide, Surface::kMaxSide, "too many pixels"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.note);
        Surface s(row.w, row.h);
        EXPECT_TRUE(s.empty());
        EXPECT_EQ(s.width(), 0);
        EXPECT_EQ(s.height(), 0);
    }
}

TEST(Surface, AViewDrawsIntoItsMemoryAndACopyOwnsItsPixels) {
    Pixel memory[2 * 4] = {};
    Surface view(memory, 3, 2, 4);
    view.Fill(RGB(255, 0, 0));
    EXPECT_EQ(memory[0], Pixel{0xFF0000});
    EXPECT_EQ(memory[3], Pixel{0});  // padding of the stride is not drawn
    EXPECT_EQ(memory[6], Pixel{0xFF0000});
    Surface copy = view;
    copy.Fill(RGB(0, 0, 255));
    EXPECT_EQ(memory[0], Pixel{0xFF0000});
    EXPECT_EQ(copy.stride(), 3);
}
