// IDispatch served from a class's dispatch table, for a class built on
// ComObject (Base lists IDispatch among its interfaces):
//
//   class CPlanner : public duvo::ole::DispatchFromTable<CPlanner, duvo::ole::ComObject<IDispatch>> {
//   public:
//       static const duvo::ole::DispatchTable<CPlanner>& DispatchMap();
//       // The library holding DispatchMap().Describe().
//       static std::shared_ptr<const duvo::ole::TypeLibrary> TypeLib();
//   };
#pragma once

#include "DispatchTable.h"
#include "TypeLibObject.h"

namespace duvo::ole {

template <class Derived, class Base>
class DispatchFromTable : public Base {
public:
    HRESULT GetTypeInfoCount(UINT* count) override {
        if (!count) return E_POINTER;
        *count = 1;
        return S_OK;
    }
    HRESULT GetTypeInfo(UINT index, LCID, ITypeInfo** info) override {
        if (!info) return E_POINTER;
        *info = nullptr;
        if (index != 0) return DISP_E_BADINDEX;
        return GetTypeInfoOfGuid(Derived::TypeLib(), Derived::DispatchMap().Iid(), info);
    }
    HRESULT GetIDsOfNames(REFIID iid, LPOLESTR* names, UINT count, LCID, DISPID* ids) override {
        return Derived::DispatchMap().GetIDsOfNames(iid, names, count, ids);
    }
    HRESULT Invoke(DISPID id, REFIID iid, LCID, WORD flags, DISPPARAMS* params, VARIANT* result,
                   EXCEPINFO* exception, UINT* argError) override {
        return Derived::DispatchMap().Invoke(static_cast<Derived&>(*this), id, iid, flags, params, result,
                                             exception, argError);
    }
};

}  // namespace duvo::ole
