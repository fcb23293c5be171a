// The examples, run as a user runs them: they end normally, and the chart
// they leave is drawn where the planning puts it.
#include <gtest/gtest.h>

#include <algorithm>

#include "DuvoRun.h"
#include "platform/gdi/Png.h"

using namespace run_test;

namespace {

// Runs four example scripts through duvo-run as separate programs and compares what comes back:
// exit status, printed lines, and for some of them the PNG or the trace of drawing calls. Two
// tests also sample single pixels at points worked out from the column and row sizes, so a change
// of layout moves the points they must read. Status is asserted first, with the error text as
// message, because the later checks mean nothing after a failed run.
constexpr COLORREF kFerie = 0x67C1FA;  // the shading of weekends and public holidays
constexpr COLORREF kBlanc = RGB(255, 255, 255);

// Both parts must be on the same trace line: rfind with position 0 can match only at the line's
// beginning, and the text is then looked for anywhere in that line.
bool HasLine(const std::string& trace, const std::string& start, const std::string& part) {
    for (const std::string& line : Lines(trace)) {
        if (line.rfind(start, 0) == 0 && line.find(part) != std::string::npos) return true;
    }
    return false;
}

// The remaining lines keep their order, so the caller can still compare the whole sequence of
// events and host messages.
std::vector<std::string> WithoutMouseDown(const std::string& out) {
    std::vector<std::string> lines = Lines(out);
    lines.erase(std::remove_if(lines.begin(), lines.end(),
                               [](const std::string& l) { return l.rfind("MouseDown(", 0) == 0; }),
                lines.end());
    return lines;
}

}  // namespace

// The workshop's three weeks from Monday 25 April 2005: item column 150
// pixels, header 54, rows 22, 21 day columns of 31 pixels.
TEST(Examples, AtelierDrawsTheWorkshopsPlanning) {
    const std::string png = OutputPath("atelier.png");
    const std::string trace = OutputPath("atelier.trace");
    const Result r = RunDuvo({"--png", png, "--trace", trace, Example("atelier.lua")});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err, "");

    std::string error;
    const auto image = duvo::gdi::ReadPng(png, &error);
    ASSERT_TRUE(image) << error;
    EXPECT_EQ(image->width(), 800);
    EXPECT_EQ(image->height(), 500);
    struct Pixel {
        const char* note;
        int x, y;
        COLORREF expected;
    };
    // A day's column begins at 150 + 31 * days since 25 April: 1 May is day 6, so 336 to 366,
    // which holds 341 and 351. Rows begin at 54 + 22 * row: y 88 is in row 1, y 200 in row 6.
    const Pixel pixels[] = {
        {"1 May, below the rows", 341, 470, kFerie},
        {"Sunday 15 May, the last column", 790, 480, kFerie},
        {"Tuesday 26 April, below the rows", 186, 470, kBlanc},
        {"the band of the group Menuiserie", 60, 62, RGB(222, 184, 135)},
        {"the cell of the item Jean Dupont", 30, 88, kBlanc},
        {"the order Cuisine Roux of Jean Dupont, 28 April", 290, 88, RGB(196, 98, 16)},
        {"the milling of Moules over 1 May", 351, 200, RGB(110, 60, 150)},
    };
    for (const Pixel& p : pixels) {
        SCOPED_TRACE(p.note);
        // A COLORREF has red in its low byte, so kFerie is red 0xFA, green 0xC1, blue 0x67.
        EXPECT_EQ(image->GetColor(p.x, p.y), p.expected);
    }

    const std::string text = ReadFile(trace);
    EXPECT_TRUE(HasLine(text, "TextOut", "\"1er Mai - F\xC3\xAAte du Travail\""));
    EXPECT_TRUE(HasLine(text, "TextOut", "\"Ascension\""));
    EXPECT_TRUE(HasLine(text, "TextOut", "\"8 Mai - Victoire 1945\""));
    EXPECT_TRUE(HasLine(text, "DrawText",
                        "\"Semaine n\xC2\xB0"
                        "19\""));
    EXPECT_TRUE(HasLine(text, "DrawText", "\"\xC3\x89quipe Lef\xC3\xA8vre\""));
    EXPECT_TRUE(HasLine(text, "DrawText", "\"Cuisine Roux\""));
}

TEST(Examples, EvenementsShowsTheEventsOfTheUsersWork) {
    const Result r = RunDuvo({"--events", Example("evenements.lua")});
    ASSERT_EQ(r.status, 0) << r.err;
    const std::vector<std::string> expected = {
        "PlageSelec(501)",
        "host: open the order of bar 501",
        "MovePlage(501, 10, \"20050505000000\", \"20050507000000\")",
        "host: bar 501 now on item 10 from 20050505 to 20050507",
        "DeletePlage(502)",
        "host: delete bar 502",
        "bar 501 is still there, on item 10",
    };
    EXPECT_EQ(WithoutMouseDown(r.out), expected);
    // The presses were filtered out of the list above, so one of them is looked for here in the
    // raw output: button 1, no shift state, x 267, y 61.
    EXPECT_NE(r.out.find("MouseDown(1, 0, 267, 61)\n"), std::string::npos) << "every press";
}

TEST(Examples, EnregistrementDeletesTheRefusedBarInsideTheSaveHandler) {
    const std::string png = OutputPath("enregistrement.png");
    const Result r = RunDuvo({"--png", png, Example("enregistrement.lua")});
    ASSERT_EQ(r.status, 0) << r.err;
    const std::vector<std::string> expected = {
        "stored: 501;10;Escalier;20050504;20050505",
        "refused: Portail (bar 503) cannot start on 20050507",
    };
    EXPECT_EQ(Lines(r.out), expected);

    const auto image = duvo::gdi::ReadPng(png);
    ASSERT_TRUE(image);
    // Rows of 20 from y = 51, columns of 47 from x = 150, from Monday 2 May.
    EXPECT_EQ(image->GetColor(150 + 3 * 47 + 30, 61), RGB(196, 98, 16)) << "Escalier moved to 4 May";
    EXPECT_EQ(image->GetColor(150 + 1 * 47 + 30, 61), kBlanc) << "and gone from 3 May";
    EXPECT_EQ(image->GetColor(150 + 8 * 47 + 30, 81), RGB(31, 97, 160)) << "Fen\xC3\xAAtres untouched";
    // The refused bar must be nowhere in its row, so all 14 day columns are sampled, from x 180 to
    // 791.
    for (int k = 0; k < 14; ++k) {
        EXPECT_NE(image->GetColor(150 + k * 47 + 30, 101), RGB(34, 120, 60)) << "no Portail on day " << k;
    }
}

TEST(Examples, GesturesPlaysASessionAndTheHostHearsEachEvent) {
    const Result r = RunDuvo({Example("gestures.lua")});
    ASSERT_EQ(r.status, 0) << r.err;
    // DeletePlage carries a short where PlageSelec shows the full number: 70000 - 65536 gives
    // 4464, and an id such as 40000 would give -25536. Colours are printed as decimal COLORREFs:
    // 196 + 98 * 256 + 16 * 65536 = 1073860. The literal is cut before "e" because a hex escape
    // would take that letter as another digit.
    const std::vector<std::string> expected = {
        "-- stretch",
        "MovePlage(501, 10, 20050503000000, 20050507000000)",
        "-- Escape",
        "MovePlage(501, 10, 20050503000000, 20050507000000)",
        "-- to another row",
        "MovePlage(501, 20, 20050503000000, 20050507000000)",
        "-- creation",
        "MovePlage(900, 20, 20050506000000, 20050508000000)",
        "Save(501, 20, Escalier, Commande 1047, 20050503000000, 20050507000000, 1073860, 0)",
        "Save(900, 20, Nouvelle, Ajout\xC3\xA9"
        "e \xC3\xA0 la souris, 20050506000000, 20050508000000, 9845910, 0)",
        "-- creation given up",
        "-- groups",
        "item 30 shown: false",
        "item 30 shown: true",
        "-- double click",
        "PlageSelec(70000)",
        "-- Delete",
        "DeletePlage(4464)",
        "DeletePlage(-25536)",
    };
    EXPECT_EQ(Lines(r.out), expected);
}
