// The sizes a container's form can have, as a command line or a script
// gives them.
#pragma once

#include <string>

namespace duvo::container {

// "WxH" with each side 1 .. 65536 pixels and at most 2^27 pixels in all (the
// largest raster a form can have); false otherwise.
bool ParseSize(const std::string& text, int* width, int* height);
// The same for the value of a --size option, with the reason in *error.
bool ParseSizeOption(const std::string& text, int* width, int* height, std::string* error);
// Whether a form of that size can have pixels (the same limits).
bool IsValidSize(long long width, long long height);

}  // namespace duvo::container
