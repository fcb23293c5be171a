// The module's bitmap resources and their lookup by id.
#include <gtest/gtest.h>

#include <set>

#include "platform/gdi/CBitmap.h"
#include "platform/gdi/Surface.h"
#include "resources/Resources.h"
#include "support/PixelArt.h"

using duvo::resources::FindResourceHandle;
using duvo::test::Legend;
using duvo::test::Picture;
using duvo::test::Rows;

namespace {

// Black and white are the two colours of the boxes. Another colour reads as '?', which no expected
// row below contains, so a wrong colour fails the comparison.
const Legend kNoirBlanc{{RGB(0, 0, 0), '#'}, {RGB(255, 255, 255), '.'}};

struct BoxCase {
    const char* note;
    UINT id;
    std::vector<std::string> pixels;
};

// Both pictures share the frame and the bar in rows 4 and 5, counted from 0. The plus adds columns
// 4 and 5 from row 2 to row 7, so swapping the two ids would fail on pixels even though the sizes
// agree.
const BoxCase kBoxes[] = {
    {"206, the plus box of a collapsed group",
     IDB_PLUS,
     {"##########", "#........#", "#...##...#", "#...##...#", "#.######.#", "#.######.#", "#...##...#",
      "#...##...#", "#........#", "##########"}},
    {"207, the minus box of an expanded group",
     IDB_MOINS,
     {"##########", "#........#", "#........#", "#........#", "#.######.#", "#.######.#", "#........#",
      "#........#", "#........#", "##########"}},
};

}  // namespace

TEST(ModuleResources, ExpandBoxesLoadWithTheirPixels) {
    for (const BoxCase& row : kBoxes) {
        SCOPED_TRACE(row.note);
        CBitmap bitmap;
        // A failed load ends the whole test here, because the lines below dereference the surface
        // of the bitmap.
        ASSERT_TRUE(FindResourceHandle().LoadBitmap(bitmap, row.id));
        BITMAP bm;
        ASSERT_TRUE(bitmap.GetBitmap(&bm));
        EXPECT_EQ(bm.bmWidth, 10);
        EXPECT_EQ(bm.bmHeight, 10);
        const auto art = Rows(*bitmap.GetSurface(), CRect(0, 0, 10, 10), kNoirBlanc);
        EXPECT_EQ(art, row.pixels) << Picture(art);
    }
}

TEST(ModuleResources, ToolboxImageIsPurpleOnGrey) {
    CBitmap bitmap;
    ASSERT_TRUE(FindResourceHandle().LoadBitmap(bitmap, IDB_DUVO));
    BITMAP bm;
    ASSERT_TRUE(bitmap.GetBitmap(&bm));
    EXPECT_EQ(bm.bmWidth, 16);
    EXPECT_EQ(bm.bmHeight, 15);
    // With just these two colours in the legend, the search for '?' below proves that the image
    // holds no third one.
    const Legend legend{{RGB(192, 192, 192), '.'}, {RGB(128, 0, 128), 'p'}};
    const auto art = Rows(*bitmap.GetSurface(), CRect(0, 0, 16, 15), legend);
    int violet = 0;
    for (const std::string& r : art) {
        EXPECT_EQ(r.find('?'), std::string::npos) << Picture(art);
        // The comparison adds 1 for a purple pixel and 0 otherwise.
        for (char c : r) violet += c == 'p';
    }
    // Without this count a plain grey image would pass the other checks.
    EXPECT_GT(violet, 0) << Picture(art);
    EXPECT_EQ(art.front(), std::string(16, '.')) << "a grey frame around the letters";
    EXPECT_EQ(art.back(), std::string(16, '.'));
}

TEST(ModuleResources, EveryBitmapHasOneIdAndLoads) {
    std::set<UINT> ids;
    // The entry is bound by reference because its address is compared below: the lookup has to
    // return the table's own element, and a copy would have another address.
    for (const duvo::resources::BitmapResource& b : duvo::resources::ModuleBitmaps()) {
        SCOPED_TRACE(b.id);
        // The second member of the insert result is false when the id was already in the set.
        EXPECT_TRUE(ids.insert(b.id).second) << "two bitmaps share an id";
        EXPECT_TRUE(b.WellFormed());
        EXPECT_EQ(FindResourceHandle().FindBitmap(b.id), &b);
        CBitmap bitmap;
        EXPECT_TRUE(FindResourceHandle().LoadBitmap(bitmap, b.id));
    }
    // Comparing the whole set catches a missing or an extra id. The loop alone would also pass on
    // an empty table, since it would run no check at all.
    EXPECT_EQ(ids, (std::set<UINT>{IDB_DUVO, IDB_PLUS, IDB_MOINS}));
}

TEST(ModuleResources, LoadingRefusesAnUnknownIdAndAHeldBitmap) {
    struct Case {
        const char* note;
        UINT id;
        bool alreadyHeld;
    };
    // 205 and 208 sit just outside the box ids 206 and 207, so a lookup that is off by one at
    // either end is caught.
    const Case cases[] = {
        {"no bitmap has id 0", 0, false},
        {"no bitmap has id 205", 205, false},
        {"no bitmap has id 208", 208, false},
        {"a CBitmap that already holds an image keeps it", IDB_PLUS, true},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.note);
        CBitmap bitmap;
        if (row.alreadyHeld) {
            // The size 3 by 2 differs from the 10 by 10 plus box, so the width read afterwards
            // tells which image the bitmap holds.
            ASSERT_TRUE(bitmap.CreateCompatibleBitmap(nullptr, 3, 2));
        }
        EXPECT_FALSE(FindResourceHandle().LoadBitmap(bitmap, row.id));
        BITMAP bm;
        if (row.alreadyHeld) {
            ASSERT_TRUE(bitmap.GetBitmap(&bm));
            EXPECT_EQ(bm.bmWidth, 3);
            // The corner of the plus box is black, so white here shows that the refused load did
            // not paint over the held image.
            EXPECT_EQ(bitmap.GetSurface()->GetColor(0, 0), RGB(255, 255, 255));
        } else {
            EXPECT_EQ(bitmap.GetSafeHandle(), nullptr);
        }
    }
}

TEST(BitmapResource, WellFormedNeedsOneWidthAndKnownCharacters) {
    using duvo::resources::BitmapResource;
    using duvo::resources::PaletteEntry;
    const PaletteEntry palette[] = {{'#', RGB(0, 0, 0)}, {'.', RGB(255, 255, 255)}};
    const PaletteEntry twice[] = {{'#', RGB(0, 0, 0)}, {'#', RGB(255, 255, 255)}};
    const std::string_view square[] = {"#.", ".#"};
    const std::string_view ragged[] = {"#.", "."};
    const std::string_view stranger[] = {"#x"};
    const std::string_view blank[] = {""};
    struct Case {
        const char* note;
        BitmapResource bitmap;
        bool wellFormed;
    };
    const Case cases[] = {
        {"two rows of two known pixels", {1, square, palette}, true},
        {"a row shorter than the first", {1, ragged, palette}, false},
        {"a character outside the palette", {1, stranger, palette}, false},
        {"a character the palette gives twice", {1, square, twice}, false},
        {"no pixel", {1, blank, palette}, false},
        {"no row", {1, {}, palette}, false},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.note);
        EXPECT_EQ(row.bitmap.WellFormed(), row.wellFormed);
    }
    // Pixels come out row by row from the top left: "#." gives black, white and ".#" gives white,
    // black.
    EXPECT_EQ(BitmapResource({1, square, palette}).Pixels(),
              (std::vector<COLORREF>{RGB(0, 0, 0), RGB(255, 255, 255), RGB(255, 255, 255), RGB(0, 0, 0)}));
}

TEST(ResourceHandle, RefusesAMalformedBitmap) {
    using duvo::resources::BitmapResource;
    using duvo::resources::PaletteEntry;
    using duvo::resources::ResourceHandle;
    const PaletteEntry palette[] = {{'#', RGB(0, 0, 0)}};
    const std::string_view ragged[] = {"##", "#"};
    const BitmapResource bitmaps[] = {{7, ragged, palette}};
    const ResourceHandle handle{bitmaps};
    // The lookup goes by id and does not check the rows, so the entry is found. The refusal below
    // therefore comes from its shape, a second row of one pixel under a first of two, and not from
    // an unknown id.
    EXPECT_EQ(handle.FindBitmap(7), &bitmaps[0]);
    CBitmap bitmap;
    EXPECT_FALSE(handle.LoadBitmap(bitmap, 7));
    // A refused load leaves the bitmap without a handle.
    EXPECT_EQ(bitmap.GetSafeHandle(), nullptr);
}
