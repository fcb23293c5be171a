/*
 * Builds the common prefix of warnings by plain appending, so callers supply a message without
 * position or newline.
 */
#include "ScriptPosition.h"

namespace duvo::checks {

std::string WarningLine(const ScriptPosition& where, std::string_view member, std::string_view message) {
    std::string line = where.file;
    line += ':';
    line += std::to_string(where.line);
    line += ": ";
    line += member;
    line += ": ";
    line += message;
    return line;
}

}  // namespace duvo::checks
