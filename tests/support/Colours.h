// The colours the tests of the chart check pixels and drawing calls against,
// written out here rather than taken from the code they test.
#pragma once

#include "platform/base/WinTypes.h"

namespace duvo::test {

constexpr COLORREF kBlanc = RGB(255, 255, 255);
constexpr COLORREF kNoir = RGB(0, 0, 0);
constexpr COLORREF kSelection = 0xBEBEBE;  // the fill of a selected bar
constexpr COLORREF kOmbre = 0x67C1FA;      // weekend and holiday columns
constexpr COLORREF kLigne = 0xDDDDDD;      // the grid's dotted lines
constexpr COLORREF kVert = RGB(0, 128, 0);
constexpr COLORREF kBleu = RGB(0, 0, 200);
constexpr COLORREF kRouge = RGB(200, 0, 0);

}  // namespace duvo::test
