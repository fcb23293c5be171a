// A variant as a short text for the checks: its type and value, e.g.
// "I4 20", "BOOL -1", "BSTR '20050220'" (UTF-8), "EMPTY".
#pragma once

#include <string>

#include "platform/ole/Variant.h"

namespace automation_test {

std::string ValueText(const VARIANT& v);

}  // namespace automation_test
