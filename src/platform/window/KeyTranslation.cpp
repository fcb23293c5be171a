// Keys that type characters: TranslateMessage (ThreadInput.h).
#include <optional>

#include "platform/window/ThreadInput.h"
#include "platform/window/VirtualKeys.h"
#include "platform/window/WindowSystem.h"

namespace {

constexpr UINT kNumpad0 = 0x60;
constexpr UINT kNumpad9 = 0x69;

// GetKeyState sets the top bit of its signed 16-bit result while the key is down, so a held key
// reads as negative.
bool Held(UINT vk) { return GetKeyState(static_cast<int>(vk)) < 0; }

// The character vk types with Shift held or not, or nothing.
std::optional<char> CharacterOf(UINT vk, bool shift) {
    // Letter key codes equal the uppercase characters, so without Shift 'C' becomes 'C' - 'A' +
    // 'a' = 'c'. Caps Lock plays no part.
    if (vk >= 'A' && vk <= 'Z') return static_cast<char>(shift ? vk : vk - 'A' + 'a');
    // The digit indexes the string of shifted characters: Shift with '2' takes index 2, '@'.
    if (vk >= '0' && vk <= '9') return shift ? ")!@#$%^&*("[vk - '0'] : static_cast<char>(vk);
    if (vk >= kNumpad0 && vk <= kNumpad9) return static_cast<char>('0' + (vk - kNumpad0));
    if (vk == VK_SPACE) return ' ';
    // The punctuation keys as a US keyboard types them.
    struct Punctuation {
        UINT vk;
        char plain, shifted;
    };
    static constexpr Punctuation kPunctuation[] = {
        {VK_OEM_1, ';', ':'},     {VK_OEM_PLUS, '=', '+'},   {VK_OEM_COMMA, ',', '<'},
        {VK_OEM_MINUS, '-', '_'}, {VK_OEM_PERIOD, '.', '>'}, {VK_OEM_2, '/', '?'},
        {VK_OEM_3, '`', '~'},     {VK_OEM_4, '[', '{'},      {VK_OEM_5, '\\', '|'},
        {VK_OEM_6, ']', '}'},     {VK_OEM_7, '\'', '"'},
    };
    for (const Punctuation& p : kPunctuation)
        if (p.vk == vk) return shift ? p.shifted : p.plain;
    return std::nullopt;
}

}  // namespace

// The character is posted, not dispatched, so it waits its turn behind messages already queued.
// With Control or Alt held nothing is typed, which leaves such combinations to the key handlers.
// The key's lParam goes along unchanged, so OnChar gets the same repeat count and flags as
// OnKeyDown.
BOOL TranslateMessage(const MSG* lpMsg) {
    if (!lpMsg || lpMsg->message != WM_KEYDOWN || Held(VK_CONTROL) || Held(VK_MENU)) return FALSE;
    const std::optional<char> c = CharacterOf(static_cast<UINT>(lpMsg->wParam), Held(VK_SHIFT));
    duvo::window::WindowSystem* system = duvo::window::WindowSystem::ForThread();
    if (!c || !system) return FALSE;
    return system->Post(lpMsg->hwnd, WM_CHAR, static_cast<unsigned char>(*c), lpMsg->lParam);
}
