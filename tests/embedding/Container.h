// A container of the control in a process that links the runtime only, as
// any application is: the module registered (its DllRegisterServer) in a
// registry of the test's own, a form on the headless display with a user's
// hands on it, and a site of the runtime's over the form holding the
// control made by its ProgID. The tests drive the control through its
// interfaces alone: IDispatch by member names, the embedding interfaces,
// the connection point.
//
// Fill() gives the chart of the tests: with the default properties (group
// bands off) on a 600 x 400 form, the item column is 100 pixels wide, the
// header 50 high, rows 20 high and the 20 day columns 25 wide from Sunday
// 20 February 2005 (day k between x = 100 + 25k and 125 + 25k; row r, from
// 1, between y = 51 + 20(r - 1) and 70 + 20(r - 1)).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "kernel/ScopedVariable.h"
#include "kernel/TempFolder.h"
#include "ole/Invoke.h"
#include "platform/base/CPoint.h"
#include "platform/embedding/COleControlSite.h"
#include "platform/ole/ComPtr.h"
#include "platform/ole/IConnectionPoint.h"
#include "platform/window/Form.h"
#include "platform/window/HeadlessDisplay.h"
#include "platform/window/InputInjector.h"
#include "platform/window/WindowSystem.h"

namespace embedding_test {

using duvo::ole::ComPtr;
using duvo::ole::ComVariant;

inline const std::string kModule = DUVO_MODULE;

inline ComVariant L(LONG v) { return ComVariant::Long(v); }
inline ComVariant S(const char* utf8) { return ComVariant::Utf8(utf8); }

// The module registered in a registry file of a temporary folder, which
// DUVO_REGISTRY names while it lives.
struct RegisteredModule {
    RegisteredModule();

    const kernel_test::TempFolder folder{"embedding"};
    const kernel_test::ScopedVariable registry{"DUVO_REGISTRY", (folder / "registry").c_str()};
};

struct Container {
    // A form of size with a site covering it; no control yet.
    explicit Container(CSize size = CSize(600, 400));

    // A control made into the site (started anew, or from a saved state);
    // control is its IDispatch.
    HRESULT Create();
    HRESULT Create(IStream* state);
    HRESULT Create(IPropertyBag* state);
    // The control's interface I, or null.
    template <class I>
    ComPtr<I> As() const {
        return ComPtr<IUnknown>(site->GetControlUnknown()).As<I>();
    }

    // The connection point of the events the control's class names as its
    // default source interface (its class information), as a container
    // finds it; null when there is none.
    ComPtr<IConnectionPoint> EventPoint() const;

    // Members by name, called late-bound.
    fake::Outcome Call(const char16_t* member, std::vector<ComVariant> args = {}) const;
    fake::Outcome Get(const char16_t* property) const;
    fake::Outcome Put(const char16_t* property, ComVariant value) const;

    // Items 10, 20 and 30 (rows 1 to 3); bar 501 of item 10 over days 2 to
    // 4, bar 502 of item 20 over days 8 and 9; then Refresh.
    void Fill() const;
    // The middle of day column k and of display row r.
    static CPoint Cell(int k, int r) { return CPoint(100 + 25 * k + 12, 51 + 20 * (r - 1) + 10); }

    RegisteredModule module;
    duvo::window::HeadlessDisplay display;
    duvo::window::WindowSystem system{display};
    duvo::window::Form form;
    duvo::window::InputInjector hands{display, form};
    CLSID clsid{};
    std::unique_ptr<COleControlSite> site;
    ComPtr<IDispatch> control;

private:
    // control after a creation that gave hr.
    HRESULT Took(HRESULT hr);
};

}  // namespace embedding_test
