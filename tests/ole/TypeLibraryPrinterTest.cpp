/*
 * Pins the text that PrintTypeLibrary makes from a type library description, with the fake
 * planner's library as the large case. The first test compares the whole output, so a single
 * changed space, line break or order of members fails it. The second goes through type names one
 * by one, then prints a tiny library to check the escaping of help texts and a coclass with
 * nothing set but its name.
 */
#include "platform/ole/TypeLibraryPrinter.h"

#include <gtest/gtest.h>

#include "FakePlanner.h"

namespace {

TEST(TypeLibraryPrinter, WritesTheLibraryAsInterfaceDefinitions) {
    // The raw literal starts right after its opening parenthesis and closes after a line break, so
    // the output must begin with the bracket and end with a newline. A member without a help text
    // gets no empty helpstring, as Title shows, while the properties: and methods: headings stay
    // even with nothing under them, as in _DPlannerEvents.
    const std::string expected = R"([
    uuid(0AA51FC9-0328-4623-B337-0693998B654E),
    version(1.0),
    helpstring("Planner test module"),
    helpfile("Planner.hlp"),
    lcid(0x0409),
    control
]
library PlannerLib
{
    importlib("stdole2.tlb");

    [
        uuid(4636CF06-559F-47C7-9368-8225CE07100C),
        helpstring("Dispatch interface for the planner"),
        hidden
    ]
    dispinterface _DPlanner
    {
    properties:
        [id(1), helpstring("Number of days shown")] long Days;
        [id(2)] BSTR Title;
        [id(3)] VARIANT_BOOL Locked;
        [id(4)] short Mode;
        [id(5)] double Zoom;
        [id(6)] long RowCount;
        [id(7)] IDispatch* Peer;
    methods:
        [id(10)] void AddRow(long Id, BSTR Label, BSTR Tip, long Colour);
        [id(11)] void AddTask(long Id, long Row, BSTR Label);
        [id(12)] void DeleteTask(long Id);
        [id(13), helpstring("Reports every changed task")] VARIANT_BOOL Flush();
        [id(14)] void MarkChanged(long Id);
        [id(15)] BSTR Describe(long Id);
        [id(16)] void GetBlock(long Id, SAFEARRAY(unsigned char)* Block);
        [id(17)] void Bump(long* Value);
        [id(18)] void Configure(VARIANT_BOOL Locked, short Mode, double Zoom);
        [id(19)] void RequestRemove(long Id);
        [id(20)] void Wrap(VARIANT* Value);
        [id(-550)] void Refresh();
    };

    [
        uuid(72973044-5970-41AB-A4CC-3E3A31681CFD),
        helpstring("Event interface for the planner")
    ]
    dispinterface _DPlannerEvents
    {
    properties:
    methods:
        [id(-605)] void MouseDown(short Button, short Shift, OLE_XPOS_PIXELS x, OLE_YPOS_PIXELS y);
        [id(1)] void Changed(long Id, BSTR Label);
        [id(2)] void Removing(short Id);
    };

    [
        uuid(6CDD8C22-D3F9-4FB5-B63B-624DC5918295),
        helpstring("Planner Control"),
        control
    ]
    coclass Planner
    {
        [default] dispinterface _DPlanner;
        [default, source] dispinterface _DPlannerEvents;
    };
};
)";
    EXPECT_EQ(duvo::ole::PrintTypeLibrary(*fake::FakePlanner::TypeLib()), expected);
}

TEST(TypeLibraryPrinter, NamesTypesAndEscapesTexts) {
    struct Row {
        VARTYPE type;
        const char* name;
    };
    // The flags wrap the base name: VT_BYREF adds a star, so VT_BYREF | VT_BSTR gives BSTR*, and
    // VT_ARRAY encloses it, so VT_ARRAY | VT_UI1 gives SAFEARRAY(unsigned char).
    const Row rows[] = {
        {VT_EMPTY, "void"},
        {VT_UNKNOWN, "IUnknown*"},
        {VT_VARIANT, "VARIANT"},
        {VT_BYREF | VT_VARIANT, "VARIANT*"},
        {VT_BYREF | VT_BSTR, "BSTR*"},
        {VT_ARRAY | VT_UI1, "SAFEARRAY(unsigned char)"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(duvo::ole::TypeName(row.type), row.name);
    }
    // In memory the help text holds two plain quotes and one backslash; each of the three must
    // gain a backslash when printed.
    const duvo::ole::TypeLibrary library{
        .name = "L", .help = "say \"hi\" \\ bye", .coclasses = {duvo::ole::CoClassDesc{.name = "C"}}};
    const std::string text = duvo::ole::PrintTypeLibrary(library);
    EXPECT_NE(text.find(R"(helpstring("say \"hi\" \\ bye"))"), std::string::npos);
    // C sets only its name, and that default prints noncreatable; the Planner coclass above prints
    // without the word.
    EXPECT_NE(text.find("noncreatable"), std::string::npos);
}

}  // namespace
