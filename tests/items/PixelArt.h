// Pixels of a surface region as rows of characters, one per pixel, from a
// legend of colours; a colour missing from the legend shows as '?'.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/base/CRect.h"
#include "platform/gdi/Surface.h"

namespace duvo::items::test {

using Legend = std::map<COLORREF, char>;

std::vector<std::string> Art(const duvo::gdi::Surface& surface, const CRect& region, const Legend& legend);

// The rows joined by newlines, for failure messages that show the picture.
std::string Picture(const std::vector<std::string>& rows);

// The folder tests write images into ($DUVO_TEST_OUTPUT, else the working
// directory), with a trailing slash.
std::string OutputDir();

}  // namespace duvo::items::test
