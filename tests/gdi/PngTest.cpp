/*
 * Writes surfaces to PNG files and reads them back, comparing size and pixels, then checks that
 * failing reads and writes return false. The files go to the test output folder and are left
 * there.
 */
#include "platform/gdi/Png.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "support/PixelArt.h"

using duvo::gdi::ReadPng;
using duvo::gdi::Surface;
using duvo::gdi::WritePng;

namespace {

// The ASSERTs leave only this helper, so a caller goes on to its next image after a failure.
void ExpectRoundTrip(const Surface& s, const std::string& name) {
    const std::string path = duvo::test::OutputDir() + name;
    std::string error;
    ASSERT_TRUE(WritePng(s, path, &error)) << error;
    const auto back = ReadPng(path, &error);
    ASSERT_TRUE(back) << error;
    ASSERT_EQ(back->width(), s.width());
    ASSERT_EQ(back->height(), s.height());
    for (int y = 0; y < s.height(); ++y)
        for (int x = 0; x < s.width(); ++x) ASSERT_EQ(back->row(y)[x], s.row(y)[x]) << x << "," << y;
}

}  // namespace

TEST(Png, RoundTripsEveryPixel) {
    Surface noise(37, 11);
    for (int y = 0; y < noise.height(); ++y)
        for (int x = 0; x < noise.width(); ++x)
            noise.row(y)[x] = static_cast<duvo::gdi::Pixel>((x * 7919 + y * 104729) & 0xFFFFFF);
    ExpectRoundTrip(noise, "png-round-trip.png");

    // A view of memory with a stride wider than the image, in long runs of
    // one colour (as a planning is), each row's first pixel different.
    std::vector<duvo::gdi::Pixel> memory(320 * 5, 0xABCDEF);
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 300; ++x)
            memory[static_cast<size_t>(y * 320 + x)] = x < 1 ? 0x3F003Fu * y : (x / 97) * 0x102030u;
    ExpectRoundTrip(Surface(memory.data(), 300, 5, 320), "png-round-trip-view.png");
}

TEST(Png, ReportsWhatCannotBeDone) {
    std::string error;
    EXPECT_FALSE(WritePng(Surface(), duvo::test::OutputDir() + "empty.png", &error));
    EXPECT_FALSE(error.empty());
    EXPECT_FALSE(WritePng(Surface(2, 2), "/nonexistent-folder/x.png", &error));
    EXPECT_FALSE(ReadPng("/nonexistent-folder/x.png", &error));
    const std::string notPng = duvo::test::OutputDir() + "not-a-png.png";
    // The temporary stream closes at the end of this statement, so the bytes are in the file
    // before it is read.
    std::ofstream(notPng) << "hello";
    // Cleared so that the message checked below can only come from this read.
    error.clear();
    EXPECT_FALSE(ReadPng(notPng, &error));
    EXPECT_FALSE(error.empty());
}
