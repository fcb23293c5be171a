// What every dispatch table does whatever class it serves: the member
// descriptions, GetIDsOfNames, and the checks and coercions of Invoke before
// and after the handler runs. DispatchTable<T> adds the handlers.
//
// Invoke, step by step; the first failure is the result and the object is
// not touched (no handler runs):
//   iid not IID_NULL                        DISP_E_UNKNOWNINTERFACE
//   no member of that DISPID                DISP_E_MEMBERNOTFOUND
//   property: DISPATCH_PROPERTYPUT is a put, else DISPATCH_PROPERTYGET a get;
//   method: DISPATCH_METHOD is a call;
//   any other flags                         DISP_E_MEMBERNOTFOUND
//   get or call with named arguments        DISP_E_NONAMEDARGS
//   put with other than one argument        DISP_E_BADPARAMCOUNT
//   put whose value is not named
//     DISPID_PROPERTYPUT                    DISP_E_PARAMNOTFOUND
//   get with arguments; call with fewer
//     than its minimum or more than all
//     of its parameters                     DISP_E_BADPARAMCOUNT
//   an argument that does not coerce to its
//     parameter's type (VariantChangeType)  DISP_E_TYPEMISMATCH or
//                                           DISP_E_OVERFLOW, *argError its
//                                           index in rgvarg
// A VT_BYREF parameter takes a reference of exactly its type, or a
// VT_BYREF|VT_VARIANT whose variant holds that type (then the handler writes
// into that variant). A VT_VARIANT parameter takes anything as it is.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "DispatchCall.h"
#include "InterfaceDesc.h"

namespace duvo::ole {

class DispatchTableBase {
public:
    // The interface as type information shows it: each member with the
    // parameters it declares (a method with fewer required arguments than
    // parameters declares only the required ones).
    const InterfaceDesc& Describe() const { return m_declared; }
    const IID& Iid() const { return m_declared.iid; }

    // One name: the member's DISPID, compared case-insensitively. Names of
    // parameters (count > 1) are unknown: members take no named arguments.
    HRESULT GetIDsOfNames(REFIID iid, LPOLESTR* names, UINT count, DISPID* ids) const;

protected:
    DispatchTableBase(std::string name, REFIID iid, std::string help, WORD flags);

    enum class Access { Get, Put, Call };
    struct Prepared {
        std::size_t index = 0;
        Access access = Access::Call;
        std::optional<DispatchCall> call;
    };

    void AddMember(MemberDesc member);
    void SetMinArgs(std::size_t minArgs);
    void SetHelp(std::string help);

    // Everything before the handler: on success p names the member, the
    // access and holds the coerced arguments.
    HRESULT Prepare(DISPID id, REFIID iid, WORD flags, DISPPARAMS* params, EXCEPINFO* exception,
                    UINT* argError, Prepared& p) const;
    // Everything after a handler that succeeded: the result, coerced to the
    // declared type, to *result.
    void Finish(Prepared& p, VARIANT* result) const;

private:
    struct Entry {
        MemberDesc member;        // all parameters the handler receives
        std::size_t minArgs = 0;  // a call gives minArgs to all of them
    };

    std::vector<Entry> m_entries;
    InterfaceDesc m_declared;
};

}  // namespace duvo::ole
