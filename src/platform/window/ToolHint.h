// Where a tooltip control keeps a tool, as a caller remembers it between
// calls (CToolTipCtrl::SetToolRect): a hint only, checked at every use.
#pragma once

#include <cstdint>

using ToolHint = std::uint32_t;
inline constexpr ToolHint kNoToolHint = UINT32_MAX;
