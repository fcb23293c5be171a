// The item column drawn from its inputs: rows, counters, cells, boxes, labels.
#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <memory>

#include "platform/gdi/CDC.h"
#include "platform/gdi/Png.h"
#include "platform/gdi/Recorder.h"
#include "platform/gdi/Surface.h"
#include "render/ItemColumn.h"
#include "support/PixelArt.h"

using duvo::gdi::Recorder;
using duvo::gdi::Surface;
using duvo::render::ItemColumnArea;
using duvo::render::ItemColumnLayout;
using duvo::render::TraceItemColumn;
using duvo::test::Legend;
using duvo::test::Picture;
using duvo::test::Rows;

namespace {

// Six distinct colours, text black included, let a pixel name the step that painted it. A frame
// pixel read as kFond means the cell was not drawn there, and any column colour where kHors is
// expected means drawing leaked out of the column.
constexpr COLORREF kHors = RGB(90, 90, 90);     // the surface outside the column
constexpr COLORREF kFond = RGB(255, 255, 255);  // iniCouleurFond
constexpr COLORREF kF = RGB(255, 255, 0);       // cell fill
constexpr COLORREF kT = RGB(0, 255, 0);         // top-left frame
constexpr COLORREF kB = RGB(0, 0, 255);         // bottom-right frame

// Ligne is left alone here, so a test that needs a row from an earlier pass sets it afterwards.
// The group defaults to 0, which matters only when bands are shown.
CItem Item(int id, const char* lib, int idGroupe = 0) {
    CItem item;
    item.IdItem = id;
    item.LibItem = lib;
    item.IdGroupe = idGroupe;
    item.Couleur = kF;
    item.CouleurBordure = kT;
    item.CouleurBordure2 = kB;
    return item;
}

CGroupe Groupe(int id, const char* lib, bool ouvert) {
    CGroupe g;
    g.IdGroupe = id;
    g.LibGroupe = lib;
    g.Ouvert = ouvert;
    g.Couleur = kF;
    g.CouleurBordure = kT;
    g.CouleurBordure2 = kB;
    return g;
}

// A column on a raster surface that records its calls. Each Trace draws on a
// fresh context clipped to the column's band, as the band's image clips it.
struct Column {
    // In this layout the first cell starts at y 50 and row r at 50 + (r - 1) * 20 when not
    // scrolled. The column's area runs from y 51 to 199, so the first cell's top pixel row falls
    // outside it.
    ItemColumnLayout layout{100, 50, 20, 200, 0, kFond, false};
    CArray<CItem> items;
    CArray<CGroupe> groupes;
    // Starting values that no pass can produce: a counter the drawing forgets to write stays
    // negative and fails the comparison, where a starting 0 would pass unnoticed in the tests that
    // expect 0.
    int nbLignesItems = -7;
    int nbLignesGroupes = -9;
    CItem itemCourant;
    CGroupe groupeCourant;
    // The surface is 20 pixels wider than the column and 20 taller than its bottom, which leaves a
    // margin of kHors where stray drawing can be seen.
    std::shared_ptr<Surface> surface = std::make_shared<Surface>(120, 220, kHors);
    std::shared_ptr<Recorder> recorder = std::make_shared<Recorder>();

    // Clearing the recorder first means Dump, Labels, Cells and Boxes describe the latest pass
    // alone. The surface is not cleared, so pixels of an earlier pass stay wherever the new one
    // does not paint.
    void Trace() {
        recorder->clear();
        auto dc = CDC::FromSurface(surface);
        dc->SetRecorder(recorder);
        const CRect area = ItemColumnArea(layout);
        // The clip is set before drawing and leaves no line in the record, so a pass that draws no
        // row records one call, the background fill.
        dc->IntersectClipRect(&area);
        // The two counters and the two current records are results as well as inputs: the tests
        // read them back from this structure after the call.
        TraceItemColumn(*dc, layout,
                        {items, groupes, nbLignesItems, nbLignesGroupes, itemCourant, groupeCourant});
    }
    std::vector<int> LignesItems() const {
        std::vector<int> l;
        for (int i = 0; i < items.GetSize(); ++i) l.push_back(items[i].Ligne);
        return l;
    }
    std::vector<int> LignesGroupes() const {
        std::vector<int> l;
        for (int i = 0; i < groupes.GetSize(); ++i) l.push_back(groupes[i].Ligne);
        return l;
    }
    std::string Dump() const { return recorder->dump(); }
    // The labels drawn, in drawing order.
    std::vector<std::string> Labels() const { return Quoted("DrawText "); }
    // The rectangles of the cells drawn ("left,top,right,bottom"), in order.
    std::vector<std::string> Cells() const { return Fields("Rectangle ", 1); }
    // Where the expand boxes went, in order.
    std::vector<std::string> Boxes() const { return Fields("BitBlt ", 1); }

private:
    // Returns the text between the first two quotation marks of each matching line. In a DrawText
    // line that is the label, since the font's name, quoted too, comes later. A label must not
    // itself contain a quotation mark, or it would be cut there.
    std::vector<std::string> Quoted(const std::string& call) const {
        std::vector<std::string> out;
        for (const std::string& line : recorder->lines()) {
            // Searching backwards from position 0 can match only at the start of the line, so this
            // is a prefix test. The space at the end of the call's name keeps a longer name with
            // the same beginning from matching.
            if (line.rfind(call, 0) != 0) continue;
            const size_t open = line.find('"');
            out.push_back(line.substr(open + 1, line.find('"', open + 1) - open - 1));
        }
        return out;
    }
    // Fields are separated by single spaces and counted from 0, the call's name being field 0: in
    // "Rectangle 0,50,100,70 pen=..." field 1 is "0,50,100,70". The field asked for must exist in
    // the line.
    std::vector<std::string> Fields(const std::string& call, int field) const {
        std::vector<std::string> out;
        for (const std::string& line : recorder->lines()) {
            if (line.rfind(call, 0) != 0) continue;
            size_t start = 0;
            for (int f = 0; f < field; ++f) start = line.find(' ', start) + 1;
            // When the field is the last on its line, find returns npos and the oversized length
            // makes substr take the rest of the line.
            out.push_back(line.substr(start, line.find(' ', start) - start));
        }
        return out;
    }
};

// Builds the three calls of one cell, in order: filled rectangle, frame, label. The text rectangle
// is the cell with its left edge moved to 2, made by replacing everything before the first comma:
// "0,50,100,70" gives "2,50,100,70". The rectangle must therefore start at x 0. The bk colour is
// the frame's bottom-right colour, left on the context by Draw3dRect, and the transparent mode
// keeps it from being painted behind the text.
std::string CellCalls(const char* rect, const char* label, const char* flags) {
    return std::string("Rectangle ") + rect + " pen=solid,1,#000000 brush=#FFFF00\n" + "Draw3dRect " + rect +
           " topleft=#00FF00 bottomright=#0000FF\n" + "DrawText 2," + (std::strchr(rect, ',') + 1) + " \"" +
           label + "\" flags=" + flags +
           " font=\"System\",16,700,0 color=#000000 bk=#0000FF bkmode=transparent\n";
}
// Without RIGHT the text is aligned left. NOPREFIX, here and for the bands, draws an ampersand in
// a label as it stands instead of underlining the next letter.
std::string ItemCalls(const char* rect, const char* label) {
    return CellCalls(rect, label, "VCENTER|SINGLELINE|NOPREFIX");
}
std::string GroupCalls(const char* rect, const char* label) {
    return CellCalls(rect, label, "RIGHT|VCENTER|SINGLELINE|NOPREFIX");
}

}  // namespace

// ---- numbering and drawing order

TEST(ItemColumn, WithoutGroupsEveryItemTakesTheNextRow) {
    Column c;
    for (const char* lib : {"a", "b", "c"}) c.items.Add(Item(1, lib, 7));
    c.groupes.Add(Groupe(7, "G", true));
    // Group 7 exists and is open, yet must play no part while bands are hidden. The row 5 and the
    // label "avant" are markers: if the pass touched the groups or the current group, one of them
    // would change.
    c.groupes.ElementAt(0).Ligne = 5;
    c.groupeCourant.LibGroupe = "avant";
    c.Trace();

    EXPECT_EQ(c.LignesItems(), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(c.nbLignesItems, 3);
    EXPECT_EQ(c.nbLignesGroupes, 0);
    EXPECT_EQ(c.LignesGroupes(), (std::vector<int>{5})) << "groups are not shown, their rows stay";
    EXPECT_EQ(c.itemCourant.LibItem, "c");
    EXPECT_EQ(c.itemCourant.Ligne, 3);
    EXPECT_EQ(c.groupeCourant.LibGroupe, "avant");
    // The background starts at 51, the top of the clipped area, while the first cell starts at 50.
    // The fill comes first because it would cover any cell drawn before it.
    EXPECT_EQ(c.Dump(), "FillSolidRect 0,51,100,200 color=#FFFFFF\n" + ItemCalls("0,50,100,70", "a") +
                            ItemCalls("0,70,100,90", "b") + ItemCalls("0,90,100,110", "c"));
}

TEST(ItemColumn, WithoutGroupsAndWithoutItemsTheCountersBecomeZero) {
    Column c;
    c.groupes.Add(Groupe(7, "G", true));
    c.Trace();
    // Both counters must be written even when there is nothing to count; they stood at -7 and -9
    // before the pass. The group in the collection does not count, as bands are hidden.
    EXPECT_EQ(c.nbLignesItems, 0);
    EXPECT_EQ(c.nbLignesGroupes, 0);
    EXPECT_EQ(c.Dump(), "FillSolidRect 0,51,100,200 color=#FFFFFF\n");
}

TEST(ItemColumn, ExpandedGroupsShowTheirItemsUnderTheirBand) {
    Column c;
    c.layout.afficheGroupe = true;
    c.groupes.Add(Groupe(1, "A", true));
    c.groupes.Add(Groupe(2, "B", false));
    c.items.Add(Item(10, "a1", 1));
    c.items.Add(Item(20, "b1", 2));
    c.items.Add(Item(11, "a2", 1));
    // The row 9 must be wiped to 0 because the item's group is collapsed. If it survived, whatever
    // reads Ligne would take the item for one on display.
    c.items.ElementAt(1).Ligne = 9;  // from an earlier pass
    c.Trace();

    // A takes row 1, its items a1 and a2 rows 2 and 3 although b1 stands between them in the
    // collection, and B takes row 4. The item counter ends at 2, not 3: it counts rows given to
    // items, and b1 has none.
    EXPECT_EQ(c.LignesGroupes(), (std::vector<int>{1, 4}));
    EXPECT_EQ(c.LignesItems(), (std::vector<int>{2, 0, 3}));
    EXPECT_EQ(c.nbLignesGroupes, 2);
    EXPECT_EQ(c.nbLignesItems, 2);
    EXPECT_EQ(c.groupeCourant.LibGroupe, "B");
    EXPECT_EQ(c.groupeCourant.Ligne, 4);
    EXPECT_EQ(c.itemCourant.LibItem, "b1") << "the last item processed: the collapsed group's";
    EXPECT_EQ(c.itemCourant.Ligne, 0);
    // Each band is followed by its box and then by its items, before the next band. B on row 4
    // starts at 50 + 3 * 20 = 110, and its box at 110 + 10 - 5 = 115.
    EXPECT_EQ(c.Dump(), "FillSolidRect 0,51,100,200 color=#FFFFFF\n" + GroupCalls("0,50,100,70", "A") +
                            "BitBlt 4,55,14,65 src=0,0 rop=SRCCOPY\n" + ItemCalls("0,70,100,90", "a1") +
                            ItemCalls("0,90,100,110", "a2") + GroupCalls("0,110,100,130", "B") +
                            "BitBlt 4,115,14,125 src=0,0 rop=SRCCOPY\n");

    // the minus box on A, the plus box on B, at (4, top + H / 2 - 5)
    const Legend noirBlanc{{RGB(0, 0, 0), '#'}, {RGB(255, 255, 255), '.'}};
    const std::vector<std::string> moins = {"##########", "#........#", "#........#", "#........#",
                                            "#.######.#", "#.######.#", "#........#", "#........#",
                                            "#........#", "##########"};
    const std::vector<std::string> plus = {"##########", "#........#", "#...##...#", "#...##...#",
                                           "#.######.#", "#.######.#", "#...##...#", "#...##...#",
                                           "#........#", "##########"};
    const auto boxA = Rows(*c.surface, CRect(4, 55, 14, 65), noirBlanc);
    const auto boxB = Rows(*c.surface, CRect(4, 115, 14, 125), noirBlanc);
    EXPECT_EQ(boxA, moins) << Picture(boxA);
    EXPECT_EQ(boxB, plus) << Picture(boxB);
    // and the band around them is the band's fill
    const Legend bande{{RGB(0, 0, 0), '#'}, {RGB(255, 255, 255), '.'}, {kF, 'F'}, {kT, 'T'}};
    // The rectangle reaches one row above and below B's box and two columns to its right. It would
    // show a box one pixel off, or one whose copy brought more than its 10 by 10 pixels. The label
    // is aligned right and stays clear of these 16 columns.
    const auto autour = Rows(*c.surface, CRect(0, 114, 16, 126), bande);
    EXPECT_EQ(autour.front(), "TFFFFFFFFFFFFFFF") << Picture(autour);
    EXPECT_EQ(autour[1], "TFFF##########FF") << Picture(autour);
    EXPECT_EQ(autour.back(), "TFFFFFFFFFFFFFFF") << Picture(autour);
}

struct GroupSpec {
    int id;
    const char* lib;
    bool ouvert;
};
struct ItemSpec {
    const char* lib;
    int idGroupe;
    int ligneAvant;  // Ligne left by an earlier pass
};
// The expected rows are listed in the order of the collections, not of the display. No case needs
// more than 4 rows, so every row is in view and the labels drawn number nbLignesGroupes +
// nbLignesItems.
struct GroupedCase {
    const char* note;
    std::vector<GroupSpec> groupes;
    std::vector<ItemSpec> items;
    std::vector<int> lignesGroupes;
    std::vector<int> lignesItems;
    int nbLignesGroupes;
    int nbLignesItems;
    std::vector<std::string> drawn;  // labels in drawing order
};

// With two open groups of id 5, G1 takes row 1, x row 2, G2 row 3 and x again row 4. The item
// counter is then 2 for a single item, and Ligne keeps the 4 written last. With G2 collapsed, x is
// still drawn on row 2, but the second group's visit resets its Ligne to 0.
const GroupedCase kGrouped[] = {
    {"a group without items keeps its row",
     {{1, "A", true}, {2, "B", true}},
     {{"b1", 2, 0}},
     {1, 2},
     {3},
     2,
     1,
     {"A", "B", "b1"}},
    {"a collapsed group without items too",
     {{1, "A", false}, {2, "B", false}},
     {},
     {1, 2},
     {},
     2,
     0,
     {"A", "B"}},

    {"an item of two expanded groups is drawn under each, the last deciding its row",
     {{5, "G1", true}, {5, "G2", true}},
     {{"x", 5, 0}},
     {1, 3},
     {4},
     2,
     2,
     {"G1", "x", "G2", "x"}},
    {"the last of its groups collapsed: row 0, drawn under the first only",
     {{5, "G1", true}, {5, "G2", false}},
     {{"x", 5, 0}},
     {1, 3},
     {0},
     2,
     1,
     {"G1", "x", "G2"}},
    {"the first of its groups collapsed, the last expanded",
     {{5, "G1", false}, {5, "G2", true}},
     {{"x", 5, 0}},
     {1, 2},
     {3},
     2,
     1,
     {"G1", "G2", "x"}},

    {"an item whose group does not exist gets row 0 and is not drawn",
     {{1, "A", true}},
     {{"a", 1, 0}, {"o", 99, 7}},
     {1},
     {2, 0},
     1,
     1,
     {"A", "a"}},
    {"no group at all: every item at row 0", {}, {{"o", 1, 7}, {"p", 2, 3}}, {}, {0, 0}, 0, 0, {}},
    {"items of a collapsed group lose the rows of an earlier pass",
     {{1, "A", false}, {2, "B", true}},
     {{"a", 1, 2}, {"b", 2, 0}},
     {1, 2},
     {0, 3},
     2,
     1,
     {"A", "B", "b"}},
};

TEST(ItemColumn, GroupedRowsFollowTheGroupsInOrder) {
    for (const GroupedCase& row : kGrouped) {
        SCOPED_TRACE(row.note);
        Column c;
        c.layout.afficheGroupe = true;
        for (const GroupSpec& g : row.groupes) c.groupes.Add(Groupe(g.id, g.lib, g.ouvert));
        for (const ItemSpec& i : row.items) {
            // Every item has the identifier 0, so the expected rows can come only from the order
            // of the collection and from the group's identifier.
            CItem item = Item(0, i.lib, i.idGroupe);
            item.Ligne = i.ligneAvant;
            c.items.Add(item);
        }
        c.Trace();
        EXPECT_EQ(c.LignesGroupes(), row.lignesGroupes);
        EXPECT_EQ(c.LignesItems(), row.lignesItems);
        EXPECT_EQ(c.nbLignesGroupes, row.nbLignesGroupes);
        EXPECT_EQ(c.nbLignesItems, row.nbLignesItems);
        EXPECT_EQ(c.Labels(), row.drawn);
    }
}

// ---- geometry

TEST(ItemColumn, ScrollingMovesEveryCellUpByWholeRows) {
    struct Case {
        const char* note;
        int p;
        std::vector<std::string> cells;  // the cells drawn, in order
        std::vector<std::string> labels;
    };
    // Row r starts at 50 + (r - 1 - p) * 20. With p = 1, row 1 covers y 30 to 49, above the area
    // that begins at 51, and row 2 starts at 50. With p = 3 only row 4 is left, and with p = -1
    // row 1 starts at 70.
    const Case cases[] = {
        {"not scrolled: the first cell starts at E, under the column's top edge",
         0,
         {"0,50,100,70", "0,70,100,90", "0,90,100,110", "0,110,100,130"},
         {"1", "2", "3", "4"}},
        {"one row: the first cell lies above the column and is not drawn",
         1,
         {"0,50,100,70", "0,70,100,90", "0,90,100,110"},
         {"2", "3", "4"}},
        {"three rows", 3, {"0,50,100,70"}, {"4"}},
        {"past the last row: nothing but the background", 9, {}, {}},
        {"a negative position moves the rows down",
         -1,
         {"0,70,100,90", "0,90,100,110", "0,110,100,130", "0,130,100,150"},
         {"1", "2", "3", "4"}},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.note);
        Column c;
        for (const char* lib : {"1", "2", "3", "4"}) c.items.Add(Item(1, lib));
        c.layout.positionScroll = row.p;
        c.Trace();
        EXPECT_EQ(c.Cells(), row.cells);
        EXPECT_EQ(c.Labels(), row.labels);
        EXPECT_EQ(c.LignesItems(), (std::vector<int>{1, 2, 3, 4})) << "scrolling does not renumber";
        // the pixel row at E (the top frame of a cell starting there) is
        // outside the column and never touched
        for (int x = 0; x < 100; ++x) ASSERT_EQ(c.surface->GetColor(x, 50), kHors) << "x " << x;
    }
}

// A, a1, a2 and B hold rows 1 to 4. Scrolled by 2, a2 starts at 50 and B at 70, so B's box goes to
// 70 + 10 - 5 = 75. The box of A must go away with its band, hence a single box.
TEST(ItemColumn, ScrolledGroupBandsCarryTheirBoxes) {
    Column c;
    c.layout.afficheGroupe = true;
    c.layout.positionScroll = 2;
    c.groupes.Add(Groupe(1, "A", true));
    c.groupes.Add(Groupe(2, "B", false));
    c.items.Add(Item(10, "a1", 1));
    c.items.Add(Item(11, "a2", 1));
    c.Trace();
    EXPECT_EQ(c.Labels(), (std::vector<std::string>{"a2", "B"}));
    EXPECT_EQ(c.Boxes(), (std::vector<std::string>{"4,75,14,85"}));
    EXPECT_EQ(c.LignesGroupes(), (std::vector<int>{1, 4}));
}

// A cell's pixels: the black outline of the rectangle is entirely replaced by
// the three-dimensional frame; the interior has the fill.
TEST(ItemColumn, CellPixelsAreFillAndFrame) {
    // Black has a letter of its own although no expected picture contains it: a piece of the
    // rectangle's outline left uncovered by the frame would appear as '#'.
    const Legend legend{{kHors, 'o'}, {kFond, '.'}, {kF, 'F'}, {kT, 'T'}, {kB, 'B'}, {RGB(0, 0, 0), '#'}};
    struct Case {
        const char* note;
        bool bandeCoupee;                 // the band's clip is in force
        std::vector<std::string> pixels;  // x 0 .. 7, y 10 .. 21
    };
    const Case cases[] = {
        {"in the band: the top frame row of the first cell (y = E) is not seen",
         true,
         {"oooooooo", "TFFFFBoo", "TFFFFBoo", "TFFFFBoo", "BBBBBBoo", "TTTTTBoo", "TFFFFBoo", "TFFFFBoo",
          "TFFFFBoo", "BBBBBBoo", "......oo", "......oo"}},
        {"unclipped, as on a printing surface: it is drawn at y = E",
         false,
         {"TTTTTBoo", "TFFFFBoo", "TFFFFBoo", "TFFFFBoo", "BBBBBBoo", "TTTTTBoo", "TFFFFBoo", "TFFFFBoo",
          "TFFFFBoo", "BBBBBBoo", "......oo", "......oo"}},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.note);
        auto surface = std::make_shared<Surface>(8, 22, kHors);
        auto dc = CDC::FromSurface(surface);
        // Column 6 wide, header 10, rows of 5, bottom at 22: the cells cover y 10 to 14 and 15 to
        // 19, rows 20 and 21 keep the background, and columns 6 and 7 lie outside. The top-right
        // and bottom-left corners take the bottom-right frame's colour.
        ItemColumnLayout layout{6, 10, 5, 22, 0, kFond, false};
        if (row.bandeCoupee) {
            const CRect area = ItemColumnArea(layout);
            dc->IntersectClipRect(&area);
        }
        CArray<CItem> items;
        // Empty labels keep black text pixels out of a picture that is all frame and fill.
        items.Add(Item(1, ""));
        items.Add(Item(2, ""));
        CArray<CGroupe> groupes;
        int nbI = 0, nbG = 0;
        CItem itemCourant;
        CGroupe groupeCourant;
        TraceItemColumn(*dc, layout, {items, groupes, nbI, nbG, itemCourant, groupeCourant});
        const auto art = Rows(*surface, CRect(0, 10, 8, 22), legend);
        EXPECT_EQ(art, row.pixels) << Picture(art);
    }
}

TEST(ItemColumn, ExpandBoxSitsFourPixelsInAndCentredInItsBand) {
    struct Case {
        const char* note;
        int h;
        const char* box;  // where the first band's box goes
    };
    // The box's top is 50 + H / 2 - 5 in integer division: 55 for 20 and for 21, 50 for 10, and 48
    // for 6. In the last case the recorder still shows the whole box, because it notes the call
    // and not the pixels that pass the clip.
    const Case cases[] = {
        {"an even row height", 20, "4,55,14,65"},
        {"an odd one: H / 2 is rounded down", 21, "4,55,14,65"},
        {"as tall as the box", 10, "4,50,14,60"},
        {"lower than the box: it overlaps the header's edge", 6, "4,48,14,58"},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.note);
        Column c;
        c.layout.afficheGroupe = true;
        c.layout.hauteurItem = row.h;
        c.groupes.Add(Groupe(1, "A", false));
        c.Trace();
        ASSERT_EQ(c.Boxes().size(), 1u);
        EXPECT_EQ(c.Boxes()[0], row.box);
    }
}

// ---- labels

namespace {

// The leftmost and rightmost columns from x0 on holding a black (text) pixel
// within rows top .. bottom - 1, or -1.
std::pair<int, int> InkColumns(const Surface& s, int top, int bottom, int x0 = 0) {
    int left = -1, right = -1;
    for (int y = top; y < bottom; ++y)
        for (int x = x0; x < s.width(); ++x)
            if (s.GetColor(x, y) == RGB(0, 0, 0)) {
                // The scan goes row by row, so a later row may hold ink further left than the
                // first pixel found; both ends are kept as extremes over all rows. Without ink
                // both stay -1, which fails the lower bounds the tests set.
                if (left < 0 || x < left) left = x;
                right = std::max(right, x);
            }
    return {left, right};
}

}  // namespace

TEST(ItemColumn, GroupLabelsAlignRightAndItemLabelsLeftAtTwo) {
    Column c;
    c.layout.afficheGroupe = true;
    c.groupes.Add(Groupe(1, "Il", true));
    c.items.Add(Item(10, "Il", 1));
    c.Trace();
    // Starting at x 14 skips the box, whose black outline in columns 4 to 13 would pass for text.
    // The rows start at 51 because the clip hides y 50.
    const auto [gLeft, gRight] = InkColumns(*c.surface, 51, 70, 14);  // right of the box
    // The bounds leave a few pixels for the blank space a font keeps beside its letters. The
    // narrow label makes the check on the opposite side meaningful: its ink must stay in its own
    // half of the column.
    EXPECT_GE(gRight, 95) << "the group's label ends at the band's right edge";
    EXPECT_LE(gRight, 99);
    EXPECT_GT(gLeft, 50);
    const auto [iLeft, iRight] = InkColumns(*c.surface, 70, 90);
    EXPECT_GE(iLeft, 2) << "the item's label starts 2 pixels in";
    EXPECT_LE(iLeft, 4);
    EXPECT_LT(iRight, 50);
}

TEST(ItemColumn, LabelsAreClippedToTheirCell) {
    const std::string longLabel(60, 'W');
    struct Case {
        const char* note;
        bool groupe;
    };
    const Case cases[] = {{"an item label", false}, {"a group label", true}};
    for (const Case& row : cases) {
        SCOPED_TRACE(row.note);
        Column c;
        c.layout.afficheGroupe = row.groupe;
        c.layout.hauteurItem = 10;     // lower than the font
        // Row 1 starts at 50 + (1 - 1 + 2) * 10 = 70. Background above and below the cell then
        // shows text spilling either way, which the clip at the column's edge would hide for a
        // cell placed at the top.
        c.layout.positionScroll = -2;  // the cell at y 70 .. 79, in the middle of the column
        if (row.groupe) c.groupes.Add(Groupe(1, longLabel.c_str(), true));
        if (!row.groupe) c.items.Add(Item(1, longLabel.c_str()));
        c.Trace();
        EXPECT_EQ(c.Cells(), (std::vector<std::string>{"0,70,100,80"}));
        const auto [left, right] = InkColumns(*c.surface, 70, 80, row.groupe ? 14 : 0);
        EXPECT_GE(left, 2);
        EXPECT_LE(right, 99);
        for (int y = 0; y < c.surface->height(); ++y) {
            for (int x = 0; x < c.surface->width(); ++x) {
                const bool dansCellule = y >= 70 && y < 80 && x < 100;
                const bool boite = row.groupe && x >= 4 && x < 14 && y >= 70 && y < 80;
                if (dansCellule || boite) continue;
                // Outside the cell each pixel must have the background's colour within the
                // column's area, y 51 to 199 and x below 100, and the untouched surface's colour
                // elsewhere.
                const COLORREF expected = y >= 51 && y < 200 && x < 100 ? kFond : kHors;
                ASSERT_EQ(c.surface->GetColor(x, y), expected) << x << "," << y;
            }
        }
        // the two columns left of the text rectangle keep the frame and fill,
        // even under a right-aligned label too long for its band
        for (int y = 71; y < 79; ++y) {
            EXPECT_EQ(c.surface->GetColor(0, y), kT) << y;
            EXPECT_EQ(c.surface->GetColor(1, y), kF) << y;
        }
    }
}

// ---- hostile layouts and many records

TEST(ItemColumn, HostileLayoutsStillNumberEveryRecord) {
    // The layouts hold the extremes a host could set. Numbering must not depend on geometry:
    // whatever the sizes, the rows and counters come out the same, and only the drawing may stop.
    struct Case {
        const char* note;
        ItemColumnLayout layout;
        bool nothingDrawn;  // only the background fill is recorded
    };
    // Row positions leave the int range here: with the scroll position at INT_MIN, row 1 lies 2
    // 147 483 648 rows down, one more than INT_MAX. Drawing with a row height of INT_MAX is still
    // expected, since row 1 starts at 50 and covers the whole column.
    const Case cases[] = {
        {"row height 0", {100, 50, 0, 200, 0, kFond, false}, true},
        {"row height 0, scrolled", {100, 50, 0, 200, 5, kFond, false}, true},
        {"negative row height", {100, 50, -20, 200, 0, kFond, false}, true},
        {"lowest row height", {100, 50, INT_MIN, 200, 3, kFond, false}, true},
        {"highest row height", {100, 50, INT_MAX, 200, 0, kFond, false}, false},
        {"highest row height and scroll position", {100, 50, INT_MAX, 200, INT_MAX, kFond, false}, true},
        {"highest scroll position", {100, 50, 20, 200, INT_MAX, kFond, false}, true},
        {"lowest scroll position", {100, 50, 20, 200, INT_MIN, kFond, false}, true},
        {"highest header", {100, INT_MAX, 20, 200, 0, kFond, false}, true},
        {"lowest header", {100, INT_MIN, 20, 200, 0, kFond, false}, true},
        {"header taller than the control", {100, 300, 20, 200, 0, kFond, false}, true},
        {"no width", {0, 50, 20, 200, 0, kFond, false}, true},
        {"negative width", {-50, 50, 20, 200, 0, kFond, false}, true},
        {"widest column", {INT_MAX, 50, 20, 200, 0, kFond, false}, false},
        {"bottom above the top", {100, 50, 20, INT_MIN, 0, kFond, false}, true},
        {"lowest bottom", {100, 50, 20, INT_MAX, 0, kFond, false}, false},
    };
    for (const Case& row : cases) {
        for (const bool groupes : {false, true}) {
            SCOPED_TRACE(std::string(row.note) + (groupes ? ", with groups" : ", without groups"));
            Column c;
            c.layout = row.layout;
            // Replaces the false that every layout of the table carries, so each one runs with and
            // without bands.
            c.layout.afficheGroupe = groupes;
            c.groupes.Add(Groupe(1, "A", true));
            c.groupes.Add(Groupe(2, "B", true));
            for (const int g : {1, 1, 2}) c.items.Add(Item(0, "i", g));
            c.Trace();
            if (groupes) {
                EXPECT_EQ(c.LignesGroupes(), (std::vector<int>{1, 4}));
                EXPECT_EQ(c.LignesItems(), (std::vector<int>{2, 3, 5}));
                EXPECT_EQ(c.nbLignesGroupes, 2);
            } else {
                EXPECT_EQ(c.LignesItems(), (std::vector<int>{1, 2, 3}));
                EXPECT_EQ(c.nbLignesGroupes, 0);
            }
            EXPECT_EQ(c.nbLignesItems, 3);
            // The background fill is recorded even for an empty or reversed area, so one call
            // means that no cell was drawn, and more than one that at least something was.
            const size_t calls = c.recorder->lines().size();
            if (row.nothingDrawn) {
                EXPECT_EQ(calls, 1u) << c.Dump();
            } else {
                EXPECT_GT(calls, 1u) << c.Dump();
            }
        }
    }
}

// Numbering covers every record; drawing only the rows in view. The column of
// 51 .. 199 with rows of 20 pixels shows at most 8 rows.
TEST(ItemColumn, ManyRecordsAreAllNumberedAndOnlyTheVisibleRowsDrawn) {
    constexpr int kItems = 200000;
    struct Case {
        const char* note;
        bool groupes;
        int p;
        const char* premier;  // label of the first row drawn
    };
    const Case cases[] = {
        {"without groups", false, 0, "0"},
        {"without groups, scrolled far down", false, 150000, "150000"},
        {"in 200 expanded groups of 1000", true, 0, "G0"},
        {"in groups, scrolled far down", true, 150151, "150000"},
        {"in groups, scrolled to a band", true, 150150, "G150"},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.note);
        Column c;
        c.layout.afficheGroupe = row.groupes;
        c.layout.positionScroll = row.p;
        // The groups are added in the cases without bands too, where they must neither take rows
        // nor be counted. Their identifiers 0 to 199 match i / 1000 for the items.
        for (int g = 0; g < kItems / 1000; ++g)
            c.groupes.Add(Groupe(g, ("G" + std::to_string(g)).c_str(), true));
        for (int i = 0; i < kItems; ++i) c.items.Add(Item(i, std::to_string(i).c_str(), i / 1000));
        c.Trace();
        for (int i = 0; i < kItems; ++i) {
            // Item i comes after i other items and i / 1000 + 1 bands, and rows count from 1,
            // hence i + i / 1000 + 2. Item 150000 is on row 150152, the first shown at position
            // 150151; one position less shows the band G150 on row 150151.
            const int expected = row.groupes ? i + i / 1000 + 2 : i + 1;
            ASSERT_EQ(c.items[i].Ligne, expected) << "item " << i;
        }
        EXPECT_EQ(c.nbLignesItems, kItems);
        EXPECT_EQ(c.nbLignesGroupes, row.groupes ? kItems / 1000 : 0);
        ASSERT_FALSE(c.Labels().empty());
        EXPECT_EQ(c.Labels().front(), row.premier);
        // The visible rows start at 50, 70 and so on to 190. The first loses its top pixel row and
        // the eighth is cut at 200, but both are drawn.
        EXPECT_EQ(c.Cells().size(), 8u);
    }
}

// What the context's clip keeps out (the band's image is cut to what its
// window can show) is not drawn either.
TEST(ItemColumn, DrawingStopsAtTheContextsClip) {
    struct Case {
        const char* note;
        int hauteurEntete;
        CRect clip;
        std::vector<std::string> cells;
    };
    // The clip's bottom is exclusive: at 130 it leaves out row 5, which starts there, while its
    // top at 91 still touches row 3, which covers 90 to 109. A cell that is partly visible is
    // drawn whole.
    const Case cases[] = {
        {"a clip over rows 3 and 4", 50, CRect(0, 91, 100, 130), {"0,90,100,110", "0,110,100,130"}},
        {"a clip right of the column", 50, CRect(100, 0, 120, 220), {}},
        {"a header so far up that every row lies above the surface", INT_MIN, CRect(0, 0, 120, 220), {}},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.note);
        Column c;
        c.layout.hauteurEntete = row.hauteurEntete;
        for (int i = 0; i < 100000; ++i) c.items.Add(Item(i, "i"));
        c.recorder->clear();
        // The context is set up here instead of through Trace, which would also cut the clip to
        // the column's area.
        auto dc = CDC::FromSurface(c.surface);
        dc->SetRecorder(c.recorder);
        dc->IntersectClipRect(&row.clip);
        TraceItemColumn(
            *dc, c.layout,
            {c.items, c.groupes, c.nbLignesItems, c.nbLignesGroupes, c.itemCourant, c.groupeCourant});
        EXPECT_EQ(c.Cells(), row.cells);
        // The last item is far outside every clip of the table and still gets its row: the clip
        // limits drawing, not numbering.
        EXPECT_EQ(c.items[99999].Ligne, 100000);
        EXPECT_EQ(c.nbLignesItems, 100000);
    }
}

// Groups sharing one id repeat all its items under each: 40 000 groups of
// 60 000 items give 2.4 billion rows, past the int range.
TEST(ItemColumn, RowsPastTheIntRangeSaturate) {
    Column c;
    c.layout.afficheGroupe = true;
    constexpr int kGroupes = 40000, kItems = 60000;
    for (int g = 0; g < kGroupes; ++g) c.groupes.Add(Groupe(1, "G", true));
    for (int i = 0; i < kItems; ++i) c.items.Add(Item(i, "i", 1));
    c.Trace();
    EXPECT_EQ(c.nbLignesGroupes, kGroupes);
    EXPECT_EQ(c.nbLignesItems, INT_MAX);
    EXPECT_EQ(c.groupes[0].Ligne, 1);
    // The first group's items fill rows 2 to 60001, so the second band is on 60002. The last band
    // would be on 39999 * 60001 + 1 = 2 399 980 000, above INT_MAX, and must stop there: a
    // wrapped, negative row would put it above the column.
    EXPECT_EQ(c.groupes[1].Ligne, kItems + 2);
    EXPECT_EQ(c.groupes[kGroupes - 1].Ligne, INT_MAX);
    EXPECT_EQ(c.items[0].Ligne, INT_MAX) << "numbered under the last group";
    EXPECT_EQ(c.Cells().size(), 8u);
}

// On a printing surface nothing clips the column to its band: rows below the
// bounds still land on the page, and only those.
TEST(ItemColumn, OnAPrintingSurfaceRowsBelowTheBandReachThePage) {
    auto page = std::make_shared<Surface>(120, 400, kHors);
    // No clip is set after this, unlike in Trace, so the page's own bounds are what stops the
    // drawing.
    auto dc = CDC::ForPrinter(page, 96);
    auto recorder = std::make_shared<Recorder>();
    dc->SetRecorder(recorder);
    ItemColumnLayout layout{100, 50, 20, 200, 0, kFond, false};
    CArray<CItem> items;
    for (int i = 0; i < 30; ++i) items.Add(Item(i, "i"));
    CArray<CGroupe> groupes;
    int nbI = 0, nbG = 0;
    CItem itemCourant;
    CGroupe groupeCourant;
    TraceItemColumn(*dc, layout, {items, groupes, nbI, nbG, itemCourant, groupeCourant});
    int cells = 0;
    for (const std::string& line : recorder->lines()) cells += line.rfind("Rectangle ", 0) == 0;
    // Row 18 starts at 50 + 17 * 20 = 390, inside the page of 400, and row 19 would start at 410.
    // Row 13 covers y 290 to 309, which is why the next check reads y 305; x 50 is clear of the
    // short label at the left.
    EXPECT_EQ(cells, 18) << "rows 1 .. 18 start above the page's bottom edge (y 400)";
    EXPECT_EQ(page->GetColor(50, 305), kF) << "row 13, below the band's bottom edge (200)";
    EXPECT_EQ(page->GetColor(50, 50), kT) << "the top frame row of row 1, unclipped";
    EXPECT_EQ(items[29].Ligne, 30);
}

// ---- a picture to look at

TEST(ItemColumn, GroupedColumnRendersToPng) {
    auto surface = std::make_shared<Surface>(160, 300, RGB(255, 255, 255));
    auto dc = CDC::FromSurface(surface);
    ItemColumnLayout layout{160, 50, 20, 300, 0, RGB(255, 255, 255), true};
    const CRect area = ItemColumnArea(layout);
    dc->IntersectClipRect(&area);
    CArray<CGroupe> groupes;
    CArray<CItem> items;
    const struct {
        int id;
        const char* lib;
        bool ouvert;
        COLORREF fond;
    } kGroupes[] = {
        {1, "Atelier", true, RGB(0xC0, 0xD8, 0xF0)},
        {2, "Bureau d'\xE9tudes", false, RGB(0xF0, 0xE0, 0xB0)},
        {3, "Maintenance", true, RGB(0xD0, 0xF0, 0xC8)},
    };
    for (const auto& g : kGroupes) {
        CGroupe groupe = Groupe(g.id, g.lib, g.ouvert);
        groupe.Couleur = g.fond;
        groupe.CouleurBordure = RGB(255, 255, 255);
        groupe.CouleurBordure2 = RGB(128, 128, 128);
        groupes.Add(groupe);
    }
    const struct {
        const char* lib;
        int groupe;
    } kItems[] = {{"Fraiseuse", 1}, {"Tour", 1},        {"Presse", 1},      {"H\xE9l\xE8ne", 2},
                  {"Andr\xE9", 2},  {"Compresseur", 3}, {"Pont roulant", 3}};
    for (const auto& i : kItems) {
        CItem item = Item(0, i.lib, i.groupe);
        item.Couleur = RGB(0xF4, 0xF4, 0xF4);
        item.CouleurBordure = RGB(255, 255, 255);
        item.CouleurBordure2 = RGB(160, 160, 160);
        items.Add(item);
    }
    int nbI = 0, nbG = 0;
    CItem itemCourant;
    CGroupe groupeCourant;
    TraceItemColumn(*dc, layout, {items, groupes, nbI, nbG, itemCourant, groupeCourant});
    EXPECT_EQ(nbG, 3);
    // Seven items less the two of the collapsed second group. The counters are the only part of
    // the drawing checked here; the picture itself is meant for the eye.
    EXPECT_EQ(nbI, 5);
    // The name is appended directly, so OutputDir must end with a separator for the picture to
    // land inside that directory.
    const std::string path = duvo::test::OutputDir() + "item_column.png";
    std::string error;
    EXPECT_TRUE(duvo::gdi::WritePng(*surface, path, &error)) << error;
}
