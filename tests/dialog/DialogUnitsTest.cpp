// Dialog units: the base units a template's font gives, and the conversion
// of units to pixels and back.
#include <gtest/gtest.h>

#include "platform/dialog/DialogTemplate.h"
#include "platform/dialog/DialogUnits.h"

using duvo::dialog::DialogTemplate;
using duvo::dialog::DialogUnits;
using duvo::dialog::UnitsOf;

// Turns a template's face and point size into base units with UnitsOf, then checks the arithmetic
// between units and pixels in both directions. The first test depends on the fonts the drawing
// layer maps to; the other two build DialogUnits directly, so their numbers rest on the base units
// alone. Going to pixels rounds to the nearest, coming back rounds up, and the last test holds the
// two directions against each other.
TEST(DialogUnits, FollowTheFaceTheTemplateFontMapsTo) {
    struct Row {
        const char* note;
        const char* face;
        WORD points;
        int baseX, baseY;
    };
    const Row rows[] = {
        {"MS Sans Serif 8, substituted by DejaVu Sans at an 11-pixel em", "MS Sans Serif", 8, 7, 14},
        {"Arial 8, Liberation Sans at the same em", "Arial", 8, 6, 13},
        {"a face that is not installed falls back as the drawing layer says", "No Such Face", 8, 7, 14},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.note);
        DialogTemplate t;
        t.faceName = row.face;
        t.pointSize = row.points;
        const DialogUnits units = UnitsOf(t);
        EXPECT_EQ(units.baseX, row.baseX);
        EXPECT_EQ(units.baseY, row.baseY);
    }
}

TEST(DialogUnits, ConvertToThePixelNearestTheQuarterAndTheEighth) {
    const DialogUnits units{7, 14};
    struct Row {
        int units;
        int x, y;  // pixels
    };
    const Row rows[] = {
        {0, 0, 0},        //
        {1, 2, 2},        // 1.75, 1.75
        {2, 4, 4},        // 3.5 and 3.5: halves go up
        {4, 7, 7},        //
        {7, 12, 12},      // 12.25, 12.25
        {8, 14, 14},      //
        {10, 18, 18},     // 17.5, 17.5
        {14, 25, 25},     // 24.5, 24.5
        {221, 387, 387},  // 386.75, 386.75
        {260, 455, 455},  //
        {-1, -2, -2},     // -1.75: halves and more go away from zero
        {-2, -4, -4},     // -3.5
        {-3, -5, -5},     // -5.25
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.units);
        EXPECT_EQ(units.ToPixelsX(row.units), row.x);
        EXPECT_EQ(units.ToPixelsY(row.units), row.y);
    }
    // The right edge is 253 units, 442.75 pixels, and the bottom 21 units, 36.75, hence 443 and
    // 37.
    EXPECT_EQ(units.ToPixels(CRect(221, 7, 221 + 32, 7 + 14)), CRect(387, 12, 443, 37))
        << "each edge converted, not the size";
    EXPECT_EQ((DialogUnits{6, 13}.ToPixelsY(60)), 98) << "97.5";
}

TEST(DialogUnits, FromPixelsGivesTheFewestUnitsThatCoverThem) {
    for (const DialogUnits units : {DialogUnits{7, 14}, DialogUnits{6, 13}, DialogUnits{1, 1}}) {
        SCOPED_TRACE(std::to_string(units.baseX) + " x " + std::to_string(units.baseY));
        // Two checks pin each result to one value: it covers the pixels and one unit fewer does
        // not. On base 7, 10 pixels take 6 units, as 6 give 10.5, rounded to 11, and 5 give 8.75,
        // rounded to 9.
        for (int pixels = 0; pixels <= 2000; ++pixels) {
            const int x = units.FromPixelsX(pixels);
            const int y = units.FromPixelsY(pixels);
            ASSERT_GE(units.ToPixelsX(x), pixels);
            ASSERT_GE(units.ToPixelsY(y), pixels);
            if (x > 0) {
                ASSERT_LT(units.ToPixelsX(x - 1), pixels);
            }
            if (y > 0) {
                ASSERT_LT(units.ToPixelsY(y - 1), pixels);
            }
        }
    }
    EXPECT_EQ(DialogUnits{}.FromPixelsX(10), 0) << "units of no font";
    // Negative pixels stop at 0, although negative units do convert to negative pixels.
    EXPECT_EQ((DialogUnits{7, 14}.FromPixelsX(-5)), 0);
}
