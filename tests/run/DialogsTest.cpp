// The dialogs the control opens, answered by the script's form:ondialog
// handler, or closed with Escape when it has none.
#include <gtest/gtest.h>

#include "DuvoRun.h"
#include "platform/gdi/Png.h"

using namespace run_test;

TEST(DuvoRunDialogs, TheHandlerSeesTheAboutBoxAndAnswersIt) {
    const std::string png = OutputPath("aboutbox-run.png");
    // The script gets the PNG's path as its argument, and the checks below read the file found
    // there after the run.
    const Result r = RunDuvo({TestScript("aboutbox.lua"), png});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err, "");
    const auto image = duvo::gdi::ReadPng(png);
    ASSERT_TRUE(image);
    // The template is 260 by 60 dialog units. With base units of 7 by 14 pixels that is 260 * 7 /
    // 4 = 455 and 60 * 14 / 8 = 105. The frame adds 3 pixels on three sides and, with the title
    // bar, 22 at the top.
    EXPECT_EQ(image->width(), 3 + 455 + 3) << "the frame and all";
    EXPECT_EQ(image->height(), 22 + 105 + 3);
    EXPECT_EQ(image->GetColor(300, 4), RGB(0, 0, 128)) << "the title bar";
}

TEST(DuvoRunDialogs, WithoutAHandlerEscapeClosesTheDialogAndTheRunSaysSo) {
    // Two calls show that Escape ends only the dialog: the script goes on to the second box and
    // then to its print.
    const std::string path = WriteScript("nohandler.lua", "ctl:AboutBox()\nctl:AboutBox()\nprint('after')\n");
    const Result r = RunDuvo({path});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "after\n");
    const std::string line =
        "duvo-run: no form:ondialog handler: Escape pressed in the dialog \"About DUVO Control\"\n";
    EXPECT_EQ(r.err, line + line) << "one line for each dialog";
}

TEST(DuvoRunDialogs, AHandlerThatFailsOrGivesAWrongAnswerFailsTheRun) {
    struct Row {
        const char* note;
        const char* handler;  // the body of the function(d) on line 1
        const char* message;  // after "<script>:"
    };
    const Row rows[] = {
        {"its own error, at its line", "error('refused')", "1: refused"},
        {"a button the dialog lacks, at the line that opened it", "return 'Cancel'",
         "3: ondialog: no button \"Cancel\" in the dialog \"About DUVO Control\""},
        {"an id no button has", "return 7",
         "3: ondialog: no button 7 to press in the dialog \"About DUVO Control\""},
        {"a value for a control the dialog lacks", "return {values = {[55] = 'x'}}",
         "3: ondialog: no control 55 in the dialog \"About DUVO Control\""},
        {"a value for the icon", "return {values = {[-1] = 'x'}}",
         "3: ondialog: control -1: the icon takes no value in the dialog \"About DUVO Control\""},
        {"values by a name", "return {values = {name = 'x'}}",
         "3: ondialog: values are given by control id in the dialog \"About DUVO Control\""},
        {"a list of values goes to the ids 1, 2 ...", "return {values = {'x'}}",
         "3: ondialog: control 1: the button takes no value in the dialog \"About DUVO Control\""},
        {"a button of the wrong type", "return {button = {}}",
         "3: ondialog: a button is an id or a caption, not a table in the dialog \"About DUVO Control\""},
        {"an answer of the wrong type", "return true",
         "3: ondialog: the handler returned a boolean, not a button or an answer in the dialog \"About DUVO "
         "Control\""},
        {"d:png once the handler is over", "kept = d", "4: png: the dialog is closed"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.note);
        const std::string path =
            WriteScript("answers.lua", std::string("form:ondialog(function(d) ") + row.handler +
                                           " end)\n\nctl:AboutBox()\nkept:png('x.png')\n");
        const Result r = RunDuvo({path});
        EXPECT_EQ(r.status, 1);
        EXPECT_EQ(r.err, path + ":" + row.message + "\n");
    }
    // The argument is refused when it is registered, with no dialog opened. Only part of the
    // message is compared.
    const std::string path = WriteScript("notfunction.lua", "form:ondialog('OK')\n");
    const Result r = RunDuvo({path});
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("function expected"), std::string::npos) << r.err;
}

TEST(DuvoRunDialogs, TheHandlerAnswersThePropertyFrameOfFormProperties) {
    const std::string png = OutputPath("properties-run.png");
    const Result r = RunDuvo({TestScript("properties.lua"), png});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err, "");
    const auto image = duvo::gdi::ReadPng(png);
    ASSERT_TRUE(image);
    EXPECT_EQ(image->GetColor(100, 4), RGB(0, 0, 128)) << "the title bar";

    struct Row {
        const char* note;
        const char* script;
        int status;
        const char* err;  // after the script's path, or the whole of it with ""
    };
    // The caption Apply is turned into the button's id before the press is tried, so the message
    // names 12321 and not the caption.
    const Row rows[] = {
        {"no handler: Escape, and the run says so", "form:properties()\nprint('after')\n", 0, ""},
        {"Apply while nothing changed", "form:ondialog(function(d) return 'Apply' end)\nform:properties()\n",
         1, ":2: ondialog: no button 12321 to press in the dialog \"DUVO Control Properties\"\n"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.note);
        const std::string path = WriteScript("verb.lua", row.script);
        const Result run = RunDuvo({path});
        EXPECT_EQ(run.status, row.status);
        // Without a handler the message comes from the program and has no script position, so it
        // is compared whole; a failed run's message starts with the script's path.
        if (row.status == 0) {
            EXPECT_EQ(run.out, "after\n");
            EXPECT_EQ(run.err,
                      "duvo-run: no form:ondialog handler: Escape pressed in the dialog \"DUVO Control "
                      "Properties\"\n");
        } else {
            EXPECT_EQ(run.err, path + row.err);
        }
    }
}
