// Raster tests read at a glance: a surface, or a region of it, as rows of
// characters, one per pixel, from a legend of colours. A colour missing from
// the legend shows as '?'.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/base/CRect.h"
#include "platform/gdi/Surface.h"

namespace duvo::test {

using Legend = std::map<COLORREF, char>;

// '.' white, '#' black.
const Legend& BlackOnWhite();

std::vector<std::string> Rows(const gdi::Surface& surface, const Legend& legend = BlackOnWhite());
std::vector<std::string> Rows(const gdi::Surface& surface, const CRect& region, const Legend& legend);

// The rows joined by newlines, for failure messages that show the picture.
std::string Picture(const std::vector<std::string>& rows);

// How many pixels of surface have colour c.
int Count(const gdi::Surface& surface, COLORREF c);

// The folder tests write images into ($DUVO_TEST_OUTPUT, else the working
// directory), with a trailing slash.
std::string OutputDir();

}  // namespace duvo::test
