/*
 * Formats a variant for test checks by switching on its type tag and reading only the union member
 * that the tag makes valid.
 */
#include "ValueText.h"

#include "platform/ole/ComBstr.h"

namespace automation_test {

std::string ValueText(const VARIANT& v) {
    switch (v.vt) {
        case VT_EMPTY:
            return "EMPTY";
        case VT_I2:
            return "I2 " + std::to_string(v.iVal);
        case VT_I4:
            return "I4 " + std::to_string(v.lVal);
        case VT_BOOL:
            return "BOOL " + std::to_string(v.boolVal);
        case VT_BSTR:
            return "BSTR '" + duvo::ole::BstrToUtf8(v.bstrVal) + "'";
        // A double, for example, gives "vt 5", without its value.
        default:
            return "vt " + std::to_string(v.vt);
    }
}

}  // namespace automation_test
