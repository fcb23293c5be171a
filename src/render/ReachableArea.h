// What a band's drawing on a device context can reach, the one answer every
// band bounds its loops with, so that any layout (two billion days, a row
// height of 0) takes time in proportion to what can be seen.
#pragma once

#include "platform/base/CRect.h"

class CDC;

// In dc's logical coordinates: its clip box (CDC::GetClipBox), which on a
// device without pixels (one that only records, a document's page) is its
// nominal area cut by the clip; empty when nothing can be reached (a clip
// emptied by the band's surface, a window of 0 x 0, no context), and the
// band then draws nothing.
CRect AireAtteinte(CDC& dc);
