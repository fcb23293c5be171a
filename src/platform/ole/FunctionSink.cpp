/*
 * Turns IDispatch::Invoke calls into calls of one stored function, offers no type information, and
 * reports the function's standard exceptions as a result code.
 */
#include "FunctionSink.h"

#include <algorithm>
#include <exception>
#include <vector>

namespace duvo::ole {

HRESULT FunctionSink::GetTypeInfoCount(UINT* count) {
    if (!count) return E_POINTER;
    *count = 0;
    return S_OK;
}

HRESULT FunctionSink::Invoke(DISPID id, REFIID iid, LCID, WORD flags, DISPPARAMS* params, VARIANT* result,
                             EXCEPINFO*, UINT*) {
    if (iid != IID_NULL) return DISP_E_UNKNOWNINTERFACE;
    if (!(flags & DISPATCH_METHOD)) return DISP_E_MEMBERNOTFOUND;
    if (!params || (params->cArgs > 0 && !params->rgvarg)) return E_POINTER;
    if (result) VariantInit(result);
    try {
        std::vector<VARIANT> args(params->rgvarg, params->rgvarg + params->cArgs);
        // Arguments arrive last first. Reversing a shallow copy leaves the caller's array alone,
        // and strings and objects still belong to the caller.
        std::reverse(args.begin(), args.end());
        m_handler(id, args);
    } catch (const std::exception&) {
        return DISP_E_EXCEPTION;
    }
    return S_OK;
}

}  // namespace duvo::ole
