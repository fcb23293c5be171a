/*
 * Keeps the module's strings in one constant table, which ResourceHandle::FindString searches by
 * id.
 */
#include "resources/Strings.h"

#include <array>

namespace duvo::resources {
namespace {

using namespace std::string_view_literals;

// Use literals only: FindString returns the bare data pointer.
constexpr std::array kStrings{
    StringResource{IDS_DUVO, "DUVO Control"sv},
    StringResource{IDS_DUVO_PPG, "DUVO Property Page"sv},
    StringResource{IDS_DUVO_PPG_CAPTION, "General"sv},
};

}  // namespace

std::span<const StringResource> ModuleStrings() { return kStrings; }

}  // namespace duvo::resources
