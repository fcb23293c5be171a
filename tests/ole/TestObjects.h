// Small objects and helpers the automation tests share.
#pragma once

#include <string>

#include "platform/ole/ComObject.h"
#include "platform/ole/IConnectionPoint.h"
#include "platform/ole/Variant.h"

namespace fake {

// An object that answers IUnknown and IConnectionPointContainer only (no
// IDispatch).
class Opaque final : public duvo::ole::ComObject<IConnectionPointContainer> {
public:
    HRESULT FindConnectionPoint(REFIID, IConnectionPoint** point) override {
        if (point) *point = nullptr;
        return CONNECT_E_NOCONNECTION;
    }
};

// The references an object has.
template <class T>
ULONG RefCount(T* object) {
    object->AddRef();
    return object->Release();
}

// A variant as a short text: "I4 42", "BSTR \"x\"", "BOOL -1", "DISPATCH",
// "DISPATCH null", "ARRAY 3 bytes".
std::string Show(const VARIANT& v);

}  // namespace fake
