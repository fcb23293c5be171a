// The control created by its ProgID in a process other than the one that
// registered it, as a container creates it: the registry names the module,
// the module is loaded with dlopen, its factory makes the object; the module
// is unloaded only once no object and no lock is left; what fails is told.
#include <gtest/gtest.h>

#include <fstream>

#include "Registered.h"
#include "platform/kernel/LastError.h"
#include "platform/kernel/Module.h"
#include "platform/kernel/RegistryHelpers.h"
#include "platform/ole/ComBstr.h"
#include "platform/ole/ComCreation.h"
#include "platform/ole/ComPtr.h"
#include "platform/ole/ComVariant.h"
#include "platform/ole/IClassFactory.h"
#include "platform/ole/IDispatch.h"
#include "platform/ole/IProvideClassInfo.h"
#include "platform/ole/ITypeLib.h"
#include "testmodule/TestModule.h"

using namespace module_test;
using duvo::ole::ComPtr;

namespace {

// Takes a container's two steps: the ProgID gives the class id, the class id gives the object. The
// checks are EXPECT because ASSERT cannot be used in a function that returns a value; callers test
// the returned pointer before they use it.
ComPtr<IDispatch> CreateControl() {
    CLSID clsid;
    EXPECT_EQ(CLSIDFromProgID(u"DUVO.DUVOCtrl.1", &clsid), S_OK) << duvo::kernel::GetLastErrorText();
    ComPtr<IDispatch> control;
    EXPECT_EQ(CoCreateInstance(clsid, nullptr, CLSCTX_INPROC_SERVER, IID_IDispatch,
                               reinterpret_cast<void**>(control.Out())),
              S_OK)
        << duvo::kernel::GetLastErrorText();
    return control;
}

// Starts from the class id, so the ProgID key plays no part here.
ComPtr<test_module::ICompteur> CreateCompteur() {
    ComPtr<test_module::ICompteur> compteur;
    EXPECT_EQ(CoCreateInstance(test_module::CLSID_Compteur, nullptr, CLSCTX_ALL, test_module::IID_ICompteur,
                               reinterpret_cast<void**>(compteur.Out())),
              S_OK)
        << duvo::kernel::GetLastErrorText();
    return compteur;
}

// A property of an automation object read by its name.
duvo::ole::ComVariant Get(IDispatch* object, const char16_t* name) {
    // GetIDsOfNames takes an array of non-const strings, hence the cast and the array of one name.
    LPOLESTR names[] = {const_cast<LPOLESTR>(name)};
    DISPID id = DISPID_UNKNOWN;
    EXPECT_EQ(object->GetIDsOfNames(IID_NULL, names, 1, 0, &id), S_OK);
    DISPPARAMS none{nullptr, nullptr, 0, 0};
    duvo::ole::ComVariant result;
    EXPECT_EQ(object->Invoke(id, IID_NULL, 0, DISPATCH_PROPERTYGET, &none, &result.get(), nullptr, nullptr),
              S_OK);
    return result;
}

// As in Win32, GetModuleHandle finds a module that is already loaded and adds no reference, so
// asking neither loads the module nor holds it.
bool Loaded(const std::string& module) { return GetModuleHandle(module.c_str()) != nullptr; }

}  // namespace

TEST_F(RegistryTest, CreatesTheControlByItsProgIDFromTheRegisteredModule) {
    ASSERT_EQ(run_test::RunRegsvr({"-s", kControlModule}).status, 0);
    // The registration ran in the process of duvo-regsvr, so this process has not loaded the
    // module yet.
    EXPECT_FALSE(Loaded(kControlModule));
    {
        // The block ends the life of the control and of its type information before
        // CoFreeUnusedLibraries is called; a control still alive would keep the module loaded and
        // fail the last check.
        const ComPtr<IDispatch> control = CreateControl();
        ASSERT_TRUE(control);
        EXPECT_TRUE(Loaded(kControlModule)) << "loaded by the creation";
        EXPECT_EQ(Get(control.get(), u"iniNbJours").get().lVal, 20);
        // The variant that Get returns is a temporary that lasts to the end of the full
        // expression, so its string is still valid while BstrToUtf8 reads it.
        EXPECT_EQ(duvo::ole::BstrToUtf8(Get(control.get(), u"iniPremierJour").get().bstrVal), "20050220");

        // Its type information comes from the registry, read from the module.
        ComPtr<ITypeInfo> info;
        ASSERT_EQ(control->GetTypeInfo(0, 0x409, info.Out()), S_OK) << duvo::kernel::GetLastErrorText();
        EXPECT_EQ(info->GetInterfaceDesc()->name, "_DDUVO");
        ComPtr<ITypeInfo> classInfo;
        ASSERT_EQ(control.As<IProvideClassInfo>()->GetClassInfo(classInfo.Out()), S_OK);
        EXPECT_EQ(classInfo->GetCoClassDesc()->name, "DUVO");
    }
    CoFreeUnusedLibraries();
    EXPECT_FALSE(Loaded(kControlModule));
}

// Takes away one by one the things that hold a module: an object, a lock, a reference on the
// factory. Each check comes after a call of CoFreeUnusedLibraries, because that call does the
// unloading; releasing the last object does not.
TEST_F(RegistryTest, UnloadsAModuleOnlyWithNoObjectAndNoLock) {
    ASSERT_EQ(run_test::RunRegsvr({"-s", kControlModule}).status, 0);
    ASSERT_EQ(run_test::RunRegsvr({"-s", kTestModule}).status, 0);

    ComPtr<IDispatch> control = CreateControl();
    ComPtr<test_module::ICompteur> compteur = CreateCompteur();
    ASSERT_TRUE(control && compteur);
    EXPECT_EQ(compteur->Next(), 1);
    CoFreeUnusedLibraries();
    EXPECT_TRUE(Loaded(kControlModule) && Loaded(kTestModule)) << "an object of each is alive";

    // Releases the test module's object alone. The control is still alive, so one module must go
    // and the other must stay.
    compteur = nullptr;
    CoFreeUnusedLibraries();
    EXPECT_FALSE(Loaded(kTestModule)) << "each module counts its own objects";
    EXPECT_TRUE(Loaded(kControlModule));

    // A lock on the factory holds the module when no object is left.
    ComPtr<IClassFactory> factory;
    ASSERT_EQ(CoGetClassObject(test_module::CLSID_Compteur, CLSCTX_INPROC_SERVER, nullptr, IID_IClassFactory,
                               reinterpret_cast<void**>(factory.Out())),
              S_OK);
    // The lock is counted apart from the pointer it was made through: factory is cleared on the
    // next line and the module still has to stay.
    EXPECT_EQ(factory->LockServer(TRUE), S_OK);
    factory = nullptr;
    control = nullptr;
    CoFreeUnusedLibraries();
    EXPECT_FALSE(Loaded(kControlModule));
    EXPECT_TRUE(Loaded(kTestModule)) << "the lock holds it";
    // Unlocking needs a factory and the earlier pointer was given up, so the class object is
    // fetched again. The LockServer(FALSE) below balances the TRUE made through the first pointer.
    ASSERT_EQ(CoGetClassObject(test_module::CLSID_Compteur, CLSCTX_INPROC_SERVER, nullptr, IID_IClassFactory,
                               reinterpret_cast<void**>(factory.Out())),
              S_OK);
    EXPECT_EQ(factory->LockServer(FALSE), S_OK);
    CoFreeUnusedLibraries();
    EXPECT_TRUE(Loaded(kTestModule)) << "a reference on the factory holds it too";
    factory = nullptr;
    CoFreeUnusedLibraries();
    EXPECT_FALSE(Loaded(kTestModule));

    // The pointer CreateCompteur returns is a temporary that releases its object at the end of
    // this statement, so the call that follows finds nothing holding the module.
    EXPECT_EQ(CreateCompteur()->Next(), 1) << "loaded again, a new counter";
    CoFreeUnusedLibraries();
    EXPECT_FALSE(Loaded(kTestModule));
}

// Each row provokes one failure and checks the HRESULT together with a fragment of the last
// error's text. The rows share one registry, and a server path written by one row stays until a
// later row replaces it.
TEST_F(RegistryTest, TellsWhyAClassCannotBeCreated) {
    ASSERT_EQ(run_test::RunRegsvr({"-s", kTestModule}).status, 0);
    // SetKeyText takes the root apart from the path, so this path starts below HKEY_CLASSES_ROOT,
    // unlike kCompteurClass, which includes the root's name.
    const std::string server = "CLSID\\{7694E937-3208-4373-BEC9-5A11A47D3976}\\InprocServer32";
    struct Row {
        const char* note;
        std::string progID;      // created by ProgID when not empty, else by class id
        std::string serverPath;  // written into InprocServer32 first, when not empty
        DWORD context;
        HRESULT expected;
        std::string says;
    };
    const Row rows[] = {
        {"no such ProgID", "DUVO.Absent.1", "", CLSCTX_INPROC_SERVER, CO_E_CLASSSTRING,
         "no class is registered"},
        {"not a ProgID", "a\\b", "", CLSCTX_INPROC_SERVER, CO_E_CLASSSTRING, "not a ProgID"},
        {"only an out-of-process server asked for", "", "", CLSCTX_LOCAL_SERVER, REGDB_E_CLASSNOTREG,
         "only in-process servers"},
        {"a module that is gone", "", folder + "/absent.so", CLSCTX_INPROC_SERVER, CO_E_DLLNOTFOUND,
         "cannot find module"},
        {"a shared object that is no module", "", DUVO_RUNTIME, CLSCTX_INPROC_SERVER, CO_E_DLLNOTFOUND,
         "exports no DllGetResourceTable"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.note);
        if (!row.serverPath.empty()) {
            ASSERT_EQ(duvo::kernel::SetKeyText(HKEY_CLASSES_ROOT, server, nullptr, row.serverPath),
                      ERROR_SUCCESS);
        }
        HRESULT hr = S_OK;
        // Rows without a ProgID keep this class id; for the others CLSIDFromProgID is given the
        // variable to fill.
        CLSID clsid = test_module::CLSID_Compteur;
        if (!row.progID.empty()) {
            // Widens the name character by character, which is correct for ASCII alone; a ProgID
            // added to the rows has to stay within it.
            const std::u16string name(row.progID.begin(), row.progID.end());
            hr = CLSIDFromProgID(name.c_str(), &clsid);
        }
        void* object = reinterpret_cast<void*>(1);
        // When the ProgID lookup has failed, the creation is skipped, so that hr and the last
        // error's text are still those of the lookup.
        if (SUCCEEDED(hr)) hr = CoCreateInstance(clsid, nullptr, row.context, IID_IUnknown, &object);
        EXPECT_EQ(hr, row.expected);
        EXPECT_NE(duvo::kernel::GetLastErrorText().find(row.says), std::string::npos)
            << duvo::kernel::GetLastErrorText();
    }
    // Removes the class key and leaves the ProgID key. The two lookups then part ways: creation
    // finds no class, while the ProgID still gives its class id.
    ASSERT_EQ(duvo::kernel::DeleteKeyTree(HKEY_CLASSES_ROOT, "CLSID\\{7694E937-3208-4373-BEC9-5A11A47D3976}"),
              ERROR_SUCCESS);
    void* object = nullptr;
    EXPECT_EQ(CoCreateInstance(test_module::CLSID_Compteur, nullptr, CLSCTX_ALL, IID_IUnknown, &object),
              REGDB_E_CLASSNOTREG);
    CLSID clsid;
    EXPECT_EQ(CLSIDFromProgID(u"DUVO.Compteur.1", &clsid), S_OK) << "the ProgID key is still there";

    // The header now carries 2 where a registry file written by the module has 1, and both lookups
    // must report an unreadable registry instead of an absent class. The stream is a temporary, so
    // the text is flushed and the file closed before the next call reads it.
    std::ofstream(file, std::ios::trunc) << "DUVO REGISTRY 2\n";
    EXPECT_EQ(CLSIDFromProgID(u"DUVO.Compteur.1", &clsid), REGDB_E_READREGDB);
    EXPECT_EQ(CoCreateInstance(test_module::CLSID_Compteur, nullptr, CLSCTX_ALL, IID_IUnknown, &object),
              REGDB_E_READREGDB);
}
