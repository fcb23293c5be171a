// Memory of the test's own that a control paints into: height rows of
// stride pixels of four bytes, of which the first width are the picture's,
// all filled with a colour no paint gives (its alpha is not 255).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/gdi/Png.h"
#include "platform/gdi/Surface.h"
#include "platform/host/Input.h"

namespace host_test {

inline constexpr std::uint32_t kUntouched = 0x12345678;

// A pixel of bytes blue, green, red and alpha 255 from a colour 0x00BBGGRR.
constexpr std::uint32_t Opaque(std::uint32_t colorref) {
    return 0xFF000000u | ((colorref & 0xFF) << 16) | (colorref & 0xFF00) | ((colorref >> 16) & 0xFF);
}

struct Buffer {
    Buffer(int width, int height, int stride) : width(width), height(height), stride(stride) {
        words.assign(static_cast<std::size_t>(stride) * height, kUntouched);
    }
    duvo::host::PixelBuffer View() {
        return {reinterpret_cast<std::uint8_t*>(words.data()), width, height, std::ptrdiff_t{4} * stride};
    }
    std::uint32_t At(int x, int y) const { return words[static_cast<std::size_t>(y) * stride + x]; }
    // The picture as a PNG in the test output folder, to look at.
    void Write(const std::string& name) {
        const duvo::gdi::Surface view(words.data(), width, height, stride);
        duvo::gdi::Surface copy(view);
        const std::string folder = std::getenv("DUVO_TEST_OUTPUT") ? std::getenv("DUVO_TEST_OUTPUT") : "/tmp";
        (void)duvo::gdi::WritePng(copy, folder + "/" + name);
    }

    int width;
    int height;
    int stride;  // in pixels
    std::vector<std::uint32_t> words;
};

}  // namespace host_test
