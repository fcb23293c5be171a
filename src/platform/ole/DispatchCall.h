// One call of a member of a dispatch table, as its handler sees it: the
// arguments already coerced to the declared parameter types, in call order
// (a property put has its value as argument 0), and the result to fill.
//
// Each accessor reads an argument of the type it names and asserts that the
// member declares that type: Long for VT_I4, Short for VT_I2, Bool for
// VT_BOOL, Double for VT_R8, String and Utf8 for VT_BSTR, Dispatch for
// VT_DISPATCH, Unknown for VT_UNKNOWN; LongRef and ByteArrayRef give the
// caller's storage of a VT_BYREF|VT_I4 or VT_BYREF|VT_ARRAY|VT_UI1
// parameter, written through.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "ComVariant.h"
#include "IDispatch.h"
#include "InterfaceDesc.h"
#include "SafeArray.h"

namespace duvo::ole {

class DispatchCall {
public:
    // source names the interface in the exceptions the call reports.
    DispatchCall(const MemberDesc& member, std::vector<ComVariant> args, EXCEPINFO* exception,
                 std::string_view source);

    const MemberDesc& Member() const { return m_member; }
    std::size_t Count() const { return m_args.size(); }

    LONG Long(std::size_t i) const { return Typed(i, VT_I4).lVal; }
    SHORT Short(std::size_t i) const { return Typed(i, VT_I2).iVal; }
    // TRUE or FALSE.
    BOOL Bool(std::size_t i) const { return Typed(i, VT_BOOL).boolVal ? TRUE : FALSE; }
    double Double(std::size_t i) const { return Typed(i, VT_R8).dblVal; }
    // Windows-1252; a character with no form there becomes '?'.
    CString String(std::size_t i) const;
    std::string Utf8(std::size_t i) const;
    // Borrowed: valid during the call; may be null.
    IDispatch* Dispatch(std::size_t i) const { return Typed(i, VT_DISPATCH).pdispVal; }
    IUnknown* Unknown(std::size_t i) const { return Typed(i, VT_UNKNOWN).punkVal; }
    // The argument as coerced: for a VT_VARIANT parameter, the caller's value.
    const VARIANT& Arg(std::size_t i) const;

    LONG& LongRef(std::size_t i) const { return *Typed(i, VT_BYREF | VT_I4).plVal; }
    // The caller's array slot: the handler may write into the array or
    // replace it (destroying the old one). The slot may hold null.
    SAFEARRAY*& ByteArrayRef(std::size_t i) const { return *Typed(i, VT_BYREF | VT_ARRAY | VT_UI1).pparray; }

    // What a property get or a method returns; coerced to the declared type
    // after the handler.
    ComVariant& Result() { return m_result; }

    // Reports a failure the caller can read: fills its EXCEPINFO (when it
    // gave one) with the description and returns DISP_E_EXCEPTION, which the
    // handler returns.
    HRESULT Fail(std::string_view description) noexcept;

private:
    const VARIANT& Typed(std::size_t i, VARTYPE vt) const;

    const MemberDesc& m_member;
    std::vector<ComVariant> m_args;
    ComVariant m_result;
    EXCEPINFO* m_exception;
    std::string m_source;
};

}  // namespace duvo::ole
