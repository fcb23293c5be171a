// The recorder: one line per drawing call with device coordinates and the
// state drawn with, in the format documented in Recorder.h.
#include "platform/gdi/Recorder.h"

#include <gtest/gtest.h>

#include <climits>

#include "platform/gdi/CDC.h"
#include "platform/gdi/Surface.h"

using duvo::gdi::Recorder;
using duvo::gdi::Surface;

TEST(Recorder, DumpsASmallDrawingOneCallPerLine) {
    auto recorder = std::make_shared<Recorder>();
    auto surface = std::make_shared<Surface>(40, 30);
    auto dc = CDC::FromSurface(surface);
    dc->SetRecorder(recorder);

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
    dc->Draw3dRect(CRect(0, 0, 10, 5), RGB(255, 255, 255), RGB(128, 128, 128));
    CFont bar;
    bar.CreateFont(15, 0, 0, 0, FW_BOLD, 0, 0, 0, ANSI_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                   PROOF_QUALITY, FF_SWISS | DEFAULT_PITCH, "Arial");
    dc->SelectObject(&bar);
    dc->SetTextColor(RGB(255, 255, 255));
    dc->SetBkMode(TRANSPARENT);
    CRect label(4, 3, 30, 23);
    dc->DrawText("F\xEAte \"1\"", -1, &label, DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    CRect measure = label;
    dc->DrawText("x", 1, &measure, DT_CALCRECT);  // measuring: not recorded
    CFont holiday;
    holiday.CreateFont(13, 0, 900, 0, FW_BOLD, 0, 0, 0, ANSI_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                       DEFAULT_QUALITY, FF_SWISS | DEFAULT_PITCH, "Verdana");
    dc->SelectObject(&holiday);
    dc->SetTextColor(RGB(0, 0, 0));
    dc->SetBkMode(OPAQUE);
    dc->TextOut(8, 30, "No\xEBl\\\x01", 6);
    dc->SetWindowOrg(100, 0);
    dc->FillSolidRect(CRect(100, 0, 101, 1), 0xFF0000FF);
    dc->PatBlt(100, 0, 5, 5, DSTINVERT);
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
    auto dc = CDC::ForRecording(recorder, CSize(600, 400));
    CDC memory;
    ASSERT_TRUE(memory.CreateCompatibleDC(dc.get()));
    CBitmap image;
    image.CreateCompatibleBitmap(dc.get(), 525, 51);
    CBitmap* old = memory.SelectObject(&image);
    memory.SetWindowOrg(100, 0);
    memory.FillSolidRect(CRect(100, 0, 625, 51), RGB(255, 255, 255));
    CPen frame(PS_INSIDEFRAME, 1, RGB(0, 0, 0));
    memory.SelectObject(&frame);
    memory.MoveTo(100, 50);
    memory.LineTo(625, 50);
    CRect cell(101, 33, 124, 49);
    memory.DrawText("L21", 3, &cell, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    dc->BitBlt(100, 0, 525, 51, &memory, 100, 0, SRCCOPY);
    memory.SelectObject(old);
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
    dc->SetRecorder(nullptr);
    dc->FillSolidRect(CRect(0, 0, 1, 1), 0);
    EXPECT_TRUE(recorder->lines().empty());
}

TEST(Recorder, WritesFlagsAndUnknownBits) {
    auto recorder = std::make_shared<Recorder>();
    auto dc = CDC::ForRecording(recorder);
    CRect r(0, 0, 10, 10);
    dc->DrawText("", 0, &r, 0);
    dc->DrawText("a", 1, &r, DT_RIGHT | DT_BOTTOM | DT_WORDBREAK | DT_NOCLIP | 0x10000);
    const std::string font = " font=\"System\",16,700,0 color=#000000 bk=#FFFFFF bkmode=opaque\n";
    EXPECT_EQ(recorder->dump(), "DrawText 0,0,10,10 \"\" flags=0" + font +
                                    "DrawText 0,0,10,10 \"a\" flags=RIGHT|BOTTOM|WORDBREAK|NOCLIP|0x10000" +
                                    font);
}
