// A script that fails ends duvo-run with status 1 and one message on standard
// error: where it failed (file:line) and what, naming the member or the form
// method and the error.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "DuvoRun.h"

using namespace run_test;

TEST(DuvoRunErrors, EndTheRunWithTheScriptsPositionAndTheReason) {
    struct Row {
        const char* note;
        const char* script;
        const char* message;  // after "<script>:"; the whole line must be this
    };
    const Row rows[] = {
        {"the script's own error", "local x = 1\nerror('boom')\n", "2: boom"},
        {"a syntax error", "x = = 1\n", "1: unexpected symbol near '='"},
        {"too few arguments", "ctl:AddItem(1, 'a')\n",
         "1: AddItem: wrong number of parameters (expected 4, got 2)"},
        {"too many arguments", "\nctl:DeletePlage(1, 2)\n",
         "2: DeletePlage: wrong number of parameters (expected 1, got 2)"},
        {"a type mismatch", "ctl.iniNbJours = 'vingt'\n", "1: iniNbJours: type mismatch in argument 1"},
        {"an overflow", "ctl:AddGroupe(1, 'g', '', 0, 0, 2^40)\n", "1: AddGroupe: overflow in argument 6"},
        {"an unknown member", "ctl:Imprime()\n", "1: Imprime: unknown name"},
        {"a handler's error, at the line that ran it",
         "ole.on(ctl, 'MouseDown', function() error('refused') end)\nform:paint()\nform:click(300, "
         "100)\nform:run()\n",
         "1: refused"},
        {"a handler's failed call",
         "ole.on(ctl, 'MouseDown', function() ctl:AddItem() end)\nform:paint()\nform:click(300, "
         "100)\nform:run()\n",
         "1: AddItem: wrong number of parameters (expected 4, got 0)"},
        {"a form method called with a dot", "form.paint()\n", "1: paint: call it as form:paint(...)"},
        {"an unknown button", "form:press(1, 2, 'milieu')\n",
         "1: press: unknown button 'milieu' (left, right or middle)"},
        {"an unknown modifier", "form:move(1, 2, 'shift+meta')\n",
         "1: move: unknown modifier key 'meta' (shift, ctrl or alt)"},
        {"an unknown key", "form:key('Suppr')\n", "1: key: unknown key 'Suppr'"},
        {"no key 0", "form:keydown(0)\n", "1: keydown: no virtual key 0"},
        {"a coordinate beyond the range", "form:move(1 << 40, 0)\n",
         "1: move: coordinate 1099511627776 out of range"},
        {"a form without pixels", "form:resize(0, 10)\n",
         "1: resize: no form of 0 x 10 pixels (each side 1 to 65536, at most 134217728 in all)"},
        {"a negative wait", "form:wait(-1)\n", "1: wait: -1 milliseconds"},
        {"a drag of no step", "form:drag(1, 1, 5, 5, 0)\n", "1: drag: 0 steps (1 to 10000)"},
        {"bytes that are no property set", "form:load('abc')\n", "1: load: not a saved property set"},
        {"a new control while the old one handles a press",
         "local s = form:save()\nole.on(ctl, 'MouseDown', function() form:load(s) end)\nform:click(300, "
         "100)\n"
         "form:run()\n",
         "2: load: not while a window is handling a message, as in a handler of an event fired by input"},
        {"a colour part beyond 255", "rgb(1, 2, 300)\n", "1: bad argument #3 to 'rgb' (0 to 255 expected)"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.note);
        const std::string path = WriteScript("failing.lua", row.script);
        const Result r = RunDuvo({path});
        EXPECT_EQ(r.status, 1);
        // The whole of standard error is compared, so a second line or a traceback would fail the
        // case too.
        EXPECT_EQ(r.err, path + ":" + row.message + "\n");
    }
}

TEST(DuvoRunErrors, ReportWhatIsNoScriptError) {
    struct Row {
        const char* note;
        const char* script;  // null: a script that does not exist
        std::vector<std::string> options;
        const char* start;  // of the message, after "<script>:<line>: " when it has a position
    };
    // Lua's error adds a position only to a message that is a string, so the table and the number
    // come without one. The final PNG and trace are asked for by options, not by a script line,
    // and their messages start with the program's name.
    const Row rows[] = {
        {"no such script", nullptr, {}, "duvo-run: cannot open "},
        {"an error that is not a text", "error({})\n", {}, "(error object is a table value)"},
        {"an error that is a number", "error(42)\n", {}, "42"},
        {"a PNG that cannot be written", "form:png('/nonexistent/folder/x.png')\n", {}, "png: "},
        {"the final PNG cannot be written", "", {"--png", "/nonexistent/folder/x.png"}, "duvo-run: "},
        {"the final trace cannot be written",
         "",
         {"--trace", "/nonexistent/folder/x.txt"},
         "duvo-run: cannot write /nonexistent/folder/x.txt"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.note);
        const std::string path =
            row.script ? WriteScript("failing.lua", row.script) : OutputPath("no-such-script.lua");
        std::vector<std::string> args = row.options;
        args.push_back(path);
        const Result r = RunDuvo(args);
        EXPECT_EQ(r.status, 1);
        const std::string err = r.err.rfind(path + ":", 0) == 0 ? r.err.substr(path.size() + 4) : r.err;
        // Searching backwards from position 0 can match only at the start, so this tests for a
        // prefix.
        EXPECT_EQ(err.rfind(row.start, 0), 0u) << r.err;
        EXPECT_EQ(Lines(r.err).size(), 1u) << r.err;
    }
}

// Lua keeps 60 bytes of a chunk's name in its positions; the message names
// the script by its whole path all the same, however deep the script lies.
TEST(DuvoRunErrors, NameTheScriptByItsWholePathWhateverItsLength) {
    struct Row {
        const char* note;
        const char* script;
        const char* message;  // after "<script>:"
    };
    // The cases cover an error raised by the script, one found while compiling, one from a call on
    // the control and one from inside a handler; each has to bring the whole path.
    const Row rows[] = {
        {"the script's own error", "\nerror('boom')\n", "2: boom"},
        {"a syntax error", "x = = 1\n", "1: unexpected symbol near '='"},
        {"a failed call", "ctl:AddItem(1, 'a')\n",
         "1: AddItem: wrong number of parameters (expected 4, got 2)"},
        {"a handler's error",
         "ole.on(ctl, 'MouseDown', function() error('refused') end)\nform:paint()\nform:click(300, "
         "100)\nform:run()\n",
         "1: refused"},
    };
    // The length is split over two folders, as file systems limit a single name, commonly to 255
    // bytes. The process id keeps test processes that run in parallel apart.
    const std::string top = OutputPath(std::to_string(::getpid()) + "-" + std::string(100, 'd'));
    const std::string folder = top + "/" + std::string(100, 'e');
    std::filesystem::create_directories(folder);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.note);
        const std::string path = folder + "/failing.lua";
        // WriteScript puts its files directly in the output folder under a name with the process
        // id, so the script in the deep folder is written here.
        std::ofstream(path, std::ios::binary | std::ios::trunc) << row.script;
        // Guards the test itself: a path that fitted in Lua's 60 bytes would pass without showing
        // anything.
        ASSERT_GT(path.size(), 200u);
        const Result r = RunDuvo({path});
        EXPECT_EQ(r.status, 1);
        EXPECT_EQ(r.err, path + ":" + row.message + "\n");
    }
    std::filesystem::remove_all(top);
}
