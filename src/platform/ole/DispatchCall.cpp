/*
 * Gives a handler checked access to its coerced arguments and a way to report failure. The typed
 * accessors go through Typed, which checks the tag before a union member is read, and Typed goes
 * through Arg, which checks the index. Both checks are asserts and vanish under NDEBUG.
 */
#include "DispatchCall.h"

#include <cassert>
#include <new>

namespace duvo::ole {

// member is kept by reference and must outlive the call; source is copied.
DispatchCall::DispatchCall(const MemberDesc& member, std::vector<ComVariant> args, EXCEPINFO* exception,
                           std::string_view source)
    : m_member(member), m_args(std::move(args)), m_exception(exception), m_source(source) {}

CString DispatchCall::String(std::size_t i) const { return BstrToCString(Typed(i, VT_BSTR).bstrVal); }

std::string DispatchCall::Utf8(std::size_t i) const { return BstrToUtf8(Typed(i, VT_BSTR).bstrVal); }

const VARIANT& DispatchCall::Arg(std::size_t i) const {
    assert(i < m_args.size() && "DispatchCall: argument index past the member's parameters");
    return m_args[i].get();
}

const VARIANT& DispatchCall::Typed(std::size_t i, [[maybe_unused]] VARTYPE vt) const {
    const VARIANT& v = Arg(i);
    assert(v.vt == vt && "DispatchCall: accessor of another type than the parameter's declared type");
    return v;
}

HRESULT DispatchCall::Fail(std::string_view description) noexcept {
    if (!m_exception) return DISP_E_EXCEPTION;
    *m_exception = EXCEPINFO{};
    m_exception->scode = E_FAIL;
    // Converting the texts allocates, and an exception leaving this noexcept function would end
    // the program.
    try {
        m_exception->bstrSource = ComBstr::FromUtf8(m_source).Detach();
        m_exception->bstrDescription = ComBstr::FromUtf8(description).Detach();
    } catch (const std::bad_alloc&) {
        // The failure is still reported, without its texts.
    }
    return DISP_E_EXCEPTION;
}

}  // namespace duvo::ole
