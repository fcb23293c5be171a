// A program that hosts the planning chart control itself through the C++
// host API: it fills a planning, paints the chart into a buffer of its own
// and writes that buffer as a PNG file.
//
//     embed [OUTPUT.png]          (default: embed.png)
//
// Built against an installed runtime, with CMake (CMakeLists.txt beside
// this file: find_package(Duvo), Duvo::runtime) or with pkg-config:
//
//     c++ main.cpp $(pkg-config --cflags --libs duvo) -o embed
//
// The control must be registered (duvo-regsvr, or the package's install).
#include <duvo/Control.h>
#include <duvo/Host.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

namespace {

// ---- a PNG writer of a few lines: 8-bit RGB rows in stored (uncompressed)
// deflate blocks, enough for an example.
std::uint32_t Crc(const std::string& bytes) {
    std::uint32_t crc = 0xFFFFFFFFu;
    for (unsigned char byte : bytes) {
        crc ^= byte;
        for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return crc ^ 0xFFFFFFFFu;
}

void Put32(std::string& out, std::uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<char>((v >> shift) & 0xFF));
}

void Chunk(std::string& png, const char* type, const std::string& data) {
    Put32(png, static_cast<std::uint32_t>(data.size()));
    const std::string body = type + data;
    png += body;
    Put32(png, Crc(body));
}

bool WritePng(const std::string& path, const std::uint8_t* bgra, int width, int height,
              std::ptrdiff_t stride) {
    std::string raw;
    for (int y = 0; y < height; ++y) {
        raw.push_back(0);  // no filter
        const std::uint8_t* row = bgra + y * stride;
        for (int x = 0; x < width; ++x) {
            raw.push_back(static_cast<char>(row[4 * x + 2]));
            raw.push_back(static_cast<char>(row[4 * x + 1]));
            raw.push_back(static_cast<char>(row[4 * x]));
        }
    }
    std::string zlib = "\x78\x01";
    for (std::size_t at = 0; at < raw.size() || at == 0; at += 65535) {
        const std::size_t size = std::min<std::size_t>(65535, raw.size() - at);
        zlib.push_back(at + size == raw.size() ? 1 : 0);
        zlib.push_back(static_cast<char>(size & 0xFF));
        zlib.push_back(static_cast<char>(size >> 8));
        zlib.push_back(static_cast<char>(~size & 0xFF));
        zlib.push_back(static_cast<char>((~size >> 8) & 0xFF));
        zlib.append(raw, at, size);
    }
    std::uint32_t a = 1, b = 0;
    for (unsigned char byte : raw) {
        a = (a + byte) % 65521;
        b = (b + a) % 65521;
    }
    Put32(zlib, (b << 16) | a);

    std::string header;
    Put32(header, static_cast<std::uint32_t>(width));
    Put32(header, static_cast<std::uint32_t>(height));
    header += std::string("\x08\x02\x00\x00\x00", 5);  // 8 bits, RGB
    std::string png = "\x89PNG\r\n\x1a\n";
    Chunk(png, "IHDR", header);
    Chunk(png, "IDAT", zlib);
    Chunk(png, "IEND", "");
    std::ofstream file(path, std::ios::binary);
    file << png;
    return static_cast<bool>(file.flush());
}

}  // namespace

int main(int argc, char** argv) {
    const std::string output = argc > 1 ? argv[1] : "embed.png";
    constexpr int kWidth = 800, kHeight = 300;
    try {
        duvo::host::Host host;
        duvo::host::Control chart(host, "DUVO.DUVOCtrl.1", kWidth, kHeight);

        // A fortnight of May 2005 for a small workshop.
        chart.Put("iniPremierJour", "20050502");
        chart.Put("iniNbJours", 14);
        chart.Put("iniLargeurMarge", 150);
        chart.Put("iniAfficheGroupe", false);
        chart.Call("AddItem", 10, "Jean Dupont", "Chef d'équipe", 0xFFFFFF);
        chart.Call("AddItem", 20, "Sophie Martin", "Menuisière", 0xFFFFFF);
        chart.Call("AddItem", 30, "Scie à panneaux", "Machine", 0xF0F0F0);
        chart.Call("AddPlage", 1, 501, "Escalier", "Commande 1047", 0x1062C4, 0, 10, "20050503", "20050505");
        chart.Call("AddPlage", 2, 502, "Fenêtres", "Commande 1050", 0xA0611F, 0, 20, "20050509", "20050511");
        chart.Call("AddPlage", 3, 503, "Débit", "Commande 1050", 0x2E8B57, 0, 30, "20050504", "20050504");
        chart.Call("Refresh");

        // The application's own pixels: rows padded to a multiple of 64
        // bytes, as a toolkit's image may have them.
        const std::ptrdiff_t stride = (4 * kWidth + 63) / 64 * 64;
        std::vector<std::uint8_t> pixels(static_cast<std::size_t>(stride) * kHeight);
        chart.Paint({pixels.data(), kWidth, kHeight, stride});
        if (!WritePng(output, pixels.data(), kWidth, kHeight, stride)) {
            std::fprintf(stderr, "embed: cannot write %s\n", output.c_str());
            return 1;
        }
        std::printf("embed: wrote %s\n", output.c_str());
    } catch (const duvo::host::Error& error) {
        std::fprintf(stderr, "embed: %s\n", error.what());
        return 1;
    }
    return 0;
}
