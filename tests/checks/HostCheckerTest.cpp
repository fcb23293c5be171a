/*
 * Feeds HostChecker the calls, paints, inputs and events of small planning scripts and compares
 * the exact warning texts it returns. The fixture numbers the calls as the lines of one script, so
 * a message can name both the faulty call's line and the line where an id was first passed. Calls
 * fill the checker's record, and paints, inputs and events change what later calls may do, so the
 * order of steps decides which warnings are due. Items that no group shows are reported at a paint
 * or at the end of the run; the other warnings come back from the call or input itself.
 */
#include "checks/HostChecker.h"

#include <gtest/gtest.h>

#include "Arguments.h"

namespace duvo::checks {
namespace {

using Warnings = HostChecker::Warnings;

// A checker that has seen a small correct planning painted: group 1 with
// items 10 and 20, bar 501 on item 10 from 3 to 5 May 2005 (line 4), bar
// 70000 on item 20 (line 5), each call on the next line of "plan.lua".
class HostCheckerTest : public ::testing::Test {
protected:
    // The line goes up before the call, so afterwards it still holds the last call's line, which
    // At() relies on. Paints, inputs and events take no line of their own.
    Warnings Call(std::string_view member, const Arguments& args) {
        return checker.Call({"plan.lua", ++line}, member, args.span());
    }
    void Planning() {
        EXPECT_EQ(Said("AddGroupe", {1, "Menuiserie", "", 0, 0, 0}), Warnings{});
        EXPECT_EQ(Said("AddItem", {10, "Jean Dupont", "", 0, 0, 0, 1}), Warnings{});
        EXPECT_EQ(Said("AddItem", {20, "Sophie Martin", "", 0, 0, 0, 1}), Warnings{});
        EXPECT_EQ(Said("AddPlage", {1, 501, "Escalier", "", 0, 0, 10, "20050503", "20050505"}), Warnings{});
        EXPECT_EQ(Said("AddPlage", {2, 70000, "Toiture", "", 0, 0, 20, "20050509", "20050511"}), Warnings{});
        EXPECT_EQ(checker.Painted(), Warnings{});
    }
    // The warning of the last call.
    std::string At(std::string_view member, const std::string& message) const {
        // Uses the current line, so it has to be read after the call it describes and before the
        // next one.
        return "plan.lua:" + std::to_string(line) + ": " + std::string(member) + ": " + message;
    }
    // The messages of the call's warnings, each checked to name the call's
    // line and member.
    Warnings Said(std::string_view member, const Arguments& args) {
        // The call comes first because it moves the line on; At() below then gives this call's
        // prefix and not the one before.
        Warnings messages = Call(member, args);
        for (std::string& message : messages) {
            // An empty message leaves just the prefix, for example "plan.lua:6: AddJour: ", which
            // is checked and then cut off so that the tests compare the message alone.
            const std::string prefix = At(member, "");
            EXPECT_EQ(message.substr(0, prefix.size()), prefix);
            message.erase(0, prefix.size());
        }
        return messages;
    }

    HostChecker checker;
    int line = 0;
};

// One call made after Planning(), with the messages it should bring; an empty list means that the
// call is correct or that the checker leaves it alone.
struct CallRow {
    const char* note;
    const char* member;
    Arguments args;
    std::vector<std::string> messages;  // of the call's line, in order
};

// Dates are read by position, four characters for the year and two each for month and day.
// "2026-04-21" gives month "-0" and day "4-", so day 4 of month 0 of 2026, which is 4 December
// 2025. Days past the month's end run on: 31 February 2005 is 3 March, as that February has 28
// days.
TEST_F(HostCheckerTest, WarnsOnEachCallWithItsLine) {
    // In ModifPlage "-1" keeps what the bar has, so a new start is compared with the kept end. Bar
    // 70000 is there for the row with id 4464: 70000 - 65536 = 4464, the low 16 bits. The "x" row
    // lacks its last date and expects silence, as the control itself refuses such a call.
    const CallRow rows[] = {
        {"a correct bar", "AddPlage", {2, 502, "Fen", "", 0, 0, 20, "20050509", "20050511"}, {}},
        {"a bar of single days", "AddPlage", {3, 503, "", "", 0, 0, 20, "20050509", ""}, {}},
        {"the events' dates", "AddPlage", {4, 504, "", "", 0, 0, 20, "20050509000000", "20050510000000"}, {}},
        {"a date given as a number", "AddPlage", {5, 505, "", "", 0, 0, 20, 20050509, 20050510}, {}},
        {"a date with dashes",
         "AddPlage",
         {6, 506, "", "", 0, 0, 20, "2026-04-21", "20260425"},
         {"DateDebut \"2026-04-21\" is not a date YYYYMMDD: the control reads 20251204 (4 December 2025)"}},
        {"no real day",
         "AddPlage",
         {7, 507, "", "", 0, 0, 20, "20050225", "20050231"},
         {"DateFin \"20050231\" is not a date YYYYMMDD: the control reads 20050303 (3 March 2005)"}},
        {"an end before the start",
         "AddPlage",
         {8, 508, "", "", 0, 0, 20, "20050511", "20050509"},
         {"DateFin \"20050509\" is before DateDebut \"20050511\""}},
        {"an item that is not there",
         "AddPlage",
         {9, 509, "", "", 0, 0, 99, "20050509", "20050511"},
         {"no item 99 is there: the bar is on no item's row, and an item added later does not take it"}},
        {"a bar id passed twice",
         "AddPlage",
         {10, 501, "", "", 0, 0, 20, "20050509", "20050511"},
         {"bar 501 is already there (added at plan.lua:4): AddJour, ModifPlage and DeletePlage reach only "
          "the first"}},
        {"names ignore case",
         "addplage",
         {11, 511, "", "", 0, 0, 20, "2005-05-09", ""},
         {"DateDebut \"2005-05-09\" is not a date YYYYMMDD: the control reads 20041205 (5 December 2004)"}},
        {"a call the control refuses", "AddPlage", {12, 512, "", "", 0, 0, 20, "x"}, {}},

        {"a correct day entry", "AddJour", {501, "20050504", "08:00", "12:00"}, {}},
        {"a whole day", "AddJour", {501, "20050504", "", ""}, {}},
        {"to the end of the day", "AddJour", {501, "20050504", "13:00", "24:00"}, {}},
        {"a bar that is not there",
         "AddJour",
         {777, "20050504", "", ""},
         {"no bar 777 is there: the day entry is stored nowhere"}},
        {"no date",
         "AddJour",
         {501, "", "", ""},
         {"DatePlage \"\" is not a date YYYYMMDD: the control reads no day from it"}},
        {"an hour of one digit",
         "AddJour",
         {501, "20050504", "8:30", "12:00"},
         {"HeureDebut \"8:30\" is not HH:MM within the day: the control reads 08:00"}},
        {"a start at 24:00",
         "AddJour",
         {501, "20050504", "24:00", "24:00"},
         {"HeureDebut \"24:00\" is not HH:MM within the day: the control reads 24:00"}},
        {"past the day",
         "AddJour",
         {501, "20050504", "20:00", "25:00"},
         {"HeureFin \"25:00\" is not HH:MM within the day: the control reads 1500 minutes from midnight, "
          "outside the day"}},
        {"an end before the start",
         "AddJour",
         {501, "20050504", "14:00", "08:00"},
         {"HeureFin \"08:00\" is before HeureDebut \"14:00\""}},
        {"one time only",
         "AddJour",
         {501, "20050504", "08:00", ""},
         {"HeureFin is empty and the other time is not: the control reads it as 00:00"}},

        {"a correct change", "ModifPlage", {501, "-1", "-1", 0, 0, "20050502", "-1"}, {}},
        {"kept texts", "ModifPlage", {501, "-1", "-1", 0, 0, "-1", "-1"}, {}},
        {"a start after the kept end",
         "ModifPlage",
         {501, "-1", "-1", 0, 0, "20050510", "-1"},
         {"DateFin \"20050505\" is before DateDebut \"20050510\""}},
        {"a bar that is not there",
         "ModifPlage",
         {777, "-1", "-1", 0, 0, "-1", "-1"},
         {"no bar 777 is there: nothing changes"}},
        {"a date that is no date",
         "ModifPlage",
         {501, "-1", "-1", 0, 0, "-1", "5 mai"},
         {"DateFin \"5 mai\" is not a date YYYYMMDD: the control reads 00041130 (30 November 4)"}},

        {"a bar that is not there", "DeletePlage", {777}, {"no bar 777 is there: nothing is deleted"}},
        {"an id cut by the event",
         "DeletePlage",
         {4464},
         {"no bar 4464 is there: nothing is deleted (the "
          "DeletePlage event gives the low 16 bits of a "
          "bar's id: bar 70000 gives 4464)"}},
        {"a group id passed twice",
         "AddGroupe",
         {1, "Autre", "", 0, 0, 0},
         {"group 1 is already there (added at plan.lua:1): its items show under each group of that id"}},
        {"an item id passed twice",
         "AddItem",
         {10, "Autre", "", 0, 0, 0, 1},
         {"item 10 is already there (added at plan.lua:2): the bars added from now on for item 10 go to "
          "this one"}},
        {"creation of an id there",
         "CreatePlage",
         {501, "Nouvelle", "", 0, 0, 10},
         {"bar 501 is already there (added at plan.lua:4): the bar the next press makes shares its id"}},
        {"a first day", "iniPremierJour", {"20050502"}, {}},
        {"a first day that is no date",
         "iniPremierJour",
         {"2005-05-02"},
         {"\"2005-05-02\" is not a date YYYYMMDD: the control reads 20041205 (5 December "
          "2004)"}},
        {"a property get", "iniPremierJour", {}, {}},
    };
    for (const CallRow& row : rows) {
        SCOPED_TRACE(std::string(row.member) + ": " + row.note);
        // Each row on a fresh planning: the rows do not see each other.
        checker = HostChecker();
        line = 0;
        Planning();
        // Call and not Said, so the whole text is compared, prefix included, with the member
        // spelled as the script wrote it ("addplage" stays in lower case).
        const Warnings got = Call(row.member, row.args);
        Warnings expected;
        for (const std::string& message : row.messages) expected.push_back(At(row.member, message));
        EXPECT_EQ(got, expected);
        // Also shows that Planning() left no warning behind, since the flag covers the whole life
        // of the checker and not just the last call.
        EXPECT_EQ(checker.WarningGiven(), !expected.empty());
    }
}

// An item may be added before its group, so the checker can't judge it at AddItem and waits for a
// paint. The warning still names the line of the AddItem call and not the paint.
TEST_F(HostCheckerTest, WarnsAtThePaintOnItemsOfNoGroup) {
    Call("AddGroupe", {1, "Menuiserie", "", 0, 0, 0});
    Call("AddItem", {10, "Jean Dupont", "", 0});  // four arguments: group 0
    Call("AddItem", {20, "Sophie Martin", "", 0, 0, 0, 2});
    Call("AddItem", {30, "Luc Moreau", "", 0, 0, 0, 3});
    Call("AddGroupe", {3, "Couverture", "", 0, 0, 0});  // in time for item 30
    EXPECT_EQ(
        checker.Painted(),
        (Warnings{"plan.lua:2: AddItem: item 10 has no group (group 0): it does not appear while groups "
                  "are shown (iniAfficheGroupe)",
                  "plan.lua:3: AddItem: item 20 is in group 2, which is not there: it does not appear "
                  "while groups are shown (iniAfficheGroupe)"}));
    EXPECT_EQ(checker.Painted(), Warnings{}) << "each item once";
    // Item 30 was fine at both paints; emptying the groups takes group 3 away, and the end of the
    // run finds it. Items 10 and 20 aren't repeated, having been reported at the first paint.
    Call("VideGroupe", {});
    EXPECT_EQ(checker.Finished(),
              Warnings{"plan.lua:4: AddItem: item 30 is in group 3, which is not there: it does not appear "
                       "while groups are shown (iniAfficheGroupe)"});
}

// The group check follows the setting at the time of the paint or of the end. With groups off,
// item 10 passes and isn't marked as reported, so turning them on brings its one warning.
TEST_F(HostCheckerTest, ItemsOfNoGroupShowWithoutGroups) {
    Call("iniAfficheGroupe", {false});
    Call("AddItem", {10, "Jean Dupont", "", 0});
    EXPECT_EQ(checker.Painted(), Warnings{});
    Call("iniAfficheGroupe", {true});
    EXPECT_EQ(checker.Finished().size(), 1u);
}

// The control finds bars through what its last paint drew, so before the first paint neither a
// press nor DeletePlage can reach one.
TEST_F(HostCheckerTest, WarnsOnInputAndDeletionBeforeTheFirstPaint) {
    Call("AddItem", {10, "Jean Dupont", "", 0});
    Call("iniAfficheGroupe", {false});
    Call("AddPlage", {1, 501, "Escalier", "", 0, 0, 10, "20050503", "20050505"});
    // The bar is in the record, so the message blames the missing paint and not an unknown id, and
    // the record must keep the bar.
    EXPECT_EQ(Said("DeletePlage", {501}),
              Warnings{"the control has not painted yet: DeletePlage deletes only bars the last paint drew, "
                       "so nothing is deleted"});
    const std::string early =
        "plan.lua:9: press: the control has not painted yet: input sent before its first paint hits nothing";
    EXPECT_EQ(checker.InputSent({"plan.lua", 9}, "press"), Warnings{early});
    EXPECT_EQ(checker.InputSent({"plan.lua", 9}, "press"), Warnings{}) << "once for a line";
    checker.Painted();
    EXPECT_EQ(checker.InputSent({"plan.lua", 12}, "click"), Warnings{});
    // The bar was not deleted: it is still there after the paint.
    EXPECT_EQ(Said("AddJour", {501, "20050504", "", ""}), Warnings{});
    EXPECT_EQ(Said("DeletePlage", {501}), Warnings{});
}

// Each Vide call forgets just its own kind of id: after VidePlage the items are still known, which
// is why bar 501 can go on item 10 without a warning.
TEST_F(HostCheckerTest, EmptyingForgetsTheIds) {
    Planning();
    Call("VidePlage", {});
    EXPECT_EQ(Said("AddJour", {501, "20050504", "", ""}),
              Warnings{"no bar 501 is there: the day entry is stored nowhere"});
    EXPECT_EQ(Said("AddPlage", {2, 501, "", "", 0, 0, 10, "20050503", ""}), Warnings{}) << "no longer twice";
    Call("VideItem", {});
    // A new bar id, 502, so that the missing item is the one thing to warn about.
    EXPECT_EQ(Said("AddPlage", {3, 502, "", "", 0, 0, 10, "20050503", ""}),
              Warnings{"no item 10 is there: the bar is on no item's row, and an item added later does not "
                       "take it"});
    EXPECT_EQ(Said("AddItem", {10, "Jean Dupont", "", 0, 0, 0, 1}), Warnings{});
    Call("VideGroupe", {});
    EXPECT_EQ(Said("AddGroupe", {1, "Menuiserie", "", 0, 0, 0}), Warnings{});
}

// With two bars of one id, a deletion takes the first and leaves the second to answer to the id.
// Two deletions therefore pass and the third finds nothing.
TEST_F(HostCheckerTest, DeletionTakesOneBarOfTheId) {
    Planning();
    // Made through Call, as this one does warn about the id passed twice, which isn't the matter
    // here.
    Call("AddPlage", {2, 501, "", "", 0, 0, 20, "20050509", "20050511"});
    EXPECT_EQ(Said("DeletePlage", {501}), Warnings{});
    EXPECT_EQ(Said("AddJour", {501, "20050504", "", ""}), Warnings{}) << "the second is left";
    EXPECT_EQ(Said("DeletePlage", {501}), Warnings{});
    EXPECT_EQ(Said("DeletePlage", {501}), Warnings{"no bar 501 is there: nothing is deleted"});
}

// A bar from CreatePlage goes through three states: awaited until a press, maybe made after it,
// and known with its dates once an event names it. What the checker says about id 900 changes with
// each.
TEST_F(HostCheckerTest, ABarMadeByAPressIsKnownFromItsEvent) {
    Planning();
    Call("CreatePlage", {900, "Nouvelle", "", 0, 0, 10});  // line 6
    EXPECT_EQ(Said("AddJour", {900, "20050504", "", ""}),
              Warnings{"bar 900 is not made yet: CreatePlage makes it at the next press in the grid, and the "
                       "day entry is stored nowhere"});
    // The press alone doesn't tell whether a bar was made, so the checker has to stay silent
    // rather than give a false warning.
    checker.InputSent({"plan.lua", 7}, "press");
    // The press may have made it, told or not.
    EXPECT_EQ(Said("AddJour", {900, "20050504", "", ""}), Warnings{});
    // The id, the item, then the new start and end as the event gives them, with a time of six
    // zeros after the day.
    const Arguments moved{900, 20, "20050504000000", "20050506000000"};
    checker.Event("MovePlage", moved.span());
    // The end of 6 May comes from the event, so the start of 7 May is after it. The message quotes
    // the end as the event wrote it, all fourteen digits.
    EXPECT_EQ(Said("ModifPlage", {900, "-1", "-1", 0, 0, "20050507", "-1"}),
              Warnings{"DateFin \"20050506000000\" is before DateDebut \"20050507\""});
    EXPECT_EQ(Said("AddPlage", {9, 900, "", "", 0, 0, 10, "20050503", ""}),
              Warnings{"bar 900 is already there (added at plan.lua:6): AddJour, ModifPlage and DeletePlage "
                       "reach only the first"});
}

// No event follows the click, so bar 900 stays maybe made. That is enough for a repeated id to
// warn and for one deletion to pass.
TEST_F(HostCheckerTest, ABarMadeWithoutAWordCanBeDeleted) {
    Planning();
    Call("CreatePlage", {900, "Nouvelle", "", 0, 0, 10});
    checker.InputSent({"plan.lua", 6}, "click");
    Call("CreatePlage", {901, "Autre", "", 0, 0, 10});  // the first may be made: still there
    EXPECT_EQ(Said("CreatePlage", {900, "Encore", "", 0, 0, 10}),
              Warnings{"bar 900 is already there (made by a press after CreatePlage at plan.lua:6): the bar "
                       "the next press makes shares its id"});
    // Takes the bar maybe made. The second creation of 900 is still waiting for a press and
    // doesn't count, so the next deletion finds nothing.
    EXPECT_EQ(Said("DeletePlage", {900}), Warnings{});
    EXPECT_EQ(Said("DeletePlage", {900}), Warnings{"no bar 900 is there: nothing is deleted"});
}

// The user can move a bar without any call of the script, so the dates the checker compares with
// must follow the events.
TEST_F(HostCheckerTest, EventsKeepTheDatesOfTheBars) {
    Planning();
    const Arguments saved{501, 10, "Escalier", "", "20050510000000", "20050512000000", 0, 0};
    checker.Event("Save", saved.span());
    // 11 May lies after the first end of 5 May and before the saved end of 12 May, so silence here
    // proves that the event was taken in.
    EXPECT_EQ(Said("ModifPlage", {501, "-1", "-1", 0, 0, "20050511", "-1"}), Warnings{});
    // The start quoted is the one set by the call just above, not the 10 May of the event:
    // ModifPlage updates the record as well.
    EXPECT_EQ(Said("ModifPlage", {501, "-1", "-1", 0, 0, "-1", "20050509"}),
              Warnings{"DateFin \"20050509\" is before DateDebut \"20050511\""});
}

// Both the ids and the fact of having painted belong to one control, and a new one starts without
// either.
TEST_F(HostCheckerTest, ANewControlStartsANewRecord) {
    Planning();
    checker.ControlReplaced();
    EXPECT_EQ(Said("AddGroupe", {1, "Menuiserie", "", 0, 0, 0}), Warnings{});
    EXPECT_EQ(checker.InputSent({"plan.lua", 20}, "click").size(), 1u) << "not painted yet";
}

// Only Strict turns a warning into a failure, and only where the run had status 0: 0 becomes 1,
// while 2 stays 2, so the script's own error isn't hidden.
TEST(HostChecker, StrictFailsARunThatWarned) {
    struct Row {
        Strictness strictness;
        bool warn;
        int status;
        int expected;
    };
    const Row rows[] = {
        {Strictness::Warn, false, 0, 0},  {Strictness::Warn, true, 0, 0},   {Strictness::Strict, false, 0, 0},
        {Strictness::Strict, true, 0, 1}, {Strictness::Strict, true, 2, 2}, {Strictness::Warn, true, 1, 1},
    };
    for (const Row& row : rows) {
        HostChecker checker(row.strictness);
        // Bar 5 was never added and nothing has painted, so this call is sure to warn.
        if (row.warn) checker.Call({"s.lua", 1}, "DeletePlage", Arguments{5}.span());
        EXPECT_EQ(checker.WarningGiven(), row.warn);
        EXPECT_EQ(checker.ExitStatus(row.status), row.expected);
    }
}

}  // namespace
}  // namespace duvo::checks
