/*
 * Turns a value into short text for messages, choosing the form by the type it holds.
 */
#include "Value.h"

#include <cstdio>

namespace duvo::host {

std::string Describe(const Value& value) {
    struct Visitor {
        std::string operator()(std::monostate) const { return "nothing"; }
        std::string operator()(bool b) const { return b ? "true" : "false"; }
        std::string operator()(std::int32_t i) const { return std::to_string(i); }
        std::string operator()(double d) const {
            // Fifteen significant digits show 0.1 as 0.1, and the longest result, about 22
            // characters, fits with its ending zero.
            char text[32];
            std::snprintf(text, sizeof text, "%.15g", d);
            return text;
        }
        std::string operator()(const std::string& s) const { return "\"" + s + "\""; }
        std::string operator()(const Bytes& b) const { return std::to_string(b.size()) + " bytes"; }
    };
    return std::visit(Visitor{}, value);
}

}  // namespace duvo::host
