// The recorder: one line per drawing call with device coordinates and the
// state drawn with, in the format documented in Recorder.h.
#include "platform/gdi/Recorder.h"

#include <gtest/gtest.h>

#include <climits>

#include "platform/gdi/CDC.h"
#include "platform/gdi/SizedFont.h"
#include "platform/gdi/Surface.h"

using duvo::gdi::Recorder;
using duvo::gdi::Surface;

TEST(Recorder, DumpsASmallDrawingOneCallPerLine) {
    auto recorder = std::make_shared<Recorder>();
    auto surface = std::make_shared<Surface>(40, 30);
    auto dc = CDC::FromSurface(surface);
    // Calls are recorded only once the recorder is set, and the context goes on drawing on its
    // surface as well.
    dc->SetRecorder(recorder);

    // The colour becomes the background colour too and returns as bk=#FAC167 in the dotted line's
    // record. Dumped colours are written red, green, blue.
    dc->FillSolidRect(CRect(0, 0, 40, 30), RGB(250, 193, 103));
    CPen dotted(PS_DOT, 1, RGB(221, 221, 221));
    CPen* oldPen = dc->SelectObject(&dotted);
    dc->MoveTo(0, 20);  // not drawing: not recorded
    dc->LineTo(40, 20);
    dc->SelectStockObject(NULL_PEN);
    CBrush grey(RGB(190, 190, 190));
    CBrush* oldBrush = dc->SelectObject(&grey);
    dc->Rectangle(2, 3, 30, 23);
    dc->SelectObject(oldPen);
    dc->SelectObject(oldBrush);
    // Leaves its second colour behind as the background colour, which is why the text records
    // below show bk=#808080.
    dc->Draw3dRect(CRect(0, 0, 10, 5), RGB(255, 255, 255), RGB(128, 128, 128));
    CFont bar;
    bar.CreateFont(15, 0, 0, 0, FW_BOLD, 0, 0, 0, ANSI_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                   PROOF_QUALITY, FF_SWISS | DEFAULT_PITCH, "Arial");
    dc->SelectObject(&bar);
    dc->SetTextColor(RGB(255, 255, 255));
    dc->SetBkMode(TRANSPARENT);
    CRect label(4, 3, 30, 23);
    // The text is dumped as UTF-8, so the single byte EA becomes C3 AA, and quotes are escaped.
    // DT_LEFT is zero and therefore has no name among the flags.
    dc->DrawText("F\xEAte \"1\"", -1, &label, DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    CRect measure = label;
    dc->DrawText("x", 1, &measure, DT_CALCRECT);  // measuring: not recorded
    CFont holiday;
    holiday.CreateFont(13, 0, 900, 0, FW_BOLD, 0, 0, 0, ANSI_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                       DEFAULT_QUALITY, FF_SWISS | DEFAULT_PITCH, "Verdana");
    dc->SelectObject(&holiday);
    dc->SetTextColor(RGB(0, 0, 0));
    dc->SetBkMode(OPAQUE);
    // The six bytes include one backslash and one control byte; the dump doubles the first and
    // writes the second as \x01, which keeps a record on one line.
    dc->TextOut(8, 30, "No\xEBl\\\x01", 6);
    // From here logical x 100 is device x 0, and the records must show device values. The context
    // is also the source of the copy below, so its source x 110 is recorded as 10.
    dc->SetWindowOrg(100, 0);
    dc->FillSolidRect(CRect(100, 0, 101, 1), 0xFF0000FF);
    dc->PatBlt(100, 0, 5, 5, DSTINVERT);
    // A raster operation without a name in the dump appears as its eight-digit hexadecimal value.
    dc->BitBlt(100, 0, 5, 5, dc.get(), 110, 2, 0x00990066);

    const std::string expected =
        "FillSolidRect 0,0,40,30 color=#FAC167\n"
        "LineTo 0,20 40,20 pen=dot,1,#DDDDDD bk=#FAC167 bkmode=opaque\n"
        "Rectangle 2,3,30,23 pen=null brush=#BEBEBE\n"
        "Draw3dRect 0,0,10,5 topleft=#FFFFFF bottomright=#808080\n"
        "DrawText 4,3,30,23 \"F\xC3\xAAte \\\"1\\\"\" flags=VCENTER|SINGLELINE|NOPREFIX "
        "font=\"Arial\",15,700,0 color=#FFFFFF bk=#808080 bkmode=transparent\n"
        "TextOut 8,30 \"No\xC3\xABl\\\\\\x01\" font=\"Verdana\",13,700,900 color=#000000 bk=#808080 "
        "bkmode=opaque\n"
        "FillSolidRect 0,0,1,1 color=#FF0000\n"
        "PatBlt 0,0,5,5 rop=DSTINVERT brush=#FFFFFF\n"
        "BitBlt 0,0,5,5 src=10,2 rop=0x00990066\n";
    EXPECT_EQ(recorder->dump(), expected);
    EXPECT_EQ(recorder->lines().size(), 9u);
    // and it drew as well
    EXPECT_EQ(surface->GetColor(39, 29), RGB(250, 193, 103));
}

TEST(Recorder, RecordsWithoutPixelsAndFollowsMemoryContexts) {
    auto recorder = std::make_shared<Recorder>();
    // This context has no surface to draw on, only a size, so the records are the whole result.
    auto dc = CDC::ForRecording(recorder, CSize(600, 400));
    CDC memory;
    // The memory context takes over the recorder from the context it is made from; its calls
    // appear in the dump without a SetRecorder of its own.
    ASSERT_TRUE(memory.CreateCompatibleDC(dc.get()));
    CBitmap image;
    image.CreateCompatibleBitmap(dc.get(), 525, 51);
    CBitmap* old = memory.SelectObject(&image);
    // The two contexts have different origins. In the memory context x 625 is recorded as 525, and
    // the copy's source x 100 as 0, while its target x 100 stays 100.
    memory.SetWindowOrg(100, 0);
    memory.FillSolidRect(CRect(100, 0, 625, 51), RGB(255, 255, 255));
    CPen frame(PS_INSIDEFRAME, 1, RGB(0, 0, 0));
    memory.SelectObject(&frame);
    memory.MoveTo(100, 50);
    memory.LineTo(625, 50);
    CRect cell(101, 33, 124, 49);
    memory.DrawText("L21", 3, &cell, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    // The dump gives edges and not sizes: x 100 with width 525 is written as 100 to 625.
    dc->BitBlt(100, 0, 525, 51, &memory, 100, 0, SRCCOPY);
    memory.SelectObject(old);
    // Recorded with the coordinates as given, not cut to the 600 by 400 device, and with the
    // default black pen and white brush.
    dc->Rectangle(INT_MIN, 0, INT_MAX, 1);
    const std::string expected =
        "FillSolidRect 0,0,525,51 color=#FFFFFF\n"
        "LineTo 0,50 525,50 pen=insideframe,1,#000000\n"
        "DrawText 1,33,24,49 \"L21\" flags=CENTER|VCENTER|SINGLELINE|NOPREFIX font=\"System\",16,700,0 "
        "color=#000000 bk=#FFFFFF bkmode=opaque\n"
        "BitBlt 100,0,625,51 src=0,0 rop=SRCCOPY\n"
        "Rectangle -2147483648,0,2147483647,1 pen=solid,1,#000000 brush=#FFFFFF\n";
    EXPECT_EQ(recorder->dump(), expected);
    recorder->clear();
    EXPECT_EQ(recorder->dump(), "");
    // Detaches the recorder, so the fill below must not add a line to the one just cleared.
    dc->SetRecorder(nullptr);
    dc->FillSolidRect(CRect(0, 0, 1, 1), 0);
    EXPECT_TRUE(recorder->lines().empty());
}

TEST(Recorder, WritesFlagsAndUnknownBits) {
    auto recorder = std::make_shared<Recorder>();
    auto dc = CDC::ForRecording(recorder);
    CRect r(0, 0, 10, 10);
    // No flags at all are written as 0, so the field is never empty.
    dc->DrawText("", 0, &r, 0);
    // Bits without a name follow the named ones as one hexadecimal number, so no flag is lost from
    // the dump.
    dc->DrawText("a", 1, &r, DT_RIGHT | DT_BOTTOM | DT_WORDBREAK | DT_NOCLIP | 0x10000);
    const std::string font = " font=\"System\",16,700,0 color=#000000 bk=#FFFFFF bkmode=opaque\n";
    EXPECT_EQ(recorder->dump(), "DrawText 0,0,10,10 \"\" flags=0" + font +
                                    "DrawText 0,0,10,10 \"a\" flags=RIGHT|BOTTOM|WORDBREAK|NOCLIP|0x10000" +
                                    font);
}

// The structured records under the dump: the target each call drew on (a
// window's part of its form's raster, a memory context's bitmap), the
// context's origin on it, the clip in force, the pixels a copy took from its
// source and what an operation that is no copy left.
TEST(Recorder, KeepsEachCallsTargetClipAndPixels) {
    using duvo::gdi::BitBltCall;
    using duvo::gdi::PatBltCall;
    auto recorder = std::make_shared<Recorder>();
    auto form = std::make_shared<Surface>(20, 10);
    // Window (0, 0) is form (5, 2). Records keep coordinates and clip relative to the window and
    // carry the origin separately.
    auto window = CDC::FromSurface(form, CPoint(5, 2), CRect(0, 0, 10, 6));
    window->SetRecorder(recorder);
    CDC memory;
    ASSERT_TRUE(memory.CreateCompatibleDC(window.get()));
    // Row by row from the top: with a width of 3, the pixel at (2, 1) is the sixth, RGB(6, 6, 6).
    const COLORREF pixels[] = {RGB(1, 1, 1), RGB(2, 2, 2), RGB(3, 3, 3),
                               RGB(4, 4, 4), RGB(5, 5, 5), RGB(6, 6, 6)};
    CBitmap image;
    ASSERT_TRUE(image.CreateFromPixels(3, 2, pixels));
    CBitmap* old = memory.SelectObject(&image);
    // Changes a pixel of the bitmap before the copy, so the record must hold 9 there and not the 1
    // it was created with. This fill is itself the first record, drawn on the bitmap.
    memory.FillSolidRect(CRect(0, 0, 1, 1), RGB(9, 9, 9));
    window->IntersectClipRect(1, 1, 8, 5);
    window->BitBlt(2, 1, 3, 2, &memory, 0, 0, SRCCOPY);
    // Covers window x 3 to 6 and y 1 to 4, partly over the copy, which put the bitmap at x 2 to 4
    // and y 1 to 2. Inverting depends on what was there, so the record has to keep the resulting
    // pixels.
    window->PatBlt(3, 1, 4, 4, DSTINVERT);
    memory.SelectObject(old);

    const auto& records = recorder->records();
    // Selecting objects and narrowing the clip add no records; the fill, the copy and the
    // inversion do. ASSERT guards the indexing below.
    ASSERT_EQ(records.size(), 3u);
    ASSERT_EQ(recorder->targetCount(), 2u);
    // Targets are numbered by the recorder, so the test takes the numbers from the records instead
    // of assuming them.
    const auto bitmap = records[0].target, formTarget = records[1].target;
    EXPECT_NE(bitmap, formTarget);
    EXPECT_EQ(recorder->target(bitmap).kind, duvo::gdi::RecordTarget::Kind::Surface);
    EXPECT_EQ(recorder->target(bitmap).width, 3);
    EXPECT_EQ(recorder->target(bitmap).height, 2);
    EXPECT_EQ(recorder->FindSurface(*form), formTarget);
    EXPECT_EQ(records[0].clip.right, 3);
    EXPECT_EQ(records[1].origin.x, 5);
    EXPECT_EQ(records[1].origin.y, 2);
    EXPECT_EQ(records[1].clip.left, 1);
    EXPECT_EQ(records[1].clip.bottom, 5);

    const auto& blit = std::get<BitBltCall>(records[1].call);
    EXPECT_TRUE(blit.hasSource);
    EXPECT_EQ(blit.source, bitmap);
    ASSERT_TRUE(blit.sourcePixels);
    EXPECT_EQ(blit.sourcePixels.box.right, 3);
    EXPECT_EQ(blit.sourcePixels.pixels->GetColor(0, 0), RGB(9, 9, 9)) << "as the source held it at the copy";
    EXPECT_EQ(blit.sourcePixels.pixels->GetColor(2, 1), RGB(6, 6, 6));
    EXPECT_FALSE(blit.result) << "a copy says what it draws";

    const auto& invert = std::get<PatBltCall>(records[2].call);
    ASSERT_TRUE(invert.result);
    EXPECT_EQ(invert.result.box.left, 3) << "the operation's area cut to the clip";
    EXPECT_EQ(invert.result.box.right, 7);
    EXPECT_EQ(invert.result.box.bottom, 5);
    // Result pixels count from the corner of their box. (0, 0) is window (3, 1), where the copy
    // put the bitmap's RGB(2, 2, 2), and 255 - 2 is 253.
    EXPECT_EQ(invert.result.pixels->GetColor(0, 0), RGB(253, 253, 253)) << "a copied pixel, inverted";
    // This is window (6, 4), outside the copied part, so it was still the form's initial white.
    EXPECT_EQ(invert.result.pixels->GetColor(3, 3), RGB(0, 0, 0)) << "white, inverted";
}

// A text call keeps its lines as the raster lays them out, each at its
// reference point, and the font realised for the device.
TEST(Recorder, KeepsTheLinesOfATextWhereTheyAreDrawn) {
    using duvo::gdi::DrawTextCall;
    auto recorder = std::make_shared<Recorder>();
    auto dc = CDC::ForRecording(recorder, CSize(200, 100));
    CRect r(10, 5, 110, 95);
    // Without DT_NOPREFIX the ampersand is not drawn but marks the next character, so the second
    // line holds the bytes bc with character 0 underlined.
    dc->DrawText("a\n&bc", -1, &r, DT_RIGHT);
    const auto& call = std::get<DrawTextCall>(recorder->records().at(0).call);
    ASSERT_EQ(call.text.runs.size(), 2u);
    ASSERT_NE(call.text.sized, nullptr);
    const auto& second = call.text.runs[1];
    EXPECT_EQ(second.bytes, "bc");
    EXPECT_EQ(second.underlined, std::vector<int>{0});
    // The position is the left end of the line: the right edge, 110, less the line's own width.
    EXPECT_EQ(second.at.x, 110 - second.width) << "right-aligned";
    EXPECT_EQ(second.at.y, 5 + call.text.sized->height) << "one cell below the first line";
    EXPECT_EQ(second.width, dc->GetTextExtent("bc", 2).cx);
    EXPECT_EQ(recorder->target(recorder->records()[0].target).kind, duvo::gdi::RecordTarget::Kind::Device);
}
