// Raster tests read at a glance: a surface region as rows of characters, one
// per pixel, from a legend of colours. A colour missing from the legend shows
// as '?'.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/gdi/Surface.h"

namespace duvo::gdi::test {

using Legend = std::map<COLORREF, char>;

// '.' white, '#' black.
const Legend& BlackOnWhite();

std::vector<std::string> Rows(const Surface& surface, const Legend& legend = BlackOnWhite());

// The rows joined by newlines, for failure messages that show the picture.
std::string Picture(const std::vector<std::string>& rows);

// How many pixels of surface have colour c.
int Count(const Surface& surface, COLORREF c);

// The folder tests write images into ($DUVO_TEST_OUTPUT, else the working
// directory), with a trailing slash.
std::string OutputDir();

}  // namespace duvo::gdi::test
