/*
 * Turns key presses into the viewer's commands and carries them out on the form's control.
 * CommandOf picks a command from the message and the modifier keys held at that moment, and Run
 * executes it. Print and About are automation calls that share Call, while Properties goes through
 * the form.
 */
#include "Commands.h"

#include <string>

#include "platform/ole/ComVariant.h"
#include "platform/ole/IDispatch.h"
#include "platform/window/ThreadInput.h"
#include "platform/window/VirtualKeys.h"

namespace duvo::view {
namespace {

// GetKeyState sets the top bit of its signed result while the key is down, which makes it
// negative; the toggle bit does not count.
bool Held(int vk) { return GetKeyState(vk) < 0; }

// Calls the method id of control without arguments; false when it failed.
bool Call(IDispatch* control, DISPID id, ole::ComVariant* result) {
    DISPPARAMS none{};
    return SUCCEEDED(
        control->Invoke(id, IID_NULL, 0, DISPATCH_METHOD, &none, &result->get(), nullptr, nullptr));
}

void Print(IDispatch* control, std::FILE* out) {
    OLECHAR print[] = u"Print";
    LPOLESTR name = print;
    DISPID id = DISPID_UNKNOWN;
    ole::ComVariant result;
    const bool called =
        SUCCEEDED(control->GetIDsOfNames(IID_NULL, &name, 1, 0, &id)) && Call(control, id, &result);
    // A call that succeeds is not enough: the method must also return a true VT_BOOL. The type is
    // tested first because boolVal is meaningful only for that type.
    const bool printed = called && result.vt() == VT_BOOL && result.get().boolVal != VARIANT_FALSE;
    std::fputs(printed ? "printed\n" : "not printed\n", out);
    std::fflush(out);
}

}  // namespace

std::optional<Command> CommandOf(const MSG& msg) {
    if (msg.message != WM_KEYDOWN) return std::nullopt;
    const bool control = Held(VK_CONTROL);
    const bool alt = Held(VK_MENU);
    const bool shift = Held(VK_SHIFT);
    // The modifiers must match exactly, so Ctrl+Shift+P is no command. The letter is a virtual key
    // code, the same with or without Caps Lock.
    if (msg.wParam == 'P' && control && !alt && !shift) return Command::Print;
    if (msg.wParam == VK_RETURN && alt && !control && !shift) return Command::Properties;
    if (msg.wParam == VK_F1 && !control && !alt && !shift) return Command::About;
    return std::nullopt;
}

void Run(Command command, container::FormContainer& form, std::FILE* out) {
    IDispatch* control = form.Control();
    // Without a control nothing happens, and Print writes no line either.
    if (!control) return;
    switch (command) {
        case Command::Print:
            Print(control, out);
            break;
        case Command::Properties: {
            std::string error;
            if (!form.ShowProperties(&error)) std::fprintf(stderr, "duvo-view: %s\n", error.c_str());
            break;
        }
        case Command::About: {
            ole::ComVariant ignored;
            Call(control, DISPID_ABOUTBOX, &ignored);
            break;
        }
    }
}

}  // namespace duvo::view
