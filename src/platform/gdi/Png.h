// PNG files of surfaces: written as 8-bit RGB, compressed with libdeflate;
// read through libpng from any PNG (grey, palette, alpha and 16-bit images
// are converted to RGB; alpha is dropped, not composited).
#pragma once

#include <optional>
#include <string>

#include "platform/gdi/Surface.h"

namespace duvo::gdi {

// Writes surface to path; false (with the reason in *error when given) when
// the surface is empty or the file cannot be written.
[[nodiscard]] bool WritePng(const Surface& surface, const std::string& path, std::string* error = nullptr);

// The image in path, or nothing (with the reason in *error) when it cannot be
// read, is not a PNG or exceeds the surface limits.
std::optional<Surface> ReadPng(const std::string& path, std::string* error = nullptr);

}  // namespace duvo::gdi
