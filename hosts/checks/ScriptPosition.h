// Where a script made a call, and the line a warning about it takes:
//   atelier.lua:12: AddPlage: DateFin "20050501" is before DateDebut "20050503"
#pragma once

#include <string>
#include <string_view>

namespace duvo::checks {

struct ScriptPosition {
    std::string file;  // as the script's chunk names it
    int line = 0;
};

// "file:line: member: message", without a newline.
std::string WarningLine(const ScriptPosition& where, std::string_view member, std::string_view message);

}  // namespace duvo::checks
