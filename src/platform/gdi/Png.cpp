#include "platform/gdi/Png.h"

#include <libdeflate.h>
#include <png.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <vector>

namespace duvo::gdi {

namespace {

void SetError(std::string* error, const std::string& text) {
    if (error) *error = text;
}

constexpr std::uint8_t kSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
constexpr int kLevel = 6;               // libdeflate's compression level
constexpr std::uint8_t kFilterSub = 1;  // each byte less the byte 3 to its left

void AppendBigEndian(std::vector<std::uint8_t>& out, std::uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<std::uint8_t>(v >> shift));
}

// Length, type, data and the CRC of type and data.
void AppendChunk(std::vector<std::uint8_t>& out, const char (&type)[5], const std::uint8_t* data,
                 size_t size) {
    AppendBigEndian(out, static_cast<std::uint32_t>(size));
    const size_t start = out.size();
    out.insert(out.end(), type, type + 4);
    if (size) out.insert(out.end(), data, data + size);
    AppendBigEndian(out,
                    static_cast<std::uint32_t>(libdeflate_crc32(0, out.data() + start, out.size() - start)));
}

// Each row as its filter byte and its R, G, B bytes filtered with Sub.
std::vector<std::uint8_t> FilteredRows(const Surface& surface) {
    const size_t w = static_cast<size_t>(surface.width());
    std::vector<std::uint8_t> out(static_cast<size_t>(surface.height()) * (1 + 3 * w));
    std::uint8_t* o = out.data();
    for (int y = 0; y < surface.height(); ++y) {
        const Pixel* row = surface.row(y);
        *o++ = kFilterSub;
        Pixel left = 0;
        for (size_t x = 0; x < w; ++x) {
            const Pixel p = row[x];
            *o++ = static_cast<std::uint8_t>((p >> 16) - (left >> 16));
            *o++ = static_cast<std::uint8_t>((p >> 8) - (left >> 8));
            *o++ = static_cast<std::uint8_t>(p - left);
            left = p;
        }
    }
    return out;
}

}  // namespace

// The image is written as one IDAT chunk: each row filtered with Sub (the
// difference from the pixel to its left) and the whole compressed at once by
// libdeflate at level 6. Chosen by measurement on a 1920 x 1080 planning:
// 14 ms and 1.3 times the size of libpng's default writer (zlib level 6,
// adaptive filters: 49 ms); zlib itself reaches 25 ms only at sizes past
// 1.4 times, and the Up filter compresses these images less well at the
// levels that are as fast.
bool WritePng(const Surface& surface, const std::string& path, std::string* error) {
    if (surface.empty()) {
        SetError(error, "empty surface");
        return false;
    }
    const std::vector<std::uint8_t> filtered = FilteredRows(surface);
    std::vector<std::uint8_t> file(std::begin(kSignature), std::end(kSignature));

    std::vector<std::uint8_t> header;
    AppendBigEndian(header, static_cast<std::uint32_t>(surface.width()));
    AppendBigEndian(header, static_cast<std::uint32_t>(surface.height()));
    // 8 bits per sample, RGB, deflate, adaptive filtering, no interlace.
    header.insert(header.end(), {8, 2, 0, 0, 0});
    AppendChunk(file, "IHDR", header.data(), header.size());

    libdeflate_compressor* compressor = libdeflate_alloc_compressor(kLevel);
    if (!compressor) {
        SetError(error, path + ": out of memory");
        return false;
    }
    std::vector<std::uint8_t> compressed(libdeflate_zlib_compress_bound(compressor, filtered.size()));
    const size_t size = libdeflate_zlib_compress(compressor, filtered.data(), filtered.size(),
                                                 compressed.data(), compressed.size());
    libdeflate_free_compressor(compressor);
    if (size == 0) {
        SetError(error, path + ": the image could not be compressed");
        return false;
    }
    AppendChunk(file, "IDAT", compressed.data(), size);
    AppendChunk(file, "IEND", nullptr, 0);

    std::FILE* out = std::fopen(path.c_str(), "wb");
    const bool written = out && std::fwrite(file.data(), 1, file.size(), out) == file.size();
    const bool closed = out && std::fclose(out) == 0;
    if (!written || !closed) {
        SetError(error, path + ": " + std::strerror(errno));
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
