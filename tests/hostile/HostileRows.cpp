#include "HostileRows.h"

#include <climits>

namespace hostile {

namespace {

using duvo::ole::ComVariant;

ComVariant L(LONG v) { return ComVariant::Long(v); }
ComVariant S(const std::string& utf8) { return ComVariant::Utf8(utf8); }

const std::string kMegaoctet(1 << 20, 'M');

// What the host hears from the gestures (Host::Gestures), by outcome.
// Usual: the click selects bar 501, the double click reports it, the drag
// moves it a day to the right and Delete asks for it, which the host
// deletes.
const std::string kUsual =
    " | MouseDown | MouseDown PlageSelec 501 | MouseDown MovePlage 501 10 20050223000000 20050225000000 | "
    "DeletePlage 501";
// No bar lies under the gestures: the presses are reported, nothing else.
const std::string kPressesOnly = " | MouseDown | MouseDown | MouseDown | ";
// A margin of -1, 0 or 1 gives day columns of 40 or 41 pixels: bar 501 ends
// at x 201 to 205, and the press falls on its right handle, so the drag
// stretches it by a day.
const std::string kStretched =
    " | MouseDown | MouseDown PlageSelec 501 | MouseDown MovePlage 501 10 20050222000000 20050225000000 | "
    "DeletePlage 501";
// Bars that cannot move: the drag is a press.
const std::string kFixed = " | MouseDown | MouseDown PlageSelec 501 | MouseDown | DeletePlage 501";
// Presses select nothing: only the double click reports the bar.
const std::string kNoSelection = " | MouseDown | MouseDown PlageSelec 501 | MouseDown | ";
// No form under the pointer: nothing reaches the control.
const std::string kNothing = " |  |  |  | ";

// The thirteen properties that take a number (the fourteenth, the first day,
// takes a date), each put as a long at the ends and the middle of the int
// range, and what the gestures give after each of the five.
struct Property {
    const char* name;
    std::string heard[5];
};
const char* const kValueNames[5] = {"INT_MIN", "-1", "0", "1", "INT_MAX"};
constexpr LONG kValues[5] = {INT_MIN, -1, 0, 1, INT_MAX};

std::vector<Property> Properties() {
    const std::string& U = kUsual;
    const std::string& P = kPressesOnly;
    // A value that fits no short fails the put and changes nothing.
    const std::string failed = "iniAffichageSemaine failed" + kUsual;
    return {
        {"iniCouleurFond", {U, U, U, U, U}},
        // 1 day at least: the bar lies after the displayed days, or (two
        // billion days of one pixel) far left of the gestures.
        {"iniNbJours", {P, P, P, P, P}},
        // No row height, rows of one pixel, or rows below the form.
        {"iniHauteurItem", {P, P, P, P, P}},
        {"iniHauteurEntete", {P, P, P, P, P}},
        {"iniLargeurMarge", {P, kStretched, kStretched, kStretched, P}},
        {"iniPlageFixe", {kFixed, kFixed, U, kFixed, kFixed}},
        {"iniDeplacementY", {U, U, U, U, U}},
        {"iniScroll", {U, U, U, U, U}},
        {"iniAfficheJours", {U, U, U, U, U}},
        {"iniAffichageSemaine", {failed, U, U, U, failed}},
        // Without the item column no pass numbers the rows: the bar stays
        // on row 0, above the grid.
        {"iniAfficheItem", {U, U, P, U, U}},
        {"iniSelectionPlage", {U, U, kNoSelection, U, U}},
        // Without group bands item 10 takes row 1, and the gestures fall on
        // row 2 beside the day bar's block.
        {"iniAfficheGroupe", {U, U, P, U, U}},
    };
}

std::vector<Row> Build() {
    std::vector<Row> rows;
    auto add = [&](std::string note, std::function<void(Host&)> set, std::string heard) {
        rows.push_back({std::move(note), 800, 500, std::move(set), std::move(heard)});
    };
    for (const Property& p : Properties())
        for (int k = 0; k < 5; ++k)
            add(
                std::string(p.name) + " " + kValueNames[k],
                [name = p.name, value = kValues[k]](Host& h) { h.Put(name, L(value)); }, p.heard[k]);

    // Dates that are no dates: as the first day, the bar lies outside the
    // displayed days; as the bar's dates, outside them too (or, empty, the
    // bar is a day bar without entries); as a day entry of bar 502, nothing
    // changes for bar 501.
    for (const char* date : {"", "2005", "20051399", "abcdefgh", "-20050101", "20050230"}) {
        add(
            std::string("iniPremierJour '") + date + "'",
            [date](Host& h) { h.Put("iniPremierJour", S(date)); }, kPressesOnly);
        add(
            std::string("bar dates '") + date + "'",
            [date](Host& h) {
                h.Call("ModifPlage", {L(501), S("-1"), S("-1"), L(0x1062C4), L(0), S(date), S(date)});
            },
            kPressesOnly);
        add(
            std::string("day entry '") + date + "'",
            [date](Host& h) {
                h.Call("AddJour", {L(502), S(date), S("08:00"), S("12:00")});
            },
            kUsual);
    }
    add(
        "iniPremierJour of a megabyte", [](Host& h) { h.Put("iniPremierJour", S(kMegaoctet)); },
        kPressesOnly);

    add(
        "a margin wider than the form", [](Host& h) { h.Put("iniLargeurMarge", L(900)); }, kPressesOnly);
    add(
        "a header taller than the form", [](Host& h) { h.Put("iniHauteurEntete", L(600)); }, kPressesOnly);
    add(
        "two billion days", [](Host& h) { h.Put("iniNbJours", L(INT_MAX)); }, kPressesOnly);

    rows.push_back({"a form of 0 x 0", 0, 0, [](Host&) {}, kNothing});
    rows.push_back({"a form of 1 x 1", 1, 1, [](Host&) {}, kNothing});
    add(
        "the control sized 0 x 0 by its container after a paint at 1 x 2000",
        [](Host& h) {
            auto* window = dynamic_cast<CWnd*>(h.Container().Control());
            window->MoveWindow(0, 0, 1, 2000);
            h.Paint();
            window->MoveWindow(0, 0, 0, 0);
            h.Put("iniLargeurMarge", L(65536));
            h.Call("TraceItem");
        },
        kNothing);

    add(
        "labels and tooltips of a megabyte",
        [](Host& h) {
            h.Call("AddGroupe", {L(2), S(kMegaoctet), S(kMegaoctet), L(0xC0C0C0), L(0xFFFFFF), L(0x404040)});
            h.Call("AddItem",
                   {L(12), S(kMegaoctet), S(kMegaoctet), L(0xFFFFFF), L(0xFFFFFF), L(0x808080), L(2)});
            h.Call("ModifPlage", {L(501), S(kMegaoctet), S(kMegaoctet), L(0x1062C4), L(0), S("-1"), S("-1")});
        },
        kUsual);

    // The items of a group id take their rows from the last group carrying
    // it: item 10 goes to row 5, below the second group.
    add(
        "two groups with one id",
        [](Host& h) {
            h.Call("AddGroupe", {L(1), S("Atelier bis"), S(""), L(0xC0C0C0), L(0xFFFFFF), L(0x404040)});
        },
        kPressesOnly);
    // Bar 501 keeps the item it found when it was added.
    add(
        "two items with one id",
        [](Host& h) {
            h.Call("AddItem", {L(10), S("Dupont bis"), S(""), L(0xFFFFFF), L(0xFFFFFF), L(0x808080), L(1)});
        },
        kUsual);
    // Both bars are selected and reported to Delete; the double click
    // reports the first, the drag moves the second (the last hit), and each
    // DeletePlage the host calls removes the first drawn bar with the id.
    add(
        "two bars with one id on the same days",
        [](Host& h) {
            h.Call("AddPlage", {L(3), L(501), S("Pose bis"), S(""), L(0x1062C4), L(0), L(10), S("20050222"),
                                S("20050224")});
        },
        " | MouseDown | MouseDown PlageSelec 501 | MouseDown MovePlage 501 10 20050223000000 20050225000000 "
        "| "
        "DeletePlage 501 DeletePlage 501");

    // Emptied after a paint, then the gestures at the old places: no bar is
    // left, the bars' items are gone (the bar keeps its row and its dates:
    // a drag onto a row without an item changes nothing), or the groups are
    // gone (their items are on no row).
    add(
        "VidePlage after a paint",
        [](Host& h) {
            h.Paint();
            h.Call("VidePlage");
        },
        kPressesOnly);
    add(
        "VideItem after a paint",
        [](Host& h) {
            h.Paint();
            h.Call("VideItem");
        },
        " | MouseDown | MouseDown PlageSelec 501 | MouseDown MovePlage 501 10 20050222 20050224 | "
        "DeletePlage 501");
    add(
        "VideGroupe after a paint",
        [](Host& h) {
            h.Paint();
            h.Call("VideGroupe");
        },
        kPressesOnly);
    add(
        "everything emptied after a paint",
        [](Host& h) {
            h.Paint();
            h.Call("VidePlage");
            h.Call("VideItem");
            h.Call("VideGroupe");
        },
        kPressesOnly);
    return rows;
}

}  // namespace

const std::vector<Row>& Rows() {
    static const std::vector<Row> rows = Build();
    return rows;
}

}  // namespace hostile
