// Pointer shapes: the module's 202 and 204 and the stock ones, their images
// and hot spots, loading by id, drawing, and the shape shown.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "platform/gdi/CDC.h"
#include "platform/gdi/Surface.h"
#include "platform/window/Cursor.h"
#include "platform/window/HeadlessDisplay.h"
#include "platform/window/WindowSystem.h"
#include "resources/Cursors.h"

using duvo::window::Cursor;
using Pixel = Cursor::Pixel;

namespace {

// The image of c in its legend.
std::vector<std::string> Image(const Cursor& c) {
    // One string per image row, one character per pixel, so callers read a pixel as image[y][x],
    // row first. The tests below compare slices of these strings against drawn patterns.
    std::vector<std::string> rows;
    for (int y = 0; y < Cursor::kSide; ++y) {
        std::string row;
        for (int x = 0; x < Cursor::kSide; ++x) {
            switch (c.At(x, y)) {
                case Pixel::Black:
                    row += '#';
                    break;
                case Pixel::White:
                    row += '.';
                    break;
                case Pixel::Invert:
                    row += '~';
                    break;
                case Pixel::Transparent:
                    row += ' ';
                    break;
            }
        }
        rows.push_back(row);
    }
    return rows;
}

}  // namespace

// The id, the name and the hot spot come from the shape itself, not from the way it was loaded, so
// module and stock shapes go through the same checks.
TEST(Cursor, EveryShapeHasItsIdNameAndABlackHotSpot) {
    struct Row {
        const char* note;
        HCURSOR cursor;
        UINT id;
        const char* name;
        CPoint hotSpot;
    };
    // The module's shapes load by id through duvo::resources, the stock ones through LoadCursor
    // with a null module. IDC_ARROW and its neighbours give ids from 32512 up.
    const Row rows[] = {
        {"202 of the module", duvo::resources::LoadCursor(IDC_ETIREMENT), 202, "IDC_ETIREMENT", {15, 15}},
        {"204 of the module", duvo::resources::LoadCursor(IDC_CREATION), 204, "IDC_CREATION", {5, 4}},
        {"the arrow", LoadCursor(nullptr, IDC_ARROW), 32512, "IDC_ARROW", {0, 0}},
        {"the four-way move arrow", LoadCursor(nullptr, IDC_SIZEALL), 32646, "IDC_SIZEALL", {16, 16}},
        {"west-east", LoadCursor(nullptr, IDC_SIZEWE), 32644, "IDC_SIZEWE", {16, 16}},
        {"north-south", LoadCursor(nullptr, IDC_SIZENS), 32645, "IDC_SIZENS", {16, 16}},
        {"north-west to south-east", LoadCursor(nullptr, IDC_SIZENWSE), 32642, "IDC_SIZENWSE", {16, 16}},
        {"north-east to south-west", LoadCursor(nullptr, IDC_SIZENESW), 32643, "IDC_SIZENESW", {16, 16}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.note);
        // A failed load ends the test here, because the checks below go through the pointer.
        ASSERT_NE(row.cursor, nullptr);
        EXPECT_EQ(row.cursor->Id(), row.id);
        EXPECT_EQ(row.cursor->Name(), row.name);
        EXPECT_EQ(row.cursor->HotSpot(), row.hotSpot);
        // Ties the hot spot to the drawing: moving either one without the other lands on a white
        // or transparent pixel.
        EXPECT_EQ(row.cursor->At(row.hotSpot.x, row.hotSpot.y), Pixel::Black);
        // At accepts coordinates outside the image and answers Transparent: here one column before
        // the first and, on the next line, one row past the last.
        EXPECT_EQ(row.cursor->At(-1, 0), Pixel::Transparent);
        EXPECT_EQ(row.cursor->At(0, Cursor::kSide), Pixel::Transparent);
    }
}

TEST(Cursor, TheStretchShapeIsADoubleArrowCrossedByTwoBars) {
    // Rows and columns count from 0, and the shape's hot spot is (15, 15), where the shaft crosses
    // the middle of the image.
    const std::vector<std::string> image = Image(*duvo::resources::LoadCursor(IDC_ETIREMENT));
    // The shaft: one black row from head tip to head tip.
    EXPECT_EQ(image[15], "  .#########################.   ");
    // The two bars, two pixels wide, seventeen rows high, white between.
    for (int y = 7; y <= 23; ++y) {
        SCOPED_TRACE(y);
        // Columns 12 to 18: the bars are columns 13-14 and 16-17, with column 15 white between
        // them. On row 15 the shaft runs through all seven columns.
        EXPECT_EQ(image[y].substr(12, 7), y == 15 ? "#######" : ".##.##.");
    }
    // The heads point outwards: widest next to the shaft's ends' inside.
    EXPECT_EQ(image[11].substr(2, 8), "   ..#. ");
    // Columns 2 to 9 of the left head: the row above the shaft is black from column 4 to 7, while
    // row 11, four above the shaft, has only column 7 black. The right head is covered by the
    // symmetry check below.
    EXPECT_EQ(image[14].substr(2, 8), "..####..");
    // Left-right symmetric about column 15.
    for (int y = 0; y < Cursor::kSide; ++y)
        for (int d = 1; d <= 12; ++d) EXPECT_EQ(image[y][15 - d], image[y][15 + d]) << y << " " << d;
}

TEST(Cursor, TheCreationShapePointsUpAndLeftFromItsHotSpot) {
    // The hot spot is (5, 4), and the white border lies one pixel outside it, so the drawing
    // starts at column 4 and row 3.
    const std::vector<std::string> image = Image(*duvo::resources::LoadCursor(IDC_CREATION));
    for (int y = 0; y < Cursor::kSide; ++y) {
        for (int x = 0; x < Cursor::kSide; ++x) {
            if (x < 4 || y < 3) {
                EXPECT_EQ(image[y][x], ' ') << x << "," << y << ": nothing beyond the tip";
            }
        }
    }
    EXPECT_EQ(image[3].substr(4, 9), ".........");
    // Columns 4 to 12: seven black pixels from column 5 to 11 between two border pixels. The left
    // edge checked next is as long, rows 4 to 10.
    EXPECT_EQ(image[4].substr(4, 9), ".#######.") << "the head's top edge starts at the tip";
    for (int y = 4; y <= 10; ++y) EXPECT_EQ(image[y][5], '#') << "and its left edge: row " << y;
    // The shaft: two pixels wide, down to the right, with a white border.
    for (int i = 3; i <= 11; ++i) {
        SCOPED_TRACE(i);
        // Each row down shifts the slice one column right: i = 3 reads row 10 from column 10,
        // black at 11 and 12, and i = 11 reads row 18 from column 18, black at 19 and 20.
        EXPECT_EQ(image[7 + i].substr(7 + i, 4), ".##.");
    }
}

TEST(Cursor, LoadingByIdFindsOnlyWhatTheTableHolds) {
    // A null module searches the stock shapes only, so an id that the module does hold is still
    // not found.
    EXPECT_EQ(LoadCursor(nullptr, MAKEINTRESOURCE(IDC_ETIREMENT)), nullptr) << "not a stock shape";
    EXPECT_EQ(duvo::resources::LoadCursor(kIdcArrow), nullptr) << "not a module shape";
    // 203 lies between the module's two ids, 202 and 204, and must not fall to a neighbour.
    EXPECT_EQ(duvo::resources::LoadCursor(203), nullptr);
    EXPECT_EQ(LoadCursor(nullptr, "IDC_ARROW"), nullptr) << "names are not ids";
    // Both ways of loading a module shape give the same handle, not an equal copy. Tests that
    // compare GetCursor with a freshly loaded shape depend on this.
    EXPECT_EQ(LoadCursor(&duvo::resources::ModuleCursors(), MAKEINTRESOURCE(IDC_CREATION)),
              duvo::resources::LoadCursor(IDC_CREATION));
    EXPECT_EQ(LoadCursor(nullptr, IDC_ARROW), LoadCursor(nullptr, IDC_ARROW)) << "one handle per shape";
}

TEST(Cursor, DrawsItsBlackAndWhitePixelsInvertsAndLetsTheRestShowThrough) {
    // The string_views in rows point into these strings, so text is declared first and must not be
    // changed once the views are taken.
    std::array<std::string, Cursor::kSide> text;
    text.fill(std::string(Cursor::kSide, ' '));
    // The four legend characters in the first four columns of row 0: black, white, invert,
    // transparent. The rest of the image is transparent.
    text[0] = "#.~ " + std::string(Cursor::kSide - 4, ' ');
    std::array<std::string_view, Cursor::kSide> rows;
    for (int i = 0; i < Cursor::kSide; ++i) rows[i] = text[i];
    const Cursor probe(1, "probe", {1, 0}, rows);
    ASSERT_TRUE(probe.WellFormed());

    duvo::gdi::Surface surface(6, 2, RGB(0, 0, 255));
    // The device context draws on its own copy of the surface, so the results are read back
    // through dc and the local surface stays blue.
    auto dc =
        CDC::FromSurface(std::make_shared<duvo::gdi::Surface>(surface), CPoint(0, 0), CRect(0, 0, 6, 2));
    ASSERT_TRUE(dc);
    // The hot spot (1, 0) is put on the given point, so the image starts at 3 - 1 = 2. It reaches
    // far beyond the 6 x 2 surface, so the drawing has to be clipped.
    probe.Draw(dc.get(), CPoint(3, 1));  // the image's (0, 0) at (2, 1)
    EXPECT_EQ(dc->GetPixel(2, 1), RGB(0, 0, 0));
    EXPECT_EQ(dc->GetPixel(3, 1), RGB(255, 255, 255));
    EXPECT_EQ(dc->GetPixel(4, 1), RGB(255, 255, 0)) << "inverted";
    EXPECT_EQ(dc->GetPixel(5, 1), RGB(0, 0, 255)) << "transparent";
    EXPECT_EQ(dc->GetPixel(2, 0), RGB(0, 0, 255));
    // A null device context is accepted: the call has to return without drawing.
    probe.Draw(nullptr, CPoint(0, 0));
}

TEST(Cursor, TheShownShapeIsTheThreadWindowSystems) {
    EXPECT_EQ(GetCursor(), nullptr) << "no window system";
    // With no window system there is no previous shape to return, and the shape given here is not
    // kept: the system made below starts with the arrow.
    EXPECT_EQ(SetCursor(LoadCursor(nullptr, IDC_SIZEALL)), nullptr);
    duvo::window::HeadlessDisplay display;
    {
        duvo::window::WindowSystem system(display);
        EXPECT_EQ(GetCursor(), LoadCursor(nullptr, IDC_ARROW)) << "the arrow before any SetCursor";
        // SetCursor returns the shape shown before, which here is the initial arrow.
        EXPECT_EQ(SetCursor(duvo::resources::LoadCursor(IDC_CREATION)), LoadCursor(nullptr, IDC_ARROW));
        EXPECT_EQ(GetCursor()->Name(), "IDC_CREATION");
        EXPECT_EQ(SetCursor(nullptr), duvo::resources::LoadCursor(IDC_CREATION));
        EXPECT_EQ(GetCursor(), nullptr) << "no shape at all";
        {
            // Each window system holds its own shape. The inner one starts with the arrow although
            // the outer one shows none, and its end brings the outer one's null shape back.
            duvo::window::WindowSystem inner(display);
            EXPECT_EQ(GetCursor(), LoadCursor(nullptr, IDC_ARROW)) << "the newer system is the thread's";
        }
        EXPECT_EQ(GetCursor(), nullptr) << "the outer one again";
    }
    EXPECT_EQ(GetCursor(), nullptr);
}
