// The classic look that the controls share: the colours of a fresh desktop
// and the edges, frames and focus marks drawn with them.
//
// Edges are two one-pixel rings (Draw3dRect: top and left in the first
// colour, bottom and right in the second), outer ring first:
//
//   edge         outer ring (top-left / bottom-right)  inner ring
//   Raised       light / dark shadow                   highlight / shadow     scroll bar arrows and thumb
//   Button       highlight / dark shadow               light / shadow         push buttons, window frames
//   Sunken       shadow / highlight                    dark shadow / light    edit fields, list boxes
//   Etched       shadow / highlight                    highlight / shadow     group boxes
//
// (light is the face colour in this look).
#pragma once

#include "platform/base/CRect.h"
#include "platform/base/CString.h"
#include "platform/base/WinTypes.h"

class CDC;

namespace duvo::window {

constexpr COLORREF k3dFace = RGB(192, 192, 192);
constexpr COLORREF k3dLight = RGB(192, 192, 192);
constexpr COLORREF k3dHighlight = RGB(255, 255, 255);
constexpr COLORREF k3dShadow = RGB(128, 128, 128);
constexpr COLORREF k3dDarkShadow = RGB(0, 0, 0);
constexpr COLORREF kWindow = RGB(255, 255, 255);         // inside edit fields and list boxes
constexpr COLORREF kWindowText = RGB(0, 0, 0);           // text on the face and on kWindow
constexpr COLORREF kGrayText = RGB(128, 128, 128);       // the text of a disabled control
constexpr COLORREF kSelection = RGB(0, 0, 128);          // selected text and items
constexpr COLORREF kSelectionText = RGB(255, 255, 255);  // their text
constexpr COLORREF kActiveCaption = RGB(0, 0, 128);      // the title bar of a window
constexpr COLORREF kCaptionText = RGB(255, 255, 255);

enum class Edge { Raised, Button, Sunken, Etched };

// The two rings of edge on r's outermost pixels (nothing of a ring that does
// not fit). Returns r without them, the part they enclose.
CRect DrawEdge(CDC& dc, const CRect& r, Edge edge);

// Every other pixel of r's outline inverted (the pixels whose x + y is even,
// in device coordinates), so that drawing it twice takes it away: the mark
// of the control or item that has the focus.
void DrawFocusRect(CDC& dc, const CRect& r);

// A disabled control's text: in the highlight colour one pixel down and to
// the right, then in the shadow colour at r, transparent. format as DrawText's.
void DrawDisabledText(CDC& dc, const CString& text, const CRect& r, UINT format);

}  // namespace duvo::window
