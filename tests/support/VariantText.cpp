/*
 * Formats a variant by its type tag, reading only the union member that vt selects.
 */
#include "support/VariantText.h"

#include <cstdio>

#include "platform/ole/ComBstr.h"
#include "platform/ole/SafeArray.h"
#include "platform/ole/TypeLibraryPrinter.h"

namespace duvo::test {

std::string VariantText(const VARIANT& v) {
    switch (v.vt) {
        case VT_EMPTY:
            return "EMPTY";
        case VT_I2:
            return "I2 " + std::to_string(v.iVal);
        case VT_I4:
            return "I4 " + std::to_string(v.lVal);
        case VT_UI1:
            return "UI1 " + std::to_string(v.bVal);
        case VT_R8: {
            char buf[32];
            // Seventeen significant digits tell any two doubles apart, so 0.1 prints as
            // 0.10000000000000001.
            std::snprintf(buf, sizeof buf, "R8 %.17g", v.dblVal);
            return buf;
        }
        case VT_BOOL:
            // VARIANT_TRUE is -1, so a true that was stored as 1 shows up as different.
            return "BOOL " + std::to_string(v.boolVal);
        case VT_BSTR:
            return "BSTR \"" + ole::BstrToUtf8(v.bstrVal) + "\"";
        case VT_DISPATCH:
            return v.pdispVal ? "DISPATCH" : "DISPATCH null";
        case VT_UNKNOWN:
            return v.punkVal ? "UNKNOWN" : "UNKNOWN null";
        case VT_ARRAY | VT_UI1:
            // Only the first dimension is counted, which is the byte count of a one-dimensional
            // array.
            return v.parray ? "ARRAY " + std::to_string(v.parray->rgsabound[0].cElements) + " bytes"
                            : "ARRAY null";
        default:
            return "VT " + ole::TypeName(v.vt);
    }
}

}  // namespace duvo::test
