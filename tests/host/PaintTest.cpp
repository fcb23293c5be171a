// Paint: the control's picture in the host's own memory, whatever its rows'
// stride, cut to the buffer and to a clip, opaque where painted and
// untouched elsewhere; and WritePdf: the same picture as a PDF page.
#include <gtest/gtest.h>

#include <optional>

#include "host/Buffer.h"
#include "host/HostedChart.h"
#include "print/Poppler.h"

using namespace host_test;
using duvo::host::Error;
using duvo::host::Rect;

TEST(Paint, IntoTheHostsBufferWhateverItsStride) {
    HostedChart c;
    // Here the stride equals the width, so the picture has no padding; the buffers below are
    // compared with it pixel by pixel.
    Buffer reference(600, 400, 600);
    c.chart.Paint(reference.View());
    reference.Write("host-paint.png");
    EXPECT_EQ(reference.At(HostedChart::DayX(3), 51 + 20 - 3), Opaque(kBar501)) << "bar 501's lower part";
    // The last pixel of the control: its alpha of 255 shows that painting reached the corner, as
    // an untouched pixel has 0x12 there.
    EXPECT_EQ(reference.At(599, 399) >> 24, 0xFFu);

    struct Row {
        const char* note;
        int width, height, stride;
        std::optional<Rect> clip;
    };
    const Row rows[] = {
        {"rows wider than the picture", 600, 400, 607, std::nullopt},
        {"a buffer larger than the control", 700, 450, 703, std::nullopt},
        {"a buffer smaller than the control", 300, 200, 300, std::nullopt},
        {"a clip", 600, 400, 616, Rect{120, 60, 300, 140}},
        {"a clip outside the control", 600, 400, 600, Rect{600, 0, 700, 50}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.note);
        Buffer buffer(row.width, row.height, row.stride);
        if (row.clip)
            c.chart.Paint(buffer.View(), *row.clip);
        else
            c.chart.Paint(buffer.View());
        // The control's 600 x 400 cut to the buffer: a 700 x 450 buffer leaves 600 x 400 painted,
        // a 300 x 200 one just its own size.
        Rect painted{0, 0, std::min(600, row.width), std::min(400, row.height)};
        if (row.clip) {
            // Intersects with the clip. The one starting at x = 600 gives left = 600 and right =
            // min(600, 700) = 600, an empty area, so that whole buffer must stay untouched.
            painted = {std::max(painted.left, row.clip->left), std::max(painted.top, row.clip->top),
                       std::min(painted.right, row.clip->right), std::min(painted.bottom, row.clip->bottom)};
        }
        int wrong = 0;
        // x runs to the stride and not to the width, so the padding is checked too, such as pixels
        // 600 to 606 of a 607 stride.
        for (int y = 0; y < row.height; ++y)
            for (int x = 0; x < row.stride; ++x) {
                const bool inside =
                    x >= painted.left && x < painted.right && y >= painted.top && y < painted.bottom;
                // The reference is read for inside pixels alone, which lie within its 600 x 400; a
                // larger buffer would otherwise index past it.
                const std::uint32_t expected = inside ? reference.At(x, y) : kUntouched;
                // Every mismatch is counted but the first five are printed, to keep a badly wrong
                // picture from flooding the output.
                if (buffer.At(x, y) != expected && ++wrong <= 5)
                    ADD_FAILURE() << "at " << x << "," << y << ": " << std::hex << buffer.At(x, y)
                                  << " rather than " << expected;
            }
        EXPECT_EQ(wrong, 0);
    }
}

TEST(Paint, RefusesABufferItCannotPaintInto) {
    HostedChart c;
    // The stride of 601 pixels is 2404 bytes, 4 more than a row needs. Less 2 it is still long
    // enough but no multiple of 4, so that row breaks one rule alone; 4 * 599 = 2396 is whole
    // pixels but under 2400.
    Buffer buffer(600, 400, 601);
    struct Row {
        const char* note;
        duvo::host::PixelBuffer view;
    };
    const duvo::host::PixelBuffer good = buffer.View();
    const Row rows[] = {
        {"no pixels", {nullptr, 600, 400, good.stride}},
        {"no width", {good.pixels, 0, 400, good.stride}},
        {"no height", {good.pixels, 600, 0, good.stride}},
        {"a stride of no whole pixels", {good.pixels, 600, 400, good.stride - 2}},
        {"a stride shorter than a row", {good.pixels, 600, 400, 4 * 599}},
        {"pixels not on four bytes", {good.pixels + 1, 600, 400, good.stride}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.note);
        EXPECT_THROW(c.chart.Paint(row.view), Error);
    }
    EXPECT_EQ(buffer.At(0, 0), kUntouched);
}

TEST(Paint, TheChangedAreasPaintedAgainGiveTheWholeNewPicture) {
    HostedChart c;
    Buffer shown(600, 400, 600);
    c.chart.Paint(shown.View());
    std::vector<Rect> changed;
    c.chart.OnInvalidate([&](const Rect& area) { changed.push_back(area); });

    EXPECT_EQ(c.chart.Get<int>("iniNbJours"), 20);
    EXPECT_TRUE(changed.empty()) << "reading a property changes nothing";

    // The areas are reported during the call itself, as they are checked with no Run in between.
    c.chart.Call("DeletePlage", 501);
    ASSERT_FALSE(changed.empty());
    bool coversTheBar = false;
    for (const Rect& area : changed) {
        EXPECT_FALSE(area.Empty());
        // Areas are half-open, so a right of 600 and a bottom of 400 still lie within the control.
        EXPECT_TRUE(area.left >= 0 && area.top >= 0 && area.right <= 600 && area.bottom <= 400);
        coversTheBar |= area.left <= HostedChart::DayX(3) && HostedChart::DayX(3) < area.right &&
                        area.top <= HostedChart::RowY(1) && HostedChart::RowY(1) < area.bottom;
        // shown still holds the old picture and is repainted in the reported areas alone; a
        // changed pixel that no area covers would stay old and fail the comparison at the end.
        c.chart.Paint(shown.View(), area);
    }
    EXPECT_TRUE(coversTheBar);

    Buffer whole(600, 400, 600);
    c.chart.Paint(whole.View());
    // Makes sure the picture did change, or the equality below would hold with nothing repainted.
    EXPECT_NE(whole.At(HostedChart::DayX(3), 51 + 20 - 3), Opaque(kBar501)) << "bar 501 is gone";
    EXPECT_EQ(shown.words, whole.words);
}

TEST(WritePdf, ThePictureAsAPageOfTheControlsSize) {
    HostedChart c(600, 400);
    const std::string pdf = print_test::OutputPath("host.pdf");
    c.chart.WritePdf(pdf);
    const auto info = print_test::PdfInfo(pdf);
    ASSERT_TRUE(info.count("Page size")) << "no PDF written";
    EXPECT_EQ(info.at("Pages"), "1");
    // A point is a 72nd of an inch: 600 * 72 / 96 = 450 and 400 * 72 / 96 = 300.
    EXPECT_EQ(info.at("Page size").substr(0, 13), "450 x 300 pts") << "a pixel a 96th of an inch";

    bool label = false;
    for (const print_test::Word& word : print_test::Words(pdf)) label |= word.text == "Escalier";
    EXPECT_TRUE(label) << "the bars' labels as text";
    // At 96 dots an inch a pixel of the page is a pixel of the control, so the chart's coordinates
    // serve unchanged.
    const auto page = print_test::Rasterize(pdf, 96, 0, 0, 600, 400);
    ASSERT_TRUE(page);
    EXPECT_EQ(page->GetColor(HostedChart::DayX(3), 51 + 20 - 3), static_cast<COLORREF>(kBar501));

    EXPECT_THROW(c.chart.WritePdf("/nonexistent-folder/host.pdf"), Error);
}
