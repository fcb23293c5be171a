// The module's pointer shapes: cursor resources, 32 x 32 monochrome images
// with their hot spots (legend in platform/window/Cursor.h).
//
//   IDC_ETIREMENT  202  a horizontal double-headed arrow crossed by two short
//                       vertical bars, hot spot (15, 15): over the edge
//                       handles of the active bar
//   IDC_CREATION   204  an arrow pointing up and to the left, hot spot (5, 4)
//                       at its tip: while bar creation is armed
//
//     ::SetCursor(duvo::resources::LoadCursor(IDC_CREATION));
#pragma once

#include "platform/base/WinTypes.h"
#include "platform/window/Cursor.h"

constexpr UINT IDC_ETIREMENT = 202;
constexpr UINT IDC_CREATION = 204;

namespace duvo::resources {

// The module's cursor resources, for ::LoadCursor.
const window::CursorTable& ModuleCursors();

// The shape of cursor resource id, or null when the module has none of that
// id: ::LoadCursor(&ModuleCursors(), MAKEINTRESOURCE(id)).
HCURSOR LoadCursor(UINT id);

}  // namespace duvo::resources
