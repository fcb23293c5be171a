// What a reader sees of a PDF, through the poppler tools (pdfinfo,
// pdftoppm, pdftotext) run as a user runs them.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/gdi/Surface.h"

namespace print_test {

// pdfinfo's fields ("Pages", "Page size", "Title" ...), empty when it fails.
std::map<std::string, std::string> PdfInfo(const std::string& pdf);

// The first page rasterized by pdftoppm at dpi without anti-aliasing, the
// part (x, y, width, height) in pixels of that resolution; null when it
// fails.
std::shared_ptr<duvo::gdi::Surface> Rasterize(const std::string& pdf, int dpi, int x, int y, int width,
                                              int height);

// A word of pdftotext -bbox: its text (UTF-8) and box in points from the
// page's top-left.
struct Word {
    std::string text;
    double xMin = 0, yMin = 0, xMax = 0, yMax = 0;
};
std::vector<Word> Words(const std::string& pdf);

// The box of the pixels of surface that are not white, as (left, top,
// right, bottom); all 0 when every pixel is white.
struct Extent {
    int left = 0, top = 0, right = 0, bottom = 0;
};
Extent InkExtent(const duvo::gdi::Surface& surface);

// A command's exit status and standard output.
struct ToolResult {
    int status = -1;
    std::string out;
};
ToolResult RunTool(const std::vector<std::string>& argv);

// A fresh path in the test output folder, named after name and the process.
std::string OutputPath(const std::string& name);
bool Exists(const std::string& path);
std::string ReadFile(const std::string& path);
// The names in folder that start with prefix.
std::vector<std::string> FilesStartingWith(const std::string& folder, const std::string& prefix);

}  // namespace print_test
