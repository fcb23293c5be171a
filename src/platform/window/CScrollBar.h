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
// Input (ScrollBarInput.cpp). A left press (or the second press of a double
// click) takes the capture and sends the parent WM_VSCROLL (WM_HSCROLL for
// a horizontal bar) with the bar's HWND:
// - on an arrow: SB_LINEUP or SB_LINEDOWN, repeated while the button is held
//   on it, after kRepeatDelay then every kRepeatInterval milliseconds;
// - on the track before or after the thumb: SB_PAGEUP or SB_PAGEDOWN,
//   repeated in the same way while the pointer stays on that side of it;
// - on the thumb: a drag. Each pointer move sends SB_THUMBTRACK with the
//   position the thumb's place on the track stands for (the inverse of
//   ThumbRect, rounded to the nearest position, within the range); the
//   release sends SB_THUMBPOSITION with the last of them.
// The release ends every press with SB_ENDSCROLL. The bar never moves its
// own position: the parent sets it. A press on the track of a bar without a
// thumb sends nothing.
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

    // Auto-repeat of a held arrow or page press, in milliseconds.
    static constexpr UINT kRepeatDelay = 400;
    static constexpr UINT kRepeatInterval = 100;

protected:
    void OnPaint() override;
    void OnLButtonDown(UINT nFlags, CPoint point) override;
    void OnLButtonDblClk(UINT nFlags, CPoint point) override;
    void OnMouseMove(UINT nFlags, CPoint point) override;
    void OnLButtonUp(UINT nFlags, CPoint point) override;
    void OnTimer(UINT_PTR nIDEvent) override;
    void OnCaptureChanged(CWnd* pWnd) override;

private:
    int Clamp(int pos) const;
    // Length and thickness of the client area.
    int Along() const;
    int Across() const;
    // A rectangle given along the bar (from, to) across its whole thickness.
    CRect Span(int from, int to) const;
    int ArrowLength() const;
    void Redraw(BOOL redraw);

    // ---- input
    enum class Part { None, UpArrow, DownArrow, PageUp, PageDown, Thumb };
    Part PartAt(CPoint point) const;
    // The scroll code a press on part sends (not for the thumb).
    static UINT CodeOf(Part part);
    // A point's place along the bar.
    int AlongOf(CPoint point) const;
    // The position the thumb stands for when it starts at thumbFrom along
    // the bar.
    int PositionFor(int thumbFrom) const;
    void Notify(UINT code, int pos = 0);
    void EndPress();

    int m_nMin = 0;
    int m_nMax = 0;
    int m_nPos = 0;
    bool m_bVisible = false;

    Part m_pressed = Part::None;  // what the held press began on
    CPoint m_pointer;             // the pointer's last place during the press
    int m_grab = 0;               // thumb drag: the press's offset into the thumb
    int m_thumbFrom = 0;          // thumb drag: where the thumb began, along the bar
    int m_startPos = 0;           // thumb drag: the position then
    int m_trackPos = 0;           // thumb drag: the last position sent
};
