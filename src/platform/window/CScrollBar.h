// The scroll bar control: a child window with a range, a position and the
// classic look, and its state when it has no window yet.
//
// State. The position always lies in the range: setting either one clamps the
// position into [min, max] (a range given with min above max counts as the
// range between the two). Without a window the state works the same, and
// visibility is what ShowScrollBar last asked for.
//
// Geometry (client coordinates; "along" is down for a vertical bar, right for
// a horizontal one, "across" its thickness t):
// - the two arrow buttons are squares of side t at both ends, or share the
//   length equally when it is shorter than 2t;
// - the track is what lies between them;
// - the thumb is a square of side t in the track (a bar without page size,
//   as the control sets only a range), at (pos - min) / (max - min) of the
//   track's free length; there is none when max <= min or the track is
//   shorter than t.
// The functions below are the one source of these rectangles, for painting
// and for hit testing.
//
// Look. The arrows and the thumb are raised buttons: an outer edge light grey
// above and left, black below and right; an inner edge white and dark grey;
// a light grey face. The arrows carry black triangles. The track is a dither
// of white and light grey pixels.
#pragma once

#include "platform/base/CRect.h"
#include "platform/base/WinTypes.h"
#include "platform/window/CWnd.h"

// Scroll bar styles: orientation, and which edge of the creation rectangle a
// bar of the standard thickness keeps (without one of them the bar takes the
// rectangle as it is).
constexpr DWORD SBS_HORZ = 0x0000;
constexpr DWORD SBS_VERT = 0x0001;
constexpr DWORD SBS_TOPALIGN = 0x0002;
constexpr DWORD SBS_LEFTALIGN = 0x0002;
constexpr DWORD SBS_BOTTOMALIGN = 0x0004;
constexpr DWORD SBS_RIGHTALIGN = 0x0004;

// Which scroll bar ShowScrollBar and friends address: the control itself.
constexpr int SB_CTL = 2;

class CScrollBar : public CWnd {
public:
    // Thickness of a scroll bar made with an alignment style, in pixels.
    static constexpr int kThickness = 17;

    // A child window of pParentWnd with the SBS_ and WS_ bits of dwStyle
    // (visible with WS_VISIBLE), at rect in the parent's client coordinates
    // as the alignment style makes of it. The state set before is kept.
    BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);

    // With redraw and a shown window, a change asks for a paint of the bar.
    void SetScrollRange(int minPos, int maxPos, BOOL redraw = TRUE);
    void GetScrollRange(int* minPos, int* maxPos) const;
    // Returns the previous position.
    int SetScrollPos(int pos, BOOL redraw = TRUE);
    int GetScrollPos() const { return m_nPos; }

    // Shows or hides the bar's window.
    void ShowScrollBar(BOOL show = TRUE);
    // The window's visibility; without a window, what ShowScrollBar last
    // asked for.
    BOOL IsWindowVisible() const;

    // ---- geometry, from the client size and the state
    BOOL IsVertical() const;
    // The arrow at the start (up, or left for a horizontal bar) and at the end.
    CRect UpArrowRect() const;
    CRect DownArrowRect() const;
    CRect TrackRect() const;
    // Empty when the bar shows no thumb.
    CRect ThumbRect() const;

protected:
    void OnPaint() override;

private:
    int Clamp(int pos) const;
    // Length and thickness of the client area.
    int Along() const;
    int Across() const;
    // A rectangle given along the bar (from, to) across its whole thickness.
    CRect Span(int from, int to) const;
    int ArrowLength() const;
    void Redraw(BOOL redraw);

    int m_nMin = 0;
    int m_nMax = 0;
    int m_nPos = 0;
    bool m_bVisible = false;
};
