/*
 * Checks how a Surface stores its pixels and who sees a change to them. Colours go in as COLORREF
 * and come out of the rows as pixels with red in the high byte. The larger tests are tables: each
 * row has a function that acts on a prepared surface, and the loop then compares one pixel with
 * the value expected. They cover fills of the whole surface, raw pointers got after ExposePixels,
 * and snapshots, which must not follow later changes to their source.
 */
#include "platform/gdi/Surface.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <utility>

#include "platform/gdi/GdiConstants.h"

using duvo::gdi::Pixel;
using duvo::gdi::Surface;

TEST(Surface, PixelsAreXrgbOfTheColorref) {
    Surface s(2, 1, RGB(0x12, 0x34, 0x56));
    // A COLORREF holds red in its lowest byte and a pixel holds blue there, so 0x00563412 is
    // stored as 0x00123456.
    EXPECT_EQ(s.row(0)[0], Pixel{0x00123456});
    EXPECT_EQ(s.GetColor(1, 0), RGB(0x12, 0x34, 0x56));
    // The surface is 2 pixels wide, so x = 2 is the first column outside; GetColor answers for it
    // instead of reading past the row.
    EXPECT_EQ(s.GetColor(2, 0), CLR_INVALID);
    EXPECT_EQ(s.GetColor(-1, 0), CLR_INVALID);
}

TEST(Surface, SizesOutsideTheLimitsGiveAnEmptySurface) {
    struct Row {
        int w, h;
        const char* note;
    };
    const Row rows[] = {
        {0, 5, "no width"},
        {5, -1, "negative height"},
        {Surface::kMaxSide + 1, 1, "too wide"},
        {Surface::kMaxSide, Surface::kMaxSide, "too many pixels"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.note);
        Surface s(row.w, row.h);
        EXPECT_TRUE(s.empty());
        // A bad size clears both sides, even the one that was valid: 5 by -1 becomes 0 by 0.
        EXPECT_EQ(s.width(), 0);
        EXPECT_EQ(s.height(), 0);
    }
}

TEST(Surface, AViewDrawsIntoItsMemoryAndACopyOwnsItsPixels) {
    // Two rows of three pixels, four apart: row 1 starts at index 4, index 6 is its last pixel,
    // and 3 and 7 are padding.
    Pixel memory[2 * 4] = {};
    Surface view(memory, 3, 2, 4);
    view.Fill(RGB(255, 0, 0));
    EXPECT_EQ(memory[0], Pixel{0xFF0000});
    EXPECT_EQ(memory[3], Pixel{0});  // padding of the stride is not drawn
    EXPECT_EQ(memory[6], Pixel{0xFF0000});
    Surface copy = view;
    copy.Fill(RGB(0, 0, 255));
    EXPECT_EQ(memory[0], Pixel{0xFF0000});
    // The copy packs its rows and drops the padding, so code must take the stride from the surface
    // at hand and not from the one it was copied from.
    EXPECT_EQ(copy.stride(), 3);
}

// A fill of the whole surface is written when the pixels are next reached:
// every way to them sees it, and what is drawn after it stays.
TEST(Surface, AWholeFillIsSeenByEveryReadAndWriteAfterIt) {
    const Pixel rouge = 0xFF0000, bleu = 0x0000FF;
    struct Row {
        const char* note;
        std::function<Pixel(Surface&)> look;  // the pixel at (1, 1) after the fill in red
        Pixel expected;
    };
    const Row rows[] = {
        {"read", [](Surface& s) { return std::as_const(s).row(1)[1]; }, rouge},
        {"GetColor", [](Surface& s) { return duvo::gdi::PixelFromColor(s.GetColor(1, 1)); }, rouge},
        {"written, then read",
         [&](Surface& s) {
             s.row(1)[1] = bleu;
             return s.row(1)[1];
         },
         bleu},
        {"a neighbour written",
         [&](Surface& s) {
             s.row(0)[0] = bleu;
             return s.row(1)[1];
         },
         rouge},
        {"filled again in blue",
         [&](Surface& s) {
             s.FillWhole(bleu);
             return s.row(1)[1];
         },
         bleu},
        {"copied", [](Surface& s) { return Surface(s).row(1)[1]; }, rouge},
        {"moved", [](Surface& s) { return Surface(std::move(s)).row(1)[1]; }, rouge},
        {"exposed, then filled in blue through its memory",
         [&](Surface& s) {
             // Once the pixels are exposed, a caller may read through a pointer it already holds,
             // without calling the surface again. The fill must then reach the memory at once, and
             // the case looks through the old pointer to prove it.
             s.ExposePixels();
             Pixel* memory = s.row(0);
             s.FillWhole(bleu);
             return memory[s.stride() + 1];
         },
         bleu},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.note);
        // Green is neither of the colours expected, so a fill that got lost shows up as a failure.
        Surface s(3, 2, RGB(0, 255, 0));
        s.FillWhole(rouge);
        EXPECT_EQ(row.look(s), row.expected);
    }
}

// A snapshot keeps the pixels its source had when it was taken, whatever
// becomes of the source after, and the source keeps its own.
TEST(Surface, ASnapshotKeepsThePixelsOfItsMoment) {
    const Pixel avant = 0x123456, apres = 0x654321;
    struct Row {
        const char* note;
        // The function gets the owning pointer by reference, so that a case can destroy the source
        // or put another in its place.
        std::function<void(std::unique_ptr<Surface>&)> then;  // done to the source after the snapshot
        Pixel source;                                         // (1, 1) of the source after, when it lives
    };
    const Row rows[] = {
        {"nothing", [](std::unique_ptr<Surface>&) {}, avant},
        {"a pixel written", [&](std::unique_ptr<Surface>& s) { s->row(1)[1] = apres; }, apres},
        {"filled whole", [&](std::unique_ptr<Surface>& s) { s->FillWhole(apres); }, apres},
        {"gone", [](std::unique_ptr<Surface>& s) { s.reset(); }, 0},
        {"assigned another surface",
         [&](std::unique_ptr<Surface>& s) { *s = Surface(3, 2, RGB(0x65, 0x43, 0x21)); }, apres},
        {"moved into another surface, which is written",
         [&](std::unique_ptr<Surface>& s) {
             // The pixels change owner before they are written, and the snapshot must be kept
             // apart from the new owner too.
             auto moved = std::make_unique<Surface>(std::move(*s));
             moved->row(1)[1] = apres;
             s = std::move(moved);
         },
         apres},
        {"exposed, then written through its memory",
         [&](std::unique_ptr<Surface>& s) {
             s->ExposePixels();
             // This is pixel (1, 1), reached from row 0 by the stride.
             s->row(0)[s->stride() + 1] = apres;
         },
         apres},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.note);
        auto source = std::make_unique<Surface>(3, 2);
        for (int y = 0; y < 2; ++y)
            for (int x = 0; x < 3; ++x) source->row(y)[x] = avant;
        const std::shared_ptr<const Surface> snapshot = Surface::SnapshotOf(*source);
        row.then(source);
        // These stop the test before the reads below could go outside a snapshot of the wrong
        // size.
        ASSERT_EQ(snapshot->width(), 3);
        ASSERT_EQ(snapshot->height(), 2);
        EXPECT_EQ(snapshot->row(1)[1], avant);
        EXPECT_EQ(snapshot->row(0)[2], avant);
        // The case that destroys its source has nothing left to compare, so its 0 is not used. The
        // const view reads the pixel without asking for a writable row.
        if (source) EXPECT_EQ(std::as_const(*source).row(1)[1], row.source);
    }
}

// Snapshots of a fill not written yet, of a view, and two of one source;
// a snapshot that goes first leaves its source as it was.
TEST(Surface, SnapshotsOfEveryKindOfSurface) {
    Surface rempli(2, 2, RGB(0x12, 0x34, 0x56));
    const auto deFill = Surface::SnapshotOf(rempli);
    rempli.row(0)[0] = 0;
    EXPECT_EQ(deFill->row(0)[0], Pixel{0x123456});

    Pixel memory[4] = {1, 2, 3, 4};
    Surface view(memory, 2, 2, 2);
    const auto deVue = Surface::SnapshotOf(view);
    // This write goes straight to the caller's array, where the surface cannot notice it, so a
    // snapshot of a view has to hold its own pixels from the start.
    memory[0] = 9;
    EXPECT_EQ(deVue->row(0)[0], Pixel{1});

    Surface source(2, 1, RGB(0, 0, 0x11));
    const auto premier = Surface::SnapshotOf(source);
    source.row(0)[0] = 0x22;
    const auto second = Surface::SnapshotOf(source);
    source.row(0)[0] = 0x33;
    EXPECT_EQ(premier->row(0)[0], Pixel{0x11});
    EXPECT_EQ(second->row(0)[0], Pixel{0x22});

    Surface seule(2, 1, RGB(0, 0, 0x44));
    seule.row(0)[1] = 0x55;
    // The snapshot is gone as soon as it is made. The write after it must change one pixel and
    // keep the 0x55 beside it.
    Surface::SnapshotOf(seule).reset();
    seule.row(0)[0] = 0x66;
    EXPECT_EQ(seule.row(0)[0], Pixel{0x66});
    EXPECT_EQ(seule.row(0)[1], Pixel{0x55});
}
