// What the dialog tests work with: a desk (a headless display, a window
// system and a form the dialogs open over), an answerer that runs a test's
// function on each dialog it is asked about, a resource source of the test's
// own templates and icons, and the pixels a dialog shows.
#pragma once

#include <functional>
#include <map>
#include <span>
#include <string>
#include <vector>

#include "platform/dialog/CDialog.h"
#include "platform/dialog/DialogAnswerer.h"
#include "platform/dialog/DialogTemplate.h"
#include "platform/dialog/ResourceSource.h"
#include "platform/window/Form.h"
#include "platform/window/HeadlessDisplay.h"
#include "platform/window/InputInjector.h"
#include "platform/window/WindowSystem.h"
#include "support/PixelArt.h"

namespace duvo::dialog::test {

struct Desk {
    window::HeadlessDisplay display;
    window::WindowSystem system{display};
    window::Form form{system, 640, 480};
};

// Installed while it lives: each dialog is described into seen, then given
// to onDialog (when set), which may answer it, script input or do nothing.
class Answers : public DialogAnswerer {
public:
    Answers() = default;
    explicit Answers(std::function<void(CDialog&)> onDialog) : m_onDialog(std::move(onDialog)) {}

    void OnDialog(CDialog& dialog) override {
        seen.push_back(Describe(dialog));
        if (m_onDialog) m_onDialog(dialog);
    }

    std::vector<DialogDescription> seen;

private:
    std::function<void(CDialog&)> m_onDialog;
    AnswererScope m_scope{*this};
};

// Answers every dialog with answer (failing the test when it is refused).
std::function<void(CDialog&)> Press(DialogAnswer answer);

// Templates, icons and strings by id.
class TestResources : public ResourceSource {
public:
    std::map<UINT, const DialogTemplate*> dialogs;
    std::map<UINT, HICON> icons;
    std::map<UINT, std::string> strings;

    const DialogTemplate* FindDialog(UINT id) const override;
    HICON FindIcon(UINT id) const override;
    LPCTSTR FindString(UINT id) const override;
};

// What dialog shows, frame included, as rows of legend characters; empty
// when it shows nothing.
std::vector<std::string> Rows(const CDialog& dialog, const duvo::test::Legend& legend);
// Writes what dialog shows to the test output folder as name.
void WritePng(const CDialog& dialog, const std::string& name);

// The classic colours: '.' white, '#' black, 'o' face, '+' shadow, 'n' navy.
const duvo::test::Legend& Classic();

// The control of the description with that id and kind, or null.
const ControlState* Find(const DialogDescription& d, int id, ControlKind kind);

// A control as a template makes it: id, kind, text and rectangle in pixels.
struct MadeControl {
    int id;
    ControlKind kind;
    const char* text;
    CRect rect;
};

// Expects the description's controls to be made, in Tab order, each
// enabled and OK alone the default button.
void ExpectMade(const DialogDescription& d, std::span<const MadeControl> made);

}  // namespace duvo::dialog::test
