#include "render/ReachableArea.h"

#include "platform/gdi/CDC.h"

CRect AireAtteinte(CDC& dc) {
    CRect clip;
    dc.GetClipBox(&clip);
    return clip;
}
