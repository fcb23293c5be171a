#include "platform/gdi/Png.h"

#include <gtest/gtest.h>

#include <fstream>

#include "support/PixelArt.h"

using duvo::gdi::ReadPng;
using duvo::gdi::Surface;
using duvo::gdi::WritePng;

TEST(Png, RoundTripsEveryPixel) {
    Surface s(37, 11);
    for (int y = 0; y < s.height(); ++y)
        for (int x = 0; x < s.width(); ++x)
            s.row(y)[x] = static_cast<duvo::gdi::Pixel>((x * 7919 + y * 104729) & 0xFFFFFF);
    const std::string path = duvo::test::OutputDir() + "png-round-trip.png";
    std::string error;
    ASSERT_TRUE(WritePng(s, path, &error)) << error;
    const auto back = ReadPng(path, &error);
    ASSERT_TRUE(back) << error;
    ASSERT_EQ(back->width(), s.width());
    ASSERT_EQ(back->height(), s.height());
    for (int y = 0; y < s.height(); ++y)
        for (int x = 0; x < s.width(); ++x) ASSERT_EQ(back->row(y)[x], s.row(y)[x]) << x << "," << y;
}

TEST(Png, ReportsWhatCannotBeDone) {
    std::string error;
    EXPECT_FALSE(WritePng(Surface(), duvo::test::OutputDir() + "empty.png", &error));
    EXPECT_FALSE(error.empty());
    EXPECT_FALSE(WritePng(Surface(2, 2), "/nonexistent-folder/x.png", &error));
    EXPECT_FALSE(ReadPng("/nonexistent-folder/x.png", &error));
    const std::string notPng = duvo::test::OutputDir() + "not-a-png.png";
    std::ofstream(notPng) << "hello";
    error.clear();
    EXPECT_FALSE(ReadPng(notPng, &error));
    EXPECT_FALSE(error.empty());
}
