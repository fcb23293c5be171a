/*
 * Turns a PDF into values a test can compare, by running the poppler tools and parsing what they
 * write. RunTool does the shared work: it starts a command, waits for it and hands back its exit
 * status and output, which PdfInfo and Words split into lines, while Rasterize reads the image
 * file its tool leaves. Temporary files carry the process id, so test processes sharing a folder
 * stay apart, but calls within one process reuse the same names and must not overlap.
 */
#include "Poppler.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

extern char** environ;

namespace print_test {

namespace {

std::string OutputFolder() {
    const char* folder = std::getenv("DUVO_TEST_OUTPUT");
    return folder ? folder : ".";
}

// The value of attribute name="..." in a line of pdftotext -bbox.
double Attribute(const std::string& line, const std::string& name) {
    const std::size_t at = line.find(name + "=\"");
    return at == std::string::npos ? 0 : std::atof(line.c_str() + at + name.size() + 2);
}

// The five entities pdftotext writes, back to their characters.
std::string Unescape(std::string text) {
    // The ampersand comes last, so that escaped text is decoded once: "&amp;lt;" becomes "&lt;",
    // where decoding the ampersand first would go on to "<".
    const std::pair<const char*, const char*> entities[] = {
        {"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&apos;", "'"}, {"&amp;", "&"}};
    for (const auto& [entity, character] : entities) {
        for (std::size_t at = text.find(entity); at != std::string::npos; at = text.find(entity, at + 1))
            text.replace(at, std::string(entity).size(), character);
    }
    return text;
}

}  // namespace

ToolResult RunTool(const std::vector<std::string>& argv) {
    const std::string outPath = OutputPath("tool.out");
    std::vector<std::string> args = argv;
    // posix_spawnp wants a null-terminated array of writable strings; these pointers lead into
    // args, which must stay unchanged until the call returns.
    std::vector<char*> pointers;
    for (std::string& a : args) pointers.push_back(a.data());
    pointers.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    ToolResult r;
    const int spawned = posix_spawnp(&pid, args[0].c_str(), &actions, nullptr, pointers.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // The tool could not be started: status keeps its -1, as it does below when a signal ends the
    // tool.
    if (spawned != 0) return r;
    int status = 0;
    waitpid(pid, &status, 0);
    if (WIFEXITED(status)) r.status = WEXITSTATUS(status);
    r.out = ReadFile(outPath);
    std::remove(outPath.c_str());
    return r;
}

std::string OutputPath(const std::string& name) {
    return OutputFolder() + "/" + std::to_string(::getpid()) + "-" + name;
}

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

bool Exists(const std::string& path) {
    struct stat st;
    return ::stat(path.c_str(), &st) == 0;
}

std::vector<std::string> FilesStartingWith(const std::string& folder, const std::string& prefix) {
    std::vector<std::string> names;
    std::error_code error;
    // With the error code given, a missing folder yields an empty list instead of an exception.
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        const std::string name = entry.path().filename().string();
        if (name.rfind(prefix, 0) == 0) names.push_back(name);
    }
    return names;
}

std::map<std::string, std::string> PdfInfo(const std::string& pdf) {
    std::map<std::string, std::string> fields;
    const ToolResult r = RunTool({"pdfinfo", pdf});
    if (r.status != 0) return fields;
    std::istringstream in(r.out);
    for (std::string line; std::getline(in, line);) {
        // Split at the first colon only, so a value may hold colons itself: "Title: a: b" gives
        // "a: b".
        const std::size_t colon = line.find(':');
        if (colon == std::string::npos) continue;
        const std::size_t value = line.find_first_not_of(' ', colon + 1);
        fields[line.substr(0, colon)] = value == std::string::npos ? "" : line.substr(value);
    }
    return fields;
}

std::shared_ptr<duvo::gdi::Surface> Rasterize(const std::string& pdf, int dpi, int x, int y, int width,
                                              int height) {
    const std::string stem = OutputPath("page");
    const ToolResult r = RunTool({"pdftoppm", "-r", std::to_string(dpi), "-aa", "no", "-aaVector", "no", "-x",
                                  std::to_string(x), "-y", std::to_string(y), "-W", std::to_string(width),
                                  "-H", std::to_string(height), "-singlefile", pdf, stem});
    // Read and removed before the status is checked, so a failed run leaves no image behind.
    const std::string ppm = ReadFile(stem + ".ppm");
    std::remove((stem + ".ppm").c_str());
    if (r.status != 0) return nullptr;
    // P6, width, height, 255, then the pixels.
    std::istringstream header(ppm);
    std::string magic;
    int w = 0, h = 0, max = 0;
    header >> magic >> w >> h >> max;
    // Exactly one whitespace byte parts the header from the pixels: in "P6\n100 50\n255\n" the
    // read of 255 stops at offset 13, so the pixels start at 14. Skipping more could swallow pixel
    // bytes that look like spaces.
    const std::size_t start = static_cast<std::size_t>(header.tellg()) + 1;
    if (magic != "P6" || max != 255 || ppm.size() < start + std::size_t(w) * h * 3) return nullptr;
    auto surface = std::make_shared<duvo::gdi::Surface>(w, h);
    const auto* p = reinterpret_cast<const unsigned char*>(ppm.data() + start);
    // Three bytes become one 0x00RRGGBB value, the form in which InkExtent compares with white.
    for (int row = 0; row < h; ++row)
        for (int col = 0; col < w; ++col, p += 3) surface->row(row)[col] = (p[0] << 16) | (p[1] << 8) | p[2];
    return surface;
}

std::vector<Word> Words(const std::string& pdf) {
    std::vector<Word> words;
    const ToolResult r = RunTool({"pdftotext", "-bbox", pdf, "-"});
    std::istringstream in(r.out);
    for (std::string line; std::getline(in, line);) {
        const std::size_t open = line.find("<word ");
        if (open == std::string::npos) continue;
        const std::size_t textStart = line.find('>', open) + 1;
        const std::size_t textEnd = line.find("</word>", textStart);
        words.push_back({Unescape(line.substr(textStart, textEnd - textStart)), Attribute(line, "xMin"),
                         Attribute(line, "yMin"), Attribute(line, "xMax"), Attribute(line, "yMax")});
    }
    return words;
}

Extent InkExtent(const duvo::gdi::Surface& surface) {
    // Starts inside out, so the first ink pixel sets all four sides. Right and bottom are one past
    // the last pixel: ink at x 3 to 7 gives left 3 and right 8, a width of 5. Any ink makes right
    // at least 1, so 0 at the end means there was none.
    Extent e{surface.width(), surface.height(), 0, 0};
    for (int y = 0; y < surface.height(); ++y)
        for (int x = 0; x < surface.width(); ++x) {
            if (surface.row(y)[x] == 0x00FFFFFF) continue;
            e.left = std::min(e.left, x), e.top = std::min(e.top, y);
            e.right = std::max(e.right, x + 1), e.bottom = std::max(e.bottom, y + 1);
        }
    return e.right == 0 ? Extent{} : e;
}

}  // namespace print_test
