// What a band's drawing on a device context can reach, the one answer every
// band bounds its loops with, so that any layout (two billion days, a row
// height of 0) takes time in proportion to what can be seen.
#pragma once

#include "platform/base/CRect.h"

class CDC;

// In dc's logical coordinates: its clip box when the clip holds pixels;
// otherwise (a device that only records, whose clip holds none, or a clip
// emptied by the band's surface) the device's whole area.
CRect AireAtteinte(CDC& dc);
