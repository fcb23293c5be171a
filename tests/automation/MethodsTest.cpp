// The methods of _DDUVO called late-bound: arguments in call order, coerced to
// the parameter types, reaching the control's members.
#include <gtest/gtest.h>

#include "CreatedControl.h"
#include "support/VariantText.h"

using duvo::test::VariantText;

using namespace automation_test;

namespace {

// A control with one group, two items and two bars, filled through Invoke.
struct Filled : CreatedControl {
    // Goes from group to items to bars, so that each call refers to ids already there: the items'
    // seventh argument names group 1, and the bars name items 10 and 20.
    Filled() {
        Call(28, {L(1), S("Atelier"), S(""), L(0xC0C0C0), L(0), L(0)});
        Call(15, {L(10), S("Dupont"), S(""), L(0xFFFFFF), L(0), L(0), L(1)});
        Call(15, {L(20), S("Martin"), S(""), L(0xFFFFFF), L(0), L(0), L(1)});
        Call(20, {L(1), L(501), S("Pose"), S("Pose des portes"), L(0xFF8000), L(0), L(10), S("20050222"),
                  S("20050224")});
        Call(20, {L(2), L(502), S("Visite"), S(""), L(0x00FF00), L(0), L(20), S("20050301"), S("")});
        // Clears what filling the control may have marked, so that a test finding the flag set
        // knows its own call did it.
        ctrl->SetModifiedFlag(FALSE);
    }
};

}  // namespace

TEST(DDUVOMethods, AddItemTakesSevenArgumentsOrTheFourItDeclares) {
    struct Row {
        const char* note;
        std::vector<ComVariant> args;
        LONG couleurBordure, couleurBordure2, idGroupe;
    };
    // Arguments left off the end arrive as 0: with five given, the first border is 0x111111 while
    // the second border and the group are 0.
    const Row rows[] = {
        {"seven",
         {L(7), S("Four"), S("Four 2"), L(0x0000FF), L(0x111111), L(0x222222), L(3)},
         0x111111,
         0x222222,
         3},
        {"four: the two borders and the group are 0", {L(7), S("Four"), S("Four 2"), L(0x0000FF)}, 0, 0, 0},
        {"five", {L(7), S("Four"), S("Four 2"), L(0x0000FF), L(0x111111)}, 0x111111, 0, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.note);
        CreatedControl c;
        ASSERT_EQ(c.Call(15, row.args).hr, S_OK);
        ASSERT_EQ(c.ctrl->m_tabItems.GetSize(), 1);
        const CItem& item = c.ctrl->m_tabItems[0];
        // The number is not among the arguments: the control gives it, starting from 1.
        EXPECT_EQ(item.NumItem, 1);
        EXPECT_EQ(item.IdItem, 7);
        EXPECT_EQ(item.LibItem, "Four");
        EXPECT_EQ(item.LibInfoBulle, "Four 2");
        EXPECT_EQ(item.Couleur, 0x0000FFu);
        EXPECT_EQ(item.CouleurBordure, static_cast<COLORREF>(row.couleurBordure));
        EXPECT_EQ(item.CouleurBordure2, static_cast<COLORREF>(row.couleurBordure2));
        EXPECT_EQ(item.IdGroupe, row.idGroupe);
    }
}

TEST(DDUVOMethods, ReachTheControlsMembers) {
    Filled c;
    ASSERT_EQ(c.ctrl->m_tabGroupes.GetSize(), 1);
    EXPECT_EQ(c.ctrl->m_tabGroupes[0].LibGroupe, "Atelier");
    EXPECT_EQ(c.ctrl->m_tabGroupes[0].Couleur, 0xC0C0C0u);
    ASSERT_EQ(c.ctrl->m_tabItems.GetSize(), 2);
    EXPECT_EQ(c.ctrl->m_tabItems[1].IdGroupe, 1);
    ASSERT_EQ(c.ctrl->m_tabPlages.GetSize(), 2);
    const CPlage& pose = c.ctrl->m_tabPlages[0];
    EXPECT_EQ(pose.NumPlage, 1);
    EXPECT_EQ(pose.LibInfoBulle, "Pose des portes");
    // AddPlage was given the item's id, 10; the bar also holds that item's position, 0.
    EXPECT_EQ(pose.IndexItem, 0);
    EXPECT_EQ(pose.DateFin, "20050224");

    EXPECT_EQ(c.Call(23, {L(502), S("20050301"), S("08:30"), S("12:00")}).hr, S_OK);
    ASSERT_EQ(c.ctrl->m_tabPlages[1].pJours->GetSize(), 1);
    // The time text is kept as minutes from midnight: "08:30" is 8 x 60 + 30 = 510.
    EXPECT_EQ((*c.ctrl->m_tabPlages[1].pJours)[0].MinutesDebut, 510);

    // "-1" keeps a text, so the label stays "Pose" while the tip and the end date are replaced.
    EXPECT_EQ(c.Call(30, {L(501), S("-1"), S("Nouveau"), L(1), L(2), S("-1"), S("20050225")}).hr, S_OK);
    EXPECT_EQ(c.ctrl->m_tabPlages[0].LibPlage, "Pose");
    EXPECT_EQ(c.ctrl->m_tabPlages[0].LibInfoBulle, "Nouveau");
    EXPECT_EQ(c.ctrl->m_tabPlages[0].DateFin, "20050225");

    // The values for a bar to be created are held in the control's creation members, with item 20
    // as its target.
    EXPECT_EQ(c.Call(27, {L(9), S("Neuf"), S("tip"), L(3), L(4), L(20)}).hr, S_OK);
    EXPECT_TRUE(c.ctrl->m_bCreationPlage);
    EXPECT_EQ(c.ctrl->m_nIdItemCreation, 20);
    EXPECT_EQ(c.ctrl->m_strLibPlageCreation, "Neuf");

    // Read after CreatePlage, whose creation values are part of this text.
    const std::string before = StateOf(*c.ctrl);
    EXPECT_EQ(c.Call(25).hr, S_OK);
    EXPECT_EQ(StateOf(*c.ctrl), before) << "ImgAddPlage does nothing";

    // The drawing methods draw nothing without a window and report nothing.
    for (DISPID id : {17, 18, 19, 21}) EXPECT_EQ(c.Call(id).hr, S_OK) << id;

    const fake::Outcome save = c.Call(31);
    EXPECT_EQ(save.hr, S_OK);
    EXPECT_EQ(VariantText(save.result.get()), "BOOL -1");

    // The calls above may have set the flag; clearing it shows that Refresh sets it by itself.
    c.ctrl->SetModifiedFlag(FALSE);
    EXPECT_EQ(c.Call(-550).hr, S_OK);
    EXPECT_TRUE(c.ctrl->IsModified()) << "Refresh marks the control modified";

    // Bars, items and groups are emptied by separate methods, and each collection is checked after
    // its own call.
    EXPECT_EQ(c.Call(22).hr, S_OK);
    EXPECT_EQ(c.ctrl->m_tabPlages.GetSize(), 0);
    EXPECT_EQ(c.ctrl->m_nNbPlages, 2) << "VidePlage keeps the count";
    EXPECT_EQ(c.Call(16).hr, S_OK);
    EXPECT_EQ(c.ctrl->m_tabItems.GetSize(), 0);
    EXPECT_EQ(c.Call(29).hr, S_OK);
    EXPECT_EQ(c.ctrl->m_tabGroupes.GetSize(), 0);
}

TEST(DDUVOMethods, DeletePlageRemovesTheFirstDrawnBarOfThatId) {
    Filled c;
    // What the last bar pass listed: both bars.
    c.ctrl->m_tabPlagesTracees.Add(0);
    c.ctrl->m_tabPlagesTracees.Add(1);
    // The list of drawn bars holds indexes, so id 501 is found through entry 0, which refers to
    // the first bar.
    EXPECT_EQ(c.Call(26, {L(501)}).hr, S_OK);
    ASSERT_EQ(c.ctrl->m_tabPlages.GetSize(), 1);
    EXPECT_EQ(c.ctrl->m_tabPlages[0].IdPlage, 502);
    EXPECT_TRUE(c.ctrl->IsModified());
    // An unknown id is not an error for the host: the call succeeds and the remaining bar stays.
    EXPECT_EQ(c.Call(26, {L(777)}).hr, S_OK) << "an id no bar carries";
    EXPECT_EQ(c.ctrl->m_tabPlages.GetSize(), 1);
}

TEST(DDUVOMethods, GetPlageFillsTheCallersByteArray) {
    // Sizes are in bytes. The rows cover arrays that are long enough, too short or missing, each
    // with an id that exists and, for most, with one that does not.
    struct Row {
        const char* note;
        LONG id;
        int size;                // bytes of the caller's array; -1 for none (a null array)
        int expectedSize;        // after the call; -1 for none
        bool sameArray;          // the caller's array itself was written or kept
        std::vector<BYTE> head;  // expected first bytes
    };
    // Four little-endian 32-bit values: 501 is 0x01F5, so F5 01 00 00; then item 10, the colour
    // 0xFF8000 as 00 80 FF 00, and a border of 0.
    const std::vector<BYTE> pose = {0xF5, 0x01, 0, 0, 10, 0, 0, 0, 0x00, 0x80, 0xFF, 0, 0, 0, 0, 0};
    const std::vector<BYTE> untouched(4, 0xAA);
    const Row rows[] = {
        {"sixteen bytes", 501, 16, 16, true, pose},
        {"a longer array keeps its tail", 501, 20, 20, true, pose},
        {"no array: a new one of sixteen bytes", 501, -1, 16, false, pose},
        {"a shorter array is replaced", 501, 4, 16, false, pose},
        {"an id no bar carries leaves no array", 999, -1, -1, true, {}},
        {"an id no bar carries leaves a short array as it was", 999, 4, 4, true, untouched},
        {"an id no bar carries leaves a long array as it was", 999, 16, 16, true,
         std::vector<BYTE>(16, 0xAA)},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.note);
        Filled c;
        SAFEARRAY* block = nullptr;
        if (row.size >= 0) {
            block = SafeArrayCreateVector(VT_UI1, 0, static_cast<ULONG>(row.size));
            // The filler 0xAA occurs nowhere in the expected block, so any byte left unwritten can
            // be told apart.
            std::fill_n(static_cast<BYTE*>(block->pvData), row.size, BYTE{0xAA});
        }
        // Kept only to compare addresses. Once the call has replaced the array, this pointer may
        // no longer refer to a live one, so it is not read through.
        SAFEARRAY* const given = block;
        VARIANT ref;
        VariantInit(&ref);
        ref.vt = VT_BYREF | VT_ARRAY | VT_UI1;
        // Passes the address of block itself, which lets the call change which array the test
        // holds.
        ref.pparray = &block;
        const std::string before = StateOf(*c.ctrl);
        EXPECT_EQ(c.Call(32, {L(row.id), ComVariant::Attach(ref)}).hr, S_OK);
        EXPECT_EQ(StateOf(*c.ctrl), before) << "GetPlage changes no bar";
        // With no array given and no bar found, both pointers are null, which counts as the same.
        EXPECT_EQ(block == given, row.sameArray);
        if (row.expectedSize < 0) {
            EXPECT_EQ(block, nullptr);
            continue;
        }
        ASSERT_NE(block, nullptr);
        // Has to hold before the bytes are read, since the comparison below goes by the expected
        // length and not by the array's.
        ASSERT_EQ(block->rgsabound[0].cElements, static_cast<ULONG>(row.expectedSize));
        const BYTE* bytes = static_cast<const BYTE*>(block->pvData);
        EXPECT_EQ(std::vector<BYTE>(bytes, bytes + row.head.size()), row.head);
        // The block ends at byte 16. In the array of twenty, bytes 16 to 19 must still be filler;
        // for the other sizes the loop does not run.
        for (int k = 16; k < row.expectedSize; ++k) EXPECT_EQ(bytes[k], 0xAA) << k;
        SafeArrayDestroy(block);
    }
}

TEST(DDUVOMethods, GetPlageAlsoTakesAVariantHoldingTheArray) {
    Filled c;
    VARIANT held;
    VariantInit(&held);
    held.vt = VT_ARRAY | VT_UI1;
    held.parray = SafeArrayCreateVector(VT_UI1, 0, 16);
    VARIANT ref;
    VariantInit(&ref);
    // Here the reference is to a whole variant that holds the array, so the array is one step
    // further away than in the test above.
    ref.vt = VT_BYREF | VT_VARIANT;
    ref.pvarVal = &held;
    EXPECT_EQ(c.Call(32, {L(502), ComVariant::Attach(ref)}).hr, S_OK);
    ASSERT_EQ(held.vt, VT_ARRAY | VT_UI1);
    // Byte 4 is the low byte of the second 32-bit value, and bar 502 was added to item 20.
    EXPECT_EQ(static_cast<const BYTE*>(held.parray->pvData)[4], 20) << "IdItem of bar 502";
    // held owns the array; clearing a variant that only refers to it does not free it.
    VariantClear(&held);
}
