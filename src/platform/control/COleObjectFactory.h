// A class factory of the framework: the factory of one class of a module,
// with the class's ProgID and its registration. Each is a global object of
// its module, listed in the module's state (AfxModuleState.h) from its
// construction to its destruction; DllGetClassObject finds it there, and
// DllRegisterServer asks every one to register its class.
//
//   class CPlannerFactory final : public COleObjectFactory {
//   public:
//       using COleObjectFactory::COleObjectFactory;
//       BOOL UpdateRegistry(BOOL bRegister) override { ... }
//   };
//   CPlannerFactory g_factory(CLSID_Planner, &CreateObject<CPlanner>, FALSE, "Planner.Planner.1");
#pragma once

#include "platform/control/AfxModuleState.h"
#include "platform/ole/ClassFactory.h"

// Makes a new object of class T (a ComObject with a default constructor),
// its interface iid in *object.
template <class T>
HRESULT CreateObject(REFIID iid, void** object) {
    const duvo::ole::ComPtr<T> created = duvo::ole::MakeCom<T>();
    return created->QueryInterface(iid, object);
}

class COleObjectFactory : public duvo::ole::ClassFactoryBase {
public:
    using CreateFunction = HRESULT (*)(REFIID iid, void** object);

    // create makes the objects; a factory whose class the module does not
    // provide yet has none, and answers CLASS_E_CLASSNOTAVAILABLE.
    // bMultiInstance: whether one running server serves several containers,
    // the class's own answer, which matters only to servers running in a
    // process of their own (none here).
    COleObjectFactory(REFCLSID clsid, CreateFunction create, BOOL bMultiInstance, LPCTSTR lpszProgID,
                      AFX_MODULE_STATE* state = AfxGetStaticModuleState());
    virtual ~COleObjectFactory();

    const CLSID& GetClassID() const { return Clsid(); }
    // Null for a class without a ProgID.
    LPCTSTR GetProgID() const { return m_lpszProgID; }
    BOOL IsMultiInstance() const { return m_bMultiInstance; }

    // Registers the class (bRegister TRUE) or unregisters it; FALSE when the
    // registry could not be written.
    virtual BOOL UpdateRegistry(BOOL bRegister) = 0;
    // Every factory of the module in the order they were made, stopping at
    // the first that fails; FALSE then, or when the module's InitInstance
    // refused.
    static BOOL UpdateRegistryAll(BOOL bRegister, AFX_MODULE_STATE* state = AfxGetStaticModuleState());

protected:
    HRESULT Create(REFIID iid, void** object) override;

private:
    AFX_MODULE_STATE* m_state;
    CreateFunction m_create;
    BOOL m_bMultiInstance;
    LPCTSTR m_lpszProgID;
};
