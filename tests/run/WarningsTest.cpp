// What duvo-run says of a script's mistakes the control would store in
// silence: one warning on standard error at the script's line, the call
// passed on all the same and the exit status unchanged, unless --strict;
// and the hint on script arguments spelled like duvo-run's options.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "DuvoRun.h"

using namespace run_test;

namespace {

// Four lines a mistake on line 5 builds on: a group with an item and a bar,
// and nothing painted yet.
constexpr char kPlanning[] =
    "ctl.iniPremierJour = \"20050502\"\n"
    "ctl:AddGroupe(1, \"Atelier\", \"\", 0, 0, 0)\n"
    "ctl:AddItem(10, \"Jean Dupont\", \"\", 0, 0, 0, 1)\n"
    "ctl:AddPlage(1, 501, \"Escalier\", \"\", 0, 0, 10, \"20050503\", \"20050505\")\n";

}  // namespace

// Every example is a host's script without a mistake (impression.lua's
// print dialog answered, so that nothing else is said).
TEST(DuvoRunWarnings, NoExampleDrawsAWarningEvenStrict) {
    std::vector<std::string> examples;
    for (const auto& entry : std::filesystem::directory_iterator(DUVO_EXAMPLES)) {
        if (entry.path().extension() == ".lua") examples.push_back(entry.path().string());
    }
    // directory_iterator gives entries in no set order; sorted, the examples run and fail in the
    // same order everywhere.
    std::sort(examples.begin(), examples.end());
    // Without this floor an empty directory would pass, as the loop below would have nothing to
    // check.
    ASSERT_GE(examples.size(), 5u);
    for (const std::string& example : examples) {
        SCOPED_TRACE(example);
        const Result r = RunDuvo({"--strict", "--print-to", "cancel", example});
        EXPECT_EQ(r.status, 0) << r.err;
        EXPECT_EQ(r.err, "");
    }
}

TEST(DuvoRunWarnings, EachMistakeIsToldAtItsLine) {
    struct Row {
        const char* mistake;
        const char* line5;
        const char* warning;  // after "<script>:<line>: "
    };
    // The expected dates fit a reading by position: four characters of year, two of month, two of
    // day. "2026-04-21" splits into 2026, -0 and 4-, and day 4 of month 0 of 2026 is 4 December
    // 2025. "20051302" asks for month 13 of 2005, which is January 2006. In the first row the day
    // read is also after DateFin 20050506, yet the one warning expected is about the format.
    const Row rows[] = {
        {"a date not YYYYMMDD",
         "ctl:AddPlage(2, 502, \"Portail\", \"\", 0, 0, 10, \"2026-04-21\", \"20050506\")",
         "AddPlage: DateDebut \"2026-04-21\" is not a date YYYYMMDD: the control reads 20251204 (4 December "
         "2025)"},
        {"a first day not YYYYMMDD", "ctl.iniPremierJour = \"20051302\"",
         "iniPremierJour: \"20051302\" is not a date YYYYMMDD: the control reads 20060102 (2 "
         "January 2006)"},
        {"an end before its start",
         "ctl:AddPlage(2, 502, \"Portail\", \"\", 0, 0, 10, \"20050511\", \"20050509\")",
         "AddPlage: DateFin \"20050509\" is before DateDebut \"20050511\""},
        {"a time not HH:MM", "ctl:AddJour(501, \"20050503\", \"8:30\", \"12:00\")",
         "AddJour: HeureDebut \"8:30\" is not HH:MM within the day: the control reads 08:00"},
        {"a bar of no item", "ctl:AddPlage(2, 502, \"Portail\", \"\", 0, 0, 99, \"20050503\", \"20050505\")",
         "AddPlage: no item 99 is there: the bar is on no item's row, and an item added later does not "
         "take it"},
        {"a day entry of no bar, the member as spelt", "ctl:addjour(777, \"20050503\", \"\", \"\")",
         "addjour: no bar 777 is there: the day entry is stored nowhere"},
        {"an id passed twice", "ctl:AddItem(10, \"Marc Petit\", \"\", 0, 0, 0, 1)",
         "AddItem: item 10 is already there (added at SCRIPT:3): the bars added from now on for item 10 go "
         "to this one"},
        {"an item of no group", "ctl:AddItem(20, \"Marc Petit\", \"\", 0, 0, 0, 5)",
         "AddItem: item 20 is in group 5, which is not there: it does not appear while groups are shown "
         "(iniAfficheGroupe)"},
        {"a bar for an item of the control form:load replaced",
         "form:load(form:save()) ctl:AddPlage(2, 502, \"Portail\", \"\", 0, 0, 10, \"20050503\", "
         "\"20050505\")",
         "AddPlage: no item 10 is there: the bar is on no item's row, and an item added later does not "
         "take it"},
        {"input before the first paint", "form:click(300, 60)",
         "click: the control has not painted yet: input sent before its first paint hits nothing"},
        {"DeletePlage before the first paint", "ctl:DeletePlage(501)",
         "DeletePlage: the control has not painted yet: DeletePlage deletes only bars the last paint drew, "
         "so nothing is deleted"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.mistake);
        const std::string script =
            WriteScript("mistake.lua", std::string(kPlanning) + row.line5 + "\nprint(\"script over\")\n");
        std::string warning = row.warning;
        if (const auto at = warning.find("SCRIPT"); at != std::string::npos) warning.replace(at, 6, script);
        const Result r = RunDuvo({script});
        EXPECT_EQ(r.status, 0) << r.err;
        EXPECT_EQ(r.out, "script over\n");
        // Standard error is compared whole, so a second warning fails the row just as a missing
        // one does.
        EXPECT_EQ(r.err, script + ":5: " + warning + "\n");
    }
}

// Painted first, input hits the bar (501, from 3 May on the item's row) and
// draws no warning; a handler's call is told at the handler's line.
TEST(DuvoRunWarnings, AfterThePaintInputHitsAndAHandlersCallIsToldWhereItIs) {
    const std::string script =
        WriteScript("handler.lua", std::string(kPlanning) +
                                       "form:paint()\n"
                                       "ole.on(ctl, \"PlageSelec\", function(id)\n"
                                       "    ctl:AddJour(id + 1, \"20050503\", \"\", \"\")\n"
                                       "end)\n"
                                       "form:dblclick(190, 80)\n"
                                       "form:run()\n");
    const Result r = RunDuvo({"--events", script});
    EXPECT_EQ(r.status, 0) << r.err;
    // Searched for rather than compared whole, so other events may be printed around it. The
    // handler gets id 501, and id + 1 makes 502, a bar the script does not add.
    EXPECT_NE(r.out.find("PlageSelec(501)\n"), std::string::npos) << r.out;
    EXPECT_EQ(r.err, script + ":7: AddJour: no bar 502 is there: the day entry is stored nowhere\n");
}

TEST(DuvoRunWarnings, StrictMakesAWarningFailTheRunAtItsEnd) {
    const std::string script =
        WriteScript("bad-date.lua", std::string(kPlanning) +
                                        "ctl:AddPlage(2, 502, \"Portail\", \"\", 0, 0, 10, \"2005-05-09\", "
                                        "\"20050510\")\nprint(\"done\")\n");
    // By position "2005-05-09" splits into 2005, -0 and 5-: day 5 of month 0, so 5 December 2004.
    // DateFin 20050510 is after that day.
    const std::string warning =
        script +
        ":5: AddPlage: DateDebut \"2005-05-09\" is not a date YYYYMMDD: the control reads "
        "20041205 (5 December 2004)\n";
    // The run without --strict is the measure for the second one: the same output and warning,
    // with a different status and one closing line more.
    const Result warned = RunDuvo({script});
    EXPECT_EQ(warned.status, 0);
    EXPECT_EQ(warned.out, "done\n");
    EXPECT_EQ(warned.err, warning);

    const Result strict = RunDuvo({"--strict", script});
    EXPECT_EQ(strict.status, 1);
    EXPECT_EQ(strict.out, "done\n") << "the script runs to its end";
    EXPECT_EQ(strict.err, warning + "duvo-run: warnings given, and --strict makes them fail the run\n");
}

TEST(DuvoRunWarnings, ScriptArgumentsSpelledLikeOptionsDrawAHintUnlessAfterTwoDashes) {
    // The arguments are joined from the arg table and counted from the varargs, so both ways a
    // script can read them are checked. table.concat starts at arg[1], which leaves out arg[0].
    const std::string script = WriteScript("args.lua", "print(table.concat(arg, ' '), select('#', ...))\n");
    const Result hinted = RunDuvo({script, "--png", "x.png", "--size=10x10"});
    EXPECT_EQ(hinted.status, 0) << hinted.err;
    EXPECT_EQ(hinted.out, "--png x.png --size=10x10\t3\n") << "the script gets them all the same";
    // Three arguments give two remarks, as x.png is not spelled like an option. For --size=10x10
    // the remark quotes the whole argument but names the option to move without its value.
    const std::vector<std::string> expected = {
        "duvo-run: \"--png\" comes after the script, so the script gets it; put --png before the script for "
        "duvo-run to read it, or \"--\" before the script's arguments to pass them without this remark",
        "duvo-run: \"--size=10x10\" comes after the script, so the script gets it; put --size before the "
        "script for duvo-run to read it, or \"--\" before the script's arguments to pass them without this "
        "remark",
    };
    EXPECT_EQ(Lines(hinted.err), expected);
    // The file would be here if duvo-run had acted on --png itself; one left over from elsewhere
    // fails this too.
    EXPECT_FALSE(std::filesystem::exists("x.png"));

    const Result passed = RunDuvo({script, "--", "--png", "x.png"});
    EXPECT_EQ(passed.status, 0) << passed.err;
    EXPECT_EQ(passed.out, "--png x.png\t2\n") << "without the \"--\"";
    EXPECT_EQ(passed.err, "");
}
