// An event sink that hands every event it hears to a function: the event's
// DISPID and its arguments in call order (borrowed for the call). A
// container's way to listen to an object without a dispatch table of its own.
#pragma once

#include <functional>
#include <span>

#include "ComObject.h"
#include "IDispatch.h"

namespace duvo::ole {

class FunctionSink final : public ComObject<IDispatch> {
public:
    using Handler = std::function<void(DISPID id, std::span<const VARIANT> args)>;

    explicit FunctionSink(Handler handler) : m_handler(std::move(handler)) {}

    HRESULT GetTypeInfoCount(UINT* count) override;
    HRESULT GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
    HRESULT GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override { return E_NOTIMPL; }
    // Any DISPID with DISPATCH_METHOD; a handler that throws gives
    // DISP_E_EXCEPTION (nothing crosses into the firing object).
    HRESULT Invoke(DISPID id, REFIID iid, LCID, WORD flags, DISPPARAMS* params, VARIANT* result, EXCEPINFO*,
                   UINT*) override;

private:
    Handler m_handler;
};

}  // namespace duvo::ole
