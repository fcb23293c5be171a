#include "render/ReachableArea.h"

#include "platform/gdi/CDC.h"
#include "platform/gdi/GdiConstants.h"

namespace {

constexpr int kClipNonVide = 2;  // GetClipBox's answer when the clip holds pixels

}  // namespace

CRect AireAtteinte(CDC& dc) {
    CRect clip;
    if (dc.GetClipBox(&clip) == kClipNonVide) return clip;
    CRect aire(0, 0, dc.GetDeviceCaps(HORZRES), dc.GetDeviceCaps(VERTRES));
    dc.DPtoLP(&aire);
    return aire;
}
