// A variant as a short text for the checks: its type and value, e.g.
// "I4 20", "BOOL -1", "BSTR \"20050220\"" (UTF-8), "R8 2.5", "DISPATCH",
// "DISPATCH null", "ARRAY 3 bytes", "EMPTY".
#pragma once

#include <string>

#include "platform/ole/Variant.h"

namespace duvo::test {

std::string VariantText(const VARIANT& v);

}  // namespace duvo::test
