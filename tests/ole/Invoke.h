// Calls through IDispatch the way a late-bound container does, for the tests.
#pragma once

#include <string>
#include <vector>

#include "platform/ole/ComDispParams.h"
#include "platform/ole/ComExcepInfo.h"
#include "platform/ole/ComVariant.h"

namespace fake {

struct Outcome {
    HRESULT hr = S_OK;
    duvo::ole::ComVariant result;
    UINT argError = ~0u;      // untouched unless the callee set it
    std::string description;  // of a DISP_E_EXCEPTION
    std::string source;
};

// A property put passes its one argument named DISPID_PROPERTYPUT; other
// calls pass args positionally, args[0] first.
inline Outcome Invoke(IDispatch* object, DISPID id, WORD flags,
                      std::vector<duvo::ole::ComVariant> args = {}) {
    Outcome o;
    duvo::ole::ComDispParams params = flags == DISPATCH_PROPERTYPUT
                                          ? duvo::ole::ComDispParams::ForPut(std::move(args.at(0)))
                                          : duvo::ole::ComDispParams(std::move(args));
    duvo::ole::ComExcepInfo exception;
    VARIANT result;
    VariantInit(&result);
    o.hr = object->Invoke(id, IID_NULL, 0, flags, params.get(), &result, exception.get(), &o.argError);
    o.result = duvo::ole::ComVariant::Attach(result);
    o.description = duvo::ole::BstrToUtf8(exception->bstrDescription);
    o.source = duvo::ole::BstrToUtf8(exception->bstrSource);
    return o;
}

inline DISPID IdOf(IDispatch* object, const char16_t* name) {
    DISPID id = 0;
    LPOLESTR names[] = {const_cast<LPOLESTR>(name)};
    object->GetIDsOfNames(IID_NULL, names, 1, 0, &id);
    return id;
}

}  // namespace fake
