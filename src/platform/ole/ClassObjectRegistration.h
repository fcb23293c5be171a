// A class object registered as this program's for as long as the value
// lives (CoRegisterClassObject, then CoRevokeClassObject), as a program that
// serves a class itself does: a program with a module linked in makes its
// objects by class id without the registry or a module to load, and lets the
// module's factory go before it asks whether the module may unload.
#pragma once

#include "ComCreation.h"
#include "ComPtr.h"
#include "IUnknown.h"

namespace duvo::ole {

class ClassObjectRegistration {
public:
    // Registers classObject for clsid; Failed() when it is null or the
    // registration is refused.
    ClassObjectRegistration(REFCLSID clsid, const ComPtr<IUnknown>& classObject) {
        if (classObject)
            m_result = CoRegisterClassObject(clsid, classObject.get(), CLSCTX_INPROC_SERVER,
                                             REGCLS_MULTIPLEUSE, &m_cookie);
    }
    ~ClassObjectRegistration() {
        if (m_cookie) CoRevokeClassObject(m_cookie);
    }
    ClassObjectRegistration(const ClassObjectRegistration&) = delete;
    ClassObjectRegistration& operator=(const ClassObjectRegistration&) = delete;

    bool Failed() const { return FAILED(m_result); }

private:
    HRESULT m_result = E_POINTER;
    DWORD m_cookie = 0;
};

}  // namespace duvo::ole
