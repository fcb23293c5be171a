// The record of the drawing calls made on one or more device contexts: one
// structured entry per call (Record.h), in call order, with the call's
// arguments resolved to device units, the state it drew with, the clip in
// force and the target it drew on. A device context records what it is asked
// to draw, before clipping: a call that draws nothing visible is recorded all
// the same, and a record-only context records without drawing. A memory
// context made compatible with a recording one records into the same
// recorder; its coordinates are its own device coordinates (pixels of its
// bitmap), and the BitBlt that copies it shows where they land.
//
// The text dump is formatted from the records when asked for, one line per
// call, fields separated by one space, "\n" after each line. Coordinates are
// decimal device units: a point "x,y", a rectangle "left,top,right,bottom"
// (as passed, half-open, not normalised). Colours are "#RRGGBB", red first,
// upper-case hex: COLORREF 0x67C1FA is #FAC167 (the top byte of a COLORREF is
// not drawn and not written). Targets, clips and pixels are not written.
//
//   FillSolidRect <rect> color=<colour>
//   FillRect <rect> brush=<brush>
//   Draw3dRect <rect> topleft=<colour> bottomright=<colour>
//   Rectangle <rect> pen=<pen> brush=<brush>[ <bk>]
//   LineTo <from> <to> pen=<pen>[ <bk>]
//   SetPixel <point> color=<colour>
//   TextOut <point> "<text>" font=<font> color=<colour> <bk>
//   DrawText <rect> "<text>" flags=<flags> font=<font> color=<colour> <bk>
//   BitBlt <rect> src=<point> rop=<rop>
//   PatBlt <rect> rop=<rop> brush=<brush>
//
//   <pen>    solid,<width>,<colour> | dot,… | dash,… | dashdot,… | dashdotdot,…
//            | insideframe,<width>,<colour> | null    (width in device pixels)
//   <brush>  <colour> | null
//   <bk>     bk=<colour> bkmode=opaque|transparent: written for text, and for
//            lines and rectangles drawn with a dotted or dashed pen (whose gaps
//            get the background colour in opaque mode)
//   <font>   "<face>",<height>,<weight>,<escapement> as the LOGFONT holds them
//            (height in logical units), followed by ",italic", ",underline",
//            ",strikeout" for each of those set
//   <text>   the bytes as UTF-8; '"' and '\' are written \" and \\, bytes
//            below 0x20, 0x7F and the five bytes Windows-1252 leaves undefined
//            as \xNN
//   <flags>  the DT_ names without their prefix joined by "|" (CENTER, RIGHT,
//            VCENTER, BOTTOM, WORDBREAK, SINGLELINE, NOCLIP, NOPREFIX), then
//            any unknown bits as 0x…; "0" for none (left, top)
//   <rop>    SRCCOPY, SRCPAINT, SRCAND, SRCINVERT, DSTINVERT, PATCOPY,
//            PATINVERT, BLACKNESS, WHITENESS, or 0x00XXXXXX
//
// Example: "DrawText 101,33,124,49 \"L21\" flags=CENTER|VCENTER|SINGLELINE|NOPREFIX
// font=\"Arial\",-12,400,0 color=#000000 bk=#FFFFFF bkmode=opaque".
// DT_CALCRECT measures and draws nothing: it is not recorded.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/gdi/Record.h"

namespace duvo::gdi {

class DeviceContext;

class Recorder {
public:
    // Records call as dc makes it now: dc's target, origin and clip.
    void Add(const DeviceContext& dc, Call call);
    // The target dc draws on, numbered when first met.
    TargetId TargetOf(const DeviceContext& dc);
    // The target of a surface the records drew on, if any did.
    std::optional<TargetId> FindSurface(const Surface& surface) const;

    const std::vector<Record>& records() const { return m_records; }
    const RecordTarget& target(TargetId id) const { return m_targets[id].target; }
    std::size_t targetCount() const { return m_targets.size(); }
    std::size_t size() const { return m_records.size(); }
    bool empty() const { return m_records.empty(); }

    // One formatted line per record, without the "\n".
    std::vector<std::string> lines() const;
    // Every line followed by "\n".
    std::string dump() const;
    // Forgets the records and the targets.
    void clear();

    static std::string Line(const Record& record);
    static std::string Color(COLORREF c);

private:
    struct Entry {
        RecordTarget target;
        const Surface* surface = nullptr;  // Surface targets: which surface, while it lives
        std::weak_ptr<const Surface> alive;
        std::uint64_t context = 0;  // Device targets: the context's serial
    };
    std::optional<TargetId> Find(const DeviceContext& dc) const;

    std::vector<Record> m_records;
    std::vector<Entry> m_targets;
    std::optional<TargetId> m_last;  // the target of the last record, looked at first
};

}  // namespace duvo::gdi
