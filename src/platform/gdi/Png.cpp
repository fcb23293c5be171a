#include "platform/gdi/Png.h"

#include <png.h>

#include <cstring>
#include <vector>

namespace duvo::gdi {

namespace {

void SetError(std::string* error, const std::string& text) {
    if (error) *error = text;
}

}  // namespace

bool WritePng(const Surface& surface, const std::string& path, std::string* error) {
    if (surface.empty()) {
        SetError(error, "empty surface");
        return false;
    }
    std::vector<unsigned char> rgb(static_cast<size_t>(surface.width()) * surface.height() * 3);
    unsigned char* out = rgb.data();
    for (int y = 0; y < surface.height(); ++y)
        for (int x = 0; x < surface.width(); ++x) {
            const Pixel p = surface.row(y)[x];
            *out++ = static_cast<unsigned char>(p >> 16);
            *out++ = static_cast<unsigned char>(p >> 8);
            *out++ = static_cast<unsigned char>(p);
        }
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(surface.width());
    image.height = static_cast<png_uint_32>(surface.height());
    image.format = PNG_FORMAT_RGB;
    if (!png_image_write_to_file(&image, path.c_str(), 0, rgb.data(), 0, nullptr)) {
        SetError(error, path + ": " + image.message);
        png_image_free(&image);
        return false;
    }
    return true;
}

std::optional<Surface> ReadPng(const std::string& path, std::string* error) {
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path.c_str())) {
        SetError(error, path + ": " + image.message);
        png_image_free(&image);
        return std::nullopt;
    }
    if (image.width < 1 || image.height < 1 || image.width > Surface::kMaxSide ||
        image.height > Surface::kMaxSide || std::int64_t{image.width} * image.height > Surface::kMaxPixels) {
        SetError(error, path + ": image too large");
        png_image_free(&image);
        return std::nullopt;
    }
    image.format = PNG_FORMAT_RGB;
    std::vector<unsigned char> rgb(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, rgb.data(), 0, nullptr)) {
        SetError(error, path + ": " + image.message);
        png_image_free(&image);
        return std::nullopt;
    }
    Surface surface(static_cast<int>(image.width), static_cast<int>(image.height));
    const unsigned char* in = rgb.data();
    for (int y = 0; y < surface.height(); ++y)
        for (int x = 0; x < surface.width(); ++x, in += 3)
            surface.row(y)[x] = (Pixel{in[0]} << 16) | (Pixel{in[1]} << 8) | in[2];
    return surface;
}

}  // namespace duvo::gdi
