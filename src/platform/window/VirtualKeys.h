// Virtual key codes: the keys as WM_KEYDOWN and WM_KEYUP carry them in wParam
// and GetKeyState takes them. Letters and digits are their upper-case ASCII
// codes ('A' is 0x41, '0' is 0x30).
#pragma once

#include "platform/base/WinTypes.h"

constexpr UINT VK_LBUTTON = 0x01;
constexpr UINT VK_RBUTTON = 0x02;
constexpr UINT VK_MBUTTON = 0x04;
constexpr UINT VK_BACK = 0x08;
constexpr UINT VK_TAB = 0x09;
constexpr UINT VK_RETURN = 0x0D;
constexpr UINT VK_SHIFT = 0x10;
constexpr UINT VK_CONTROL = 0x11;
constexpr UINT VK_MENU = 0x12;  // Alt
constexpr UINT VK_ESCAPE = 0x1B;
constexpr UINT VK_SPACE = 0x20;
constexpr UINT VK_PRIOR = 0x21;  // Page Up
constexpr UINT VK_NEXT = 0x22;   // Page Down
constexpr UINT VK_END = 0x23;
constexpr UINT VK_HOME = 0x24;
constexpr UINT VK_LEFT = 0x25;
constexpr UINT VK_UP = 0x26;
constexpr UINT VK_RIGHT = 0x27;
constexpr UINT VK_DOWN = 0x28;
constexpr UINT VK_INSERT = 0x2D;
constexpr UINT VK_DELETE = 0x2E;
constexpr UINT VK_F1 = 0x70;
// The punctuation keys of a US keyboard, by the characters they type
// unshifted.
constexpr UINT VK_OEM_1 = 0xBA;       // ;
constexpr UINT VK_OEM_PLUS = 0xBB;    // =
constexpr UINT VK_OEM_COMMA = 0xBC;   // ,
constexpr UINT VK_OEM_MINUS = 0xBD;   // -
constexpr UINT VK_OEM_PERIOD = 0xBE;  // .
constexpr UINT VK_OEM_2 = 0xBF;       // /
constexpr UINT VK_OEM_3 = 0xC0;       // `
constexpr UINT VK_OEM_4 = 0xDB;       // [
constexpr UINT VK_OEM_5 = 0xDC;       // backslash
constexpr UINT VK_OEM_6 = 0xDD;       // ]
constexpr UINT VK_OEM_7 = 0xDE;       // '
