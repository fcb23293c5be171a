/*
 * Registers the control's module, creates the control in a site over a form, and drives it through
 * COM interfaces. Each creation passes through one helper that refreshes the cached IDispatch,
 * which the calls by member name then use, so a control must be created before them. Failed
 * expectations here are recorded without stopping the test.
 */
#include "embedding/Container.h"

#include <gtest/gtest.h>

#include "platform/kernel/LastError.h"
#include "platform/kernel/Module.h"
#include "platform/ole/ComCreation.h"
#include "platform/ole/IProvideClassInfo.h"
#include "platform/ole/ITypeInfo.h"

namespace embedding_test {

// The folder and the registry variable are members, so they are already in place when the body
// runs and the registration lands in the temporary registry.
RegisteredModule::RegisteredModule() {
    const HMODULE module = LoadLibrary(kModule.c_str());
    EXPECT_NE(module, nullptr) << duvo::kernel::GetLastErrorText();
    if (!module) return;
    const auto registerServer = reinterpret_cast<HRESULT (*)()>(GetProcAddress(module, "DllRegisterServer"));
    // A missing export becomes E_FAIL, so it fails the expectation instead of calling through
    // null.
    EXPECT_EQ(registerServer ? registerServer() : E_FAIL, S_OK) << duvo::kernel::GetLastErrorText();
    FreeLibrary(module);
}

// Members are built in declaration order: the module is registered before the body looks up the
// ProgID, and the form exists before the site that refers to it.
Container::Container(CSize size)
    : form(system, size.cx, size.cy),
      site(std::make_unique<COleControlSite>(form, CRect(0, 0, size.cx, size.cy))) {
    EXPECT_EQ(CLSIDFromProgID(u"DUVO.DUVOCtrl.1", &clsid), S_OK) << duvo::kernel::GetLastErrorText();
}

HRESULT Container::Took(HRESULT hr) {
    // A failed creation clears the pointer, so no earlier control stays in use.
    control = SUCCEEDED(hr) ? As<IDispatch>() : nullptr;
    return hr;
}

HRESULT Container::Create() { return Took(site->CreateControl(clsid)); }
HRESULT Container::Create(IStream* state) { return Took(site->CreateControl(clsid, state)); }
HRESULT Container::Create(IPropertyBag* state) { return Took(site->CreateControl(clsid, state)); }

ComPtr<IConnectionPoint> Container::EventPoint() const {
    ComPtr<ITypeInfo> info;
    EXPECT_EQ(As<IProvideClassInfo>()->GetClassInfo(info.Out()), S_OK);
    const duvo::ole::CoClassDesc* coclass = info ? info->GetCoClassDesc() : nullptr;
    if (!coclass) return nullptr;
    EXPECT_EQ(coclass->clsid, clsid);
    // Both flags are needed: source marks interfaces the control calls out on, default picks the
    // main one among them.
    const IID events = coclass->Implemented(IMPLTYPEFLAG_FDEFAULT | IMPLTYPEFLAG_FSOURCE);
    ComPtr<IConnectionPoint> point;
    EXPECT_EQ(As<IConnectionPointContainer>()->FindConnectionPoint(events, point.Out()), S_OK);
    return point;
}

fake::Outcome Container::Call(const char16_t* member, std::vector<ComVariant> args) const {
    return fake::Invoke(control.get(), fake::IdOf(control.get(), member), DISPATCH_METHOD, std::move(args));
}

fake::Outcome Container::Get(const char16_t* property) const {
    return fake::Invoke(control.get(), fake::IdOf(control.get(), property), DISPATCH_PROPERTYGET);
}

fake::Outcome Container::Put(const char16_t* property, ComVariant value) const {
    return fake::Invoke(control.get(), fake::IdOf(control.get(), property), DISPATCH_PROPERTYPUT,
                        {std::move(value)});
}

void Container::Fill() const {
    EXPECT_EQ(Put(u"iniAfficheGroupe", ComVariant::Bool(false)).hr, S_OK);
    for (LONG id : {10, 20, 30})
        EXPECT_EQ(Call(u"AddItem", {L(id), S("Équipe"), S(""), L(0xFFFFFF)}).hr, S_OK);
    // Day 0 is 20 February, so this bar covers days 2 to 4, x 150 to 225. Cell(3, 1), at (187,
    // 61), falls inside it.
    EXPECT_EQ(Call(u"AddPlage", {L(1), L(501), S("Escalier"), S("Commande 1047"), L(0x1062C4), L(0), L(10),
                                 S("20050222"), S("20050224")})
                  .hr,
              S_OK);
    // February 2005 has 28 days, so these dates are the adjacent days 8 and 9.
    EXPECT_EQ(Call(u"AddPlage", {L(2), L(502), S("Fenêtres"), S(""), L(0xA0611F), L(0), L(20), S("20050228"),
                                 S("20050301")})
                  .hr,
              S_OK);
    EXPECT_EQ(Call(u"Refresh").hr, S_OK);
}

}  // namespace embedding_test
