/*
 * Supplies a dialog test with its input and with results it can compare. Lookups in the test's own
 * maps provide templates, icons and strings, a press function answers the dialog while it runs,
 * and the other helpers turn its pixels or its description into checks. A lookup that finds
 * nothing gives null, and a dialog without a surface gives no rows, so pixels must be read while
 * it is showing.
 */
#include "dialog/DialogDesk.h"

#include <gtest/gtest.h>

#include "platform/gdi/Png.h"
#include "platform/window/ClassicLook.h"

namespace duvo::dialog::test {

// The answer is captured by value, so a caller may pass a temporary.
std::function<void(CDialog&)> Press(DialogAnswer answer) {
    return [answer](CDialog& dialog) {
        std::string error;
        EXPECT_TRUE(Answer(dialog, answer, &error)) << error;
    };
}

const DialogTemplate* TestResources::FindDialog(UINT id) const {
    const auto it = dialogs.find(id);
    return it == dialogs.end() ? nullptr : it->second;
}

HICON TestResources::FindIcon(UINT id) const {
    const auto it = icons.find(id);
    return it == icons.end() ? nullptr : it->second;
}

// The pointer refers to the string in the map and is good only until that entry changes or goes.
LPCTSTR TestResources::FindString(UINT id) const {
    const auto it = strings.find(id);
    return it == strings.end() ? nullptr : it->second.c_str();
}

std::vector<std::string> Rows(const CDialog& dialog, const duvo::test::Legend& legend) {
    const gdi::Surface* surface = SurfaceOf(dialog);
    return surface ? duvo::test::Rows(*surface, legend) : std::vector<std::string>();
}

void WritePng(const CDialog& dialog, const std::string& name) {
    const gdi::Surface* surface = SurfaceOf(dialog);
    ASSERT_NE(surface, nullptr);
    EXPECT_TRUE(gdi::WritePng(*surface, duvo::test::OutputDir() + name));
}

const duvo::test::Legend& Classic() {
    static const duvo::test::Legend legend{{window::kWindow, '.'},
                                           {window::kWindowText, '#'},
                                           {window::k3dFace, 'o'},
                                           {window::k3dShadow, '+'},
                                           {window::kSelection, 'n'}};
    return legend;
}

// The id alone is not enough: a label and a group box can share IDC_STATIC.
const ControlState* Find(const DialogDescription& d, int id, ControlKind kind) {
    for (const ControlState& c : d.controls)
        if (c.id == id && c.kind == kind) return &c;
    return nullptr;
}

void ExpectMade(const DialogDescription& d, std::span<const MadeControl> made) {
    // A fatal check, because the loop indexes both sequences by the same k.
    ASSERT_EQ(d.controls.size(), made.size());
    for (std::size_t k = 0; k < made.size(); ++k) {
        SCOPED_TRACE(made[k].text);
        const ControlState& c = d.controls[k];
        EXPECT_EQ(c.id, made[k].id);
        EXPECT_EQ(c.kind, made[k].kind);
        EXPECT_EQ(c.text, made[k].text);
        EXPECT_EQ(c.rect, made[k].rect);
        EXPECT_EQ(c.isDefault, made[k].id == IDOK);
        EXPECT_TRUE(c.enabled);
    }
}

}  // namespace duvo::dialog::test
