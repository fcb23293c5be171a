#include "resources/Resources.h"

#include <array>
#include <string_view>

namespace duvo::resources {

namespace {

using namespace std::string_view_literals;

constexpr COLORREF kNoir = RGB(0, 0, 0);
constexpr COLORREF kBlanc = RGB(255, 255, 255);
constexpr COLORREF kGris = RGB(192, 192, 192);
constexpr COLORREF kViolet = RGB(128, 0, 128);

constexpr std::array kNoirSurBlanc{PaletteEntry{'#', kNoir}, PaletteEntry{'.', kBlanc}};
constexpr std::array kVioletSurGris{PaletteEntry{'p', kViolet}, PaletteEntry{'.', kGris}};

// Columns and rows count from 0 at the top-left. Both boxes have a one-pixel
// black border and a white inside with a black bar on rows 4-5 over columns
// 2-7; the plus box adds a black bar on columns 4-5 over rows 2-7.
constexpr std::array kPlus{
    "##########"sv, "#........#"sv, "#...##...#"sv, "#...##...#"sv, "#.######.#"sv,
    "#.######.#"sv, "#...##...#"sv, "#...##...#"sv, "#........#"sv, "##########"sv,
};
constexpr std::array kMoins{
    "##########"sv, "#........#"sv, "#........#"sv, "#........#"sv, "#.######.#"sv,
    "#.######.#"sv, "#........#"sv, "#........#"sv, "#........#"sv, "##########"sv,
};
constexpr std::array kDuvo{
    "................"sv, "................"sv, "................"sv, "................"sv,
    "..pp...ppp.p..p."sv, ".p..p.p....p..p."sv, ".p..p.p.....pp.."sv, ".p..p.p.....pp.."sv,
    ".p..p.p.....pp.."sv, ".p..p.p....p..p."sv, "..pp...ppp.p..p."sv, "................"sv,
    "................"sv, "................"sv, "................"sv,
};

constexpr std::array kBitmaps{
    BitmapResource{IDB_DUVO, kDuvo, kVioletSurGris},
    BitmapResource{IDB_PLUS, kPlus, kNoirSurBlanc},
    BitmapResource{IDB_MOINS, kMoins, kNoirSurBlanc},
};

constexpr bool AllWellFormed() {
    for (const BitmapResource& b : kBitmaps) {
        if (!b.WellFormed()) return false;
    }
    return true;
}
static_assert(AllWellFormed(), "every bitmap resource needs rows of one width and characters of its palette");

}  // namespace

std::span<const BitmapResource> ModuleBitmaps() { return kBitmaps; }

const ResourceHandle& FindResourceHandle() {
    static const ResourceHandle module{ModuleBitmaps(), ModuleIcons(), ModuleDialogs(), ModuleStrings()};
    return module;
}

}  // namespace duvo::resources
