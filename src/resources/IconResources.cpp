/*
 * Holds the module's icon, drawn as text in two sizes, and gives it out as a table searched by id.
 * The two drawings are gathered in kDuvoImages, which the single entry of kIcons ties to IDI_DUVO.
 * A compile-time check covers the table before ModuleIcons exposes it to the resource handle.
 */
#include <array>
#include <string_view>

#include "resources/Resources.h"

namespace duvo::resources {

namespace {

using namespace std::string_view_literals;

// A sheet of the planning chart in 16 colours (legend in
// platform/dialog/Icon.h): a black outline, a navy header band, silver day
// lines and three bars, red, green and blue, on white; transparent round it.
// clang-format off
constexpr std::array k32{
    "                                "sv,
    "                                "sv,
    "                                "sv,
    "  0000000000000000000000000000  "sv,
    "  0444444444444444444444444440  "sv,
    "  0444444444444444444444444440  "sv,
    "  0444444444444444444444444440  "sv,
    "  0444444444444444444444444440  "sv,
    "  0444444444444444444444444440  "sv,
    "  0ffff7ffff7ffff7ffff7ffff7f0  "sv,
    "  0ffff7ffff7ffff7ffff7ffff7f0  "sv,
    "  0ff0000000000000ffff7ffff7f0  "sv,
    "  0ff0999999999990ffff7ffff7f0  "sv,
    "  0ff0999999999990ffff7ffff7f0  "sv,
    "  0ff0999999999990ffff7ffff7f0  "sv,
    "  0ff0000000000000ffff7ffff7f0  "sv,
    "  0ffff7ffff7ffff7ffff7ffff7f0  "sv,
    "  0ffff7fff000000000000000f7f0  "sv,
    "  0ffff7fff022222222222220f7f0  "sv,
    "  0ffff7fff022222222222220f7f0  "sv,
    "  0ffff7fff022222222222220f7f0  "sv,
    "  0ffff7fff000000000000000f7f0  "sv,
    "  0ffff7ffff7ffff7ffff7ffff7f0  "sv,
    "  0f00000000000ff7ffff7ffff7f0  "sv,
    "  0f0ccccccccc0ff7ffff7ffff7f0  "sv,
    "  0f0ccccccccc0ff7ffff7ffff7f0  "sv,
    "  0f00000000000ff7ffff7ffff7f0  "sv,
    "  0ffff7ffff7ffff7ffff7ffff7f0  "sv,
    "  0000000000000000000000000000  "sv,
    "                                "sv,
    "                                "sv,
    "                                "sv,
};
// A simpler drawing of its own, not k32 scaled down: two bars, red and green, without outlines.
// The red one fills columns 3 to 8, counted from 0.
constexpr std::array k16{
    "                "sv,
    "                "sv,
    " 00000000000000 "sv,
    " 04444444444440 "sv,
    " 04444444444440 "sv,
    " 0fff7fff7ffff0 "sv,
    " 0f9999997ffff0 "sv,
    " 0f9999997ffff0 "sv,
    " 0fff7fff7ffff0 "sv,
    " 0fff72222222f0 "sv,
    " 0fff72222222f0 "sv,
    " 0fff7fff7ffff0 "sv,
    " 0fff7fff7ffff0 "sv,
    " 00000000000000 "sv,
    "                "sv,
    "                "sv,
};
// clang-format on

constexpr std::array kDuvoImages{dialog::IconImage{k32}, dialog::IconImage{k16}};

// Both sizes sit under one id, so a lookup of IDI_DUVO yields the icon with its two images.
constexpr std::array kIcons{
    dialog::IconResource{IDI_DUVO, kDuvoImages},
};

// Walks the table rather than naming the icon, so an entry added to kIcons is checked as well.
constexpr bool AllWellFormed() {
    for (const dialog::IconResource& icon : kIcons)
        if (!icon.WellFormed()) return false;
    return true;
}
// A row of the wrong length or a character outside the legend fails the build here, before the
// icon can be shown.
static_assert(AllWellFormed(), "every icon resource needs square images of hex digits and spaces");

}  // namespace

std::span<const dialog::IconResource> ModuleIcons() { return kIcons; }

}  // namespace duvo::resources
