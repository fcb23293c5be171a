// The paint's bands: one off-screen image per band filled in the target's
// background colour and copied once, in the fixed order; no erase; a
// printing surface drawn on directly; the corner band.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "model/ModuleValues.h"
#include "platform/gdi/CDC.h"
#include "platform/gdi/Surface.h"
#include "support/PixelArt.h"
#include "support/Planning.h"

using duvo::test::Planning;

namespace {

constexpr COLORREF kFond = RGB(0x12, 0x34, 0x56);  // iniCouleurFond, told apart from the white target

// Keeps the order of the lines, since the tests compare the order of the bands too. Searching
// backwards from position 0 can match only at the start of a line, so a prefix found further in
// doesn't count.
std::vector<std::string> Starting(const std::vector<std::string>& lines, const std::string& prefix) {
    std::vector<std::string> out;
    std::copy_if(lines.begin(), lines.end(), std::back_inserter(out),
                 [&](const std::string& l) { return l.rfind(prefix, 0) == 0; });
    return out;
}

// The first call of each band: the very first line and the line after each
// copy.
std::vector<std::string> FirstOfEachBand(const std::vector<std::string>& lines) {
    std::vector<std::string> out;
    // Starts true so that the very first line counts as the start of a band. A call after the last
    // copy would add one entry too many, which is how the callers notice drawing outside the
    // bands.
    bool next = true;
    for (const std::string& l : lines) {
        if (next) out.push_back(l);
        next = l.rfind("BitBlt", 0) == 0;
    }
    return out;
}

// Notes each message before the control handles it, then passes it on unchanged, so the control
// behaves as usual while a test counts what it received.
class Espion : public CDUVOCtrl {
public:
    std::vector<UINT> messages;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        messages.push_back(message);
        return CDUVOCtrl::WindowProc(message, wParam, lParam);
    }
};

}  // namespace

// The order is corner, item column, header, then grid. Without the item column the two bands left
// of the margin drop out and the other two keep their places.
TEST(OnDraw, EachBandReachesTheWindowInOneCopyInTheFixedOrder) {
    struct Row {
        const char* note;
        int rows;
        BOOL afficheItem;
        std::vector<std::string> copies;
    };
    // The margin is 100 wide and the header 51 high, which gives the four rectangles of a 600 by
    // 400 control. With 30 rows the scroll bar shows and takes 17 pixels, so the right-hand bands
    // end at 583. The source is 0,0 throughout because each band is drawn in the coordinates of
    // its own image.
    const Row rows[] = {
        {"rows that fit",
         10,
         TRUE,
         {"BitBlt 0,0,100,51 src=0,0 rop=SRCCOPY", "BitBlt 0,51,100,400 src=0,0 rop=SRCCOPY",
          "BitBlt 100,0,600,51 src=0,0 rop=SRCCOPY", "BitBlt 100,51,600,400 src=0,0 rop=SRCCOPY"}},
        {"with the scroll bar",
         30,
         TRUE,
         {"BitBlt 0,0,100,51 src=0,0 rop=SRCCOPY", "BitBlt 0,51,100,400 src=0,0 rop=SRCCOPY",
          "BitBlt 100,0,583,51 src=0,0 rop=SRCCOPY", "BitBlt 100,51,583,400 src=0,0 rop=SRCCOPY"}},
        {"without the item column",
         10,
         FALSE,
         {"BitBlt 100,0,600,51 src=0,0 rop=SRCCOPY", "BitBlt 100,51,600,400 src=0,0 rop=SRCCOPY"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.note);
        Planning p(CSize(600, 400), row.rows);
        p.ctrl.iniCouleurFond = kFond;
        p.ctrl.iniAfficheItem = row.afficheItem;
        // This paint comes before the recorder is attached, so the trace holds the second one
        // alone.
        p.PeintUneFois();
        const auto trace = p.Enregistre();
        p.PeintUneFois();
        EXPECT_EQ(Starting(trace->lines(), "BitBlt"), row.copies) << trace->dump();
        std::vector<std::string> fills;
        // Works out the expected first fill from the copy's size. For "BitBlt 100,51,583,400" the
        // image is 483 by 349, so the fill must read 0,0,483,349.
        for (const std::string& copy : row.copies) {
            // "BitBlt l,t,r,b …": the band's image, in its own pixels.
            int l, t, r, b;
            // All four numbers must be read before they are used, as the variables have no initial
            // value.
            ASSERT_EQ(std::sscanf(copy.c_str(), "BitBlt %d,%d,%d,%d", &l, &t, &r, &b), 4);
            fills.push_back("FillSolidRect 0,0," + std::to_string(r - l) + "," + std::to_string(b - t) +
                            " color=#FFFFFF");
        }
        EXPECT_EQ(FirstOfEachBand(trace->lines()), fills) << "each band first filled in the window context's "
                                                             "background colour, nothing after the last copy";
    }
}

// Calls the corner pass alone, so the complete trace can be compared. White, the window context's
// background, goes down first and the control's own colour covers it.
TEST(OnDraw, TheCornerBandIsFilledAndUnderlined) {
    Planning p(CSize(600, 400), 10);
    p.ctrl.iniCouleurFond = kFond;
    const auto trace = p.Enregistre();
    p.ctrl.TraceCoin();
    EXPECT_EQ(trace->dump(),
              "FillSolidRect 0,0,100,51 color=#FFFFFF\n"
              "FillSolidRect 0,0,100,51 color=#123456\n"
              "LineTo 0,50 100,50 pen=solid,1,#000000\n"
              "BitBlt 0,0,100,51 src=0,0 rop=SRCCOPY\n");
    // The trace shows what was asked for; the pixels show that it reached the form. The band
    // covers rows 0 to 50, so the line sits on its last row, and a line stops before its end
    // point, so x = 99 is black and x = 100 isn't.
    const duvo::gdi::Surface& s = p.form.GetSurface();
    EXPECT_EQ(s.GetColor(0, 49), kFond);
    EXPECT_EQ(s.GetColor(0, 50), RGB(0, 0, 0));
    EXPECT_EQ(s.GetColor(99, 50), RGB(0, 0, 0));
    EXPECT_EQ(s.GetColor(100, 50), RGB(255, 255, 255))
        << "the line ends before the margin; nothing else drawn";
}

TEST(OnDraw, NothingErasesTheWindow) {
    duvo::window::HeadlessDisplay display;
    duvo::window::WindowSystem system(display);
    duvo::window::Form form(system, 600, 400);
    Espion ctrl;
    ctrl.iniAfficheItem = FALSE;
    ASSERT_TRUE(ctrl.CreateControlWindow(&form, CRect(0, 0, 600, 400)));
    form.PaintNow();
    // Drops the messages of the creation and the first paint, leaving those of the refresh to be
    // counted.
    ctrl.messages.clear();
    // Red is painted straight onto the window as a marker: an erase would wipe it out, and so
    // would a band drawn there.
    CDC* pDC = ctrl.GetDC();
    pDC->FillSolidRect(CRect(0, 0, 600, 400), RGB(255, 0, 0));
    ctrl.ReleaseDC(pDC);
    ctrl.Refresh();  // the whole control with erase
    form.PaintNow();
    // The refresh does send the erase message once; the red pixel below proves that answering it
    // paints nothing.
    EXPECT_EQ(std::count(ctrl.messages.begin(), ctrl.messages.end(), WM_ERASEBKGND), 1)
        << "asked, and answered";
    EXPECT_EQ(form.GetSurface().GetColor(50, 200), RGB(255, 0, 0))
        << "left of the margin, without the item column, what was there stays";
    EXPECT_NE(form.GetSurface().GetColor(150, 200), RGB(255, 0, 0)) << "right of it, the grid is painted";
}

// Hands OnDraw a printer context and checks both sides: the page receives the drawing directly,
// and the window's recorder stays empty.
TEST(OnDraw, APrintingSurfaceTakesEveryBandDirectly) {
    Planning p(CSize(600, 400), 10);
    p.PeintUneFois();
    p.PeintUneFois();
    // Attached after the paints, so any line in this trace would come from the print.
    const auto window = p.Enregistre();
    auto page = std::make_shared<duvo::gdi::Surface>(600, 600);
    auto printer = CDC::ForPrinter(page, 300);
    auto trace = std::make_shared<duvo::gdi::Recorder>();
    printer->SetRecorder(trace);
    // A colour used nowhere else here, so the #010203 fill expected below can come only from the
    // printer's context.
    printer->SetBkColor(RGB(1, 2, 3));

    const CRect bounds(0, 0, 500, 500);
    // Called directly rather than through a window paint, with bounds smaller than the 600 by 600
    // page and different from the window's size.
    p.ctrl.OnDraw(printer.get(), bounds, bounds);

    EXPECT_TRUE(Starting(trace->lines(), "BitBlt").empty()) << "no image, nothing copied";
    ASSERT_FALSE(trace->lines().empty());
    EXPECT_EQ(trace->lines().front(), "FillSolidRect 0,0,100,51 color=#010203")
        << "the corner filled in the printer's background colour, on the page itself";
    EXPECT_EQ(page->GetColor(50, 50), RGB(0, 0, 0)) << "the corner's line";
    EXPECT_TRUE(window->lines().empty()) << "the window is not drawn on during a print";
    EXPECT_EQ(p.ctrl.m_rectZone, bounds) << "the scroll bar is hidden: 10 rows fit";
    EXPECT_EQ(p.ctrl.m_nLargeurJour, 20);
    EXPECT_EQ(p.ctrl.m_nNbLignesVisibles, 23);
    EXPECT_EQ(p.ctrl.m_pDCExterne, nullptr) << "the printing surface is the print's only";
    // With the external context gone, the same pass has to find the window's context again and go
    // back to copying an image.
    p.ctrl.TraceCoin();
    EXPECT_EQ(Starting(window->lines(), "BitBlt"),
              std::vector<std::string>{"BitBlt 0,0,100,51 src=0,0 rop=SRCCOPY"})
        << "a band called after the print draws on the window";
}

// A container that collapses the control to 0 x 0 after a paint at 1 x 2000:
// the bands keep the layout of that paint, whose rectangles are tall (and,
// with a margin of 65536, wide), yet nothing can show, so nothing is drawn
// and no image is made; the passes still do their work on the model.
TEST(OnDraw, AControlThatShowsNothingDrawsNothing) {
    struct Row {
        const char* note;
        std::function<void(Planning&)> act;
    };
    // Covers the four band passes called alone, a full paint, and a scroll, which reaches the
    // drawing through the message handler.
    const Row rows[] = {
        {"TraceItem", [](Planning& p) { p.ctrl.TraceItem(); }},
        {"TraceEntete", [](Planning& p) { p.ctrl.TraceEntete(); }},
        {"TracePlage", [](Planning& p) { p.ctrl.TracePlage(); }},
        {"the corner", [](Planning& p) { p.ctrl.TraceCoin(); }},
        {"a paint", [](Planning& p) { p.PeintUneFois(); }},
        {"a scroll by a line",
         [](Planning& p) {
             // Posting only queues the message; RunUntilIdle delivers it and then runs whatever
             // paint it caused.
             p.ctrl.PostMessage(WM_VSCROLL, MAKELONG(SB_LINEDOWN, 0),
                                reinterpret_cast<LPARAM>(p.ctrl.m_scrollBar.GetSafeHwnd()));
             p.system.RunUntilIdle();
         }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.note);
        Planning p(CSize(1, 2000), 150);
        p.ctrl.AddPlage(1, 501, "Pose", "", RGB(1, 2, 3), 0, 1, "20050221", "20050223");
        // This paint at 1 by 2000 sets the tall layout that the bands keep after the collapse, so
        // it must come before MoveWindow.
        p.Peint();
        p.ctrl.MoveWindow(0, 0, 0, 0);
        p.system.RunUntilIdle();
        // The margin changes after the collapse, so the bands get their great width while the
        // control is already 0 by 0.
        p.ctrl.iniLargeurMarge = 65536;
        p.ctrl.OniniLargeurMargeChanged();
        // Attached once everything is set up, so the trace holds only what the row's action draws.
        const auto trace = p.Enregistre();
        row.act(p);
        EXPECT_EQ(trace->dump(), "");
        // Rows are numbered from 1, so the last of the 150, at index 149, carries 150.
        EXPECT_EQ(p.ctrl.m_tabItems[149].Ligne, 150) << "the item pass still numbers the rows";
        EXPECT_EQ(p.ctrl.m_tabPlagesTracees.GetSize(), 1) << "the bar pass still lists the bar";
    }
    // The margin is a global that outlives each Planning, so it goes back to the 100 on which the
    // other tests' rectangles rest.
    g_nLargeurMarge = 100;
}
