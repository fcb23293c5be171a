// The module's string resources, in Windows-1252:
//
//   IDS_DUVO              1    "DUVO Control": the control's user type name
//   IDS_DUVO_PPG          2    "DUVO Property Page": the property page's
//                              user type name
//   IDS_DUVO_PPG_CAPTION  200  "General": the property page's caption
#pragma once

#include <span>
#include <string_view>

#include "platform/base/WinTypes.h"

constexpr UINT IDS_DUVO = 1;
constexpr UINT IDS_DUVO_PPG = 2;
constexpr UINT IDS_DUVO_PPG_CAPTION = 200;

namespace duvo::resources {

struct StringResource {
    UINT id;
    std::string_view text;  // a literal: a NUL follows its last byte
};

// Every string resource of the module, in id order.
std::span<const StringResource> ModuleStrings();

}  // namespace duvo::resources
