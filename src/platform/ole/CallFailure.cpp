/*
 * Turns the result of a failed call into words, choosing by the result code. Codes that concern
 * one argument gain its position, an exception speaks through its own description, and everything
 * else goes to DescribeHResult.
 */
#include "CallFailure.h"

#include "Bstr.h"
#include "ComBstr.h"
#include "HResult.h"

namespace duvo::ole {

std::string DescribeCallFailure(HRESULT hr, std::optional<std::size_t> declared, UINT argCount, UINT argError,
                                const EXCEPINFO& exception) {
    const auto argument = [&](const char* what) {
        // An index outside the arguments passed names none of them, so the position is left out.
        if (argError >= argCount) return std::string(what);
        // Arguments are stored last first: of 3 passed, index 2 is argument 1 and index 0 is
        // argument 3.
        return std::string(what) + " in argument " + std::to_string(argCount - argError);
    };
    switch (hr) {
        case DISP_E_BADPARAMCOUNT:
            if (declared)
                return "wrong number of parameters (expected " + std::to_string(*declared) + ", got " +
                       std::to_string(argCount) + ")";
            return "wrong number of parameters (got " + std::to_string(argCount) + ")";
        case DISP_E_TYPEMISMATCH:
            return argument("type mismatch");
        case DISP_E_OVERFLOW:
            return argument("overflow");
        case DISP_E_PARAMNOTFOUND:
            return argument("parameter not found");
        case DISP_E_EXCEPTION:
            // A null or empty description falls back to scode, and a zero scode to hr itself.
            if (SysStringLen(exception.bstrDescription) > 0) return BstrToUtf8(exception.bstrDescription);
            return DescribeHResult(exception.scode ? exception.scode : hr);
        default:
            return DescribeHResult(hr);
    }
}

}  // namespace duvo::ole
