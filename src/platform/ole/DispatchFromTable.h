// IDispatch served from a class's dispatch table, for a class built on
// ComObject (Base lists IDispatch among its interfaces):
//
//   class CPlanner : public duvo::ole::DispatchFromTable<CPlanner, duvo::ole::ComObject<IDispatch>> {
//   public:
//       static const duvo::ole::DispatchTable<CPlanner>& DispatchMap();
//       // The library holding DispatchMap().Describe().
//       static std::shared_ptr<const duvo::ole::TypeLibrary> TypeLib();
//   };
//
// A class whose library is loaded at run time (from the registry) declares
// instead of TypeLib() a member
//       HRESULT GetTypeInfoOfGuid(LCID lcid, REFGUID guid, ITypeInfo** info);
// which GetTypeInfo asks for the type information of its interface.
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
    HRESULT GetTypeInfo(UINT index, LCID lcid, ITypeInfo** info) override {
        if (!info) return E_POINTER;
        *info = nullptr;
        if (index != 0) return DISP_E_BADINDEX;
        if constexpr (requires { Derived::TypeLib(); }) {
            return duvo::ole::GetTypeInfoOfGuid(Derived::TypeLib(), Derived::DispatchMap().Iid(), info);
        } else {
            return static_cast<Derived&>(*this).GetTypeInfoOfGuid(lcid, Derived::DispatchMap().Iid(), info);
        }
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
