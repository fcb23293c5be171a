// Small objects and helpers the automation tests share.
#pragma once

#include "platform/ole/ComObject.h"
#include "platform/ole/IConnectionPoint.h"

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

}  // namespace fake
