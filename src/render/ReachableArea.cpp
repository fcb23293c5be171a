#include "render/ReachableArea.h"

#include "platform/gdi/CDC.h"

CRect AireAtteinte(CDC& dc) {
    // A context that is not live leaves the rectangle as it was: empty.
    CRect clip(0, 0, 0, 0);
    dc.GetClipBox(&clip);
    return clip;
}
