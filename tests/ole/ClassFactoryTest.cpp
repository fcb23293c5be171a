/*
 * Asks a class factory for objects as a container does, and then serves the same factory through
 * the program's own table of class objects. GetClassObject and CreateInstance hand out references
 * as raw pointers, which the tests give to a ComPtr with Attach. ModuleCanUnload tells whether an
 * object, a reference on the factory or a lock is still counted. Since tests assert it at their
 * start or end, each test has to give back what it took, or a later one fails.
 */
#include "platform/ole/ClassFactory.h"

#include <gtest/gtest.h>

#include "FakePlanner.h"
#include "platform/ole/ComCreation.h"

using duvo::ole::ComPtr;

namespace {

// Attach takes over the reference that the call handed out without adding another. p starts as
// null, so a refused call that writes nothing also leaves factory empty.
HRESULT GetFactory(REFCLSID clsid, ComPtr<IClassFactory>& factory) {
    void* p = nullptr;
    const HRESULT hr = duvo::ole::GetClassObject({&fake::Factory()}, clsid, IID_IClassFactory, &p);
    factory = ComPtr<IClassFactory>::Attach(static_cast<IClassFactory*>(p));
    return hr;
}

TEST(ClassFactory, CreatesObjectsOfItsClassForAContainer) {
    ComPtr<IClassFactory> factory;
    ASSERT_EQ(GetFactory(fake::CLSID_Planner, factory), S_OK);
    void* p = nullptr;
    ASSERT_EQ(factory->CreateInstance(nullptr, IID_IDispatch, &p), S_OK);
    const auto object = ComPtr<IDispatch>::Attach(static_cast<IDispatch*>(p));
    UINT count = 0;
    EXPECT_EQ(object->GetTypeInfoCount(&count), S_OK);
    EXPECT_EQ(count, 1u);
}

TEST(ClassFactory, RefusesWhatItCannotDo) {
    ComPtr<IClassFactory> none;
    // The id of an interface stands in for a class id that the factory list does not know.
    EXPECT_EQ(GetFactory(fake::IID_DPlanner, none), CLASS_E_CLASSNOTAVAILABLE);
    EXPECT_FALSE(none);

    ComPtr<IClassFactory> factory;
    ASSERT_EQ(GetFactory(fake::CLSID_Planner, factory), S_OK);
    const auto outer = duvo::ole::MakeCom<fake::FakePlanner>();
    // Starts from a non-null value that is never followed, so that the check after the call proves
    // that the refusal wrote null.
    void* p = reinterpret_cast<void*>(1);
    // The object to aggregate into is a real one, so the refusal concerns aggregation itself and
    // not a bad pointer.
    EXPECT_EQ(factory->CreateInstance(outer.As<IUnknown>().get(), IID_IDispatch, &p), CLASS_E_NOAGGREGATION);
    EXPECT_EQ(p, nullptr);
    EXPECT_EQ(factory->CreateInstance(nullptr, IID_IClassFactory, &p), E_NOINTERFACE);
    EXPECT_EQ(p, nullptr);
    EXPECT_EQ(factory->CreateInstance(nullptr, IID_IDispatch, nullptr), E_POINTER);
}

// Tries the two holds apart: first a reference without a lock, then a lock without a counted
// reference.
TEST(ClassFactory, HoldsTheModuleWhileLockedOrReferenced) {
    ASSERT_TRUE(duvo::ole::ModuleCanUnload());
    {
        ComPtr<IClassFactory> factory;
        ASSERT_EQ(GetFactory(fake::CLSID_Planner, factory), S_OK);
        EXPECT_FALSE(duvo::ole::ModuleCanUnload());
    }
    ASSERT_TRUE(duvo::ole::ModuleCanUnload());  // no object left behind by the refused creation either
    // A plain C++ reference adds nothing to the count, so in what follows the lock alone decides
    // whether the module can unload.
    IClassFactory& factory = fake::Factory();
    EXPECT_EQ(factory.LockServer(TRUE), S_OK);
    EXPECT_FALSE(duvo::ole::ModuleCanUnload());
    EXPECT_EQ(factory.LockServer(FALSE), S_OK);
    EXPECT_TRUE(duvo::ole::ModuleCanUnload());
    // One lock was made and one undone, so a further unlock has to be refused. A count that went
    // below zero would cancel a later lock.
    EXPECT_EQ(factory.LockServer(FALSE), E_UNEXPECTED);
    EXPECT_TRUE(duvo::ole::ModuleCanUnload());
}

}  // namespace

TEST(CoRegisterClassObject, AClassObjectOfTheProgramServesCreationByClassUntilRevoked) {
    // The registry (DUVO_REGISTRY names a file that does not exist) knows no
    // class.
    void* p = nullptr;
    EXPECT_EQ(CoCreateInstance(fake::CLSID_Planner, nullptr, CLSCTX_INPROC_SERVER, IID_IDispatch, &p),
              REGDB_E_CLASSNOTREG);
    IClassFactory& factory = fake::Factory();
    DWORD cookie = 0;
    ASSERT_EQ(CoRegisterClassObject(fake::CLSID_Planner, &factory, CLSCTX_INPROC_SERVER, REGCLS_MULTIPLEUSE,
                                    &cookie),
              S_OK);
    EXPECT_FALSE(duvo::ole::ModuleCanUnload()) << "the registration holds a reference on the factory";
    ASSERT_EQ(CoCreateInstance(fake::CLSID_Planner, nullptr, CLSCTX_INPROC_SERVER, IID_IDispatch, &p), S_OK);
    // The temporary takes over the new object's reference and releases it at the end of the
    // statement. After that the registration alone holds the module, which the check after the
    // revocation needs.
    ComPtr<IDispatch>::Attach(static_cast<IDispatch*>(p));
    EXPECT_EQ(CoCreateInstance(fake::CLSID_Planner, nullptr, CLSCTX_LOCAL_SERVER, IID_IDispatch, &p),
              REGDB_E_CLASSNOTREG)
        << "in-process only";

    // The cookie names this one registration. Revoking it releases the factory, and revoking it a
    // second time is refused.
    EXPECT_EQ(CoRevokeClassObject(cookie), S_OK);
    EXPECT_TRUE(duvo::ole::ModuleCanUnload()) << "released";
    EXPECT_EQ(CoCreateInstance(fake::CLSID_Planner, nullptr, CLSCTX_INPROC_SERVER, IID_IDispatch, &p),
              REGDB_E_CLASSNOTREG);
    EXPECT_EQ(CoRevokeClassObject(cookie), CO_E_OBJNOTREG);

    // Starts non-zero so that the check below can tell that the refused registrations set it to 0,
    // which leaves the caller no cookie to revoke.
    DWORD other = 7;
    EXPECT_EQ(
        CoRegisterClassObject(fake::CLSID_Planner, &factory, CLSCTX_LOCAL_SERVER, REGCLS_MULTIPLEUSE, &other),
        E_INVALIDARG);
    EXPECT_EQ(
        CoRegisterClassObject(fake::CLSID_Planner, &factory, CLSCTX_INPROC_SERVER, REGCLS_SINGLEUSE, &other),
        E_INVALIDARG);
    EXPECT_EQ(other, 0u);
    EXPECT_EQ(
        CoRegisterClassObject(fake::CLSID_Planner, nullptr, CLSCTX_INPROC_SERVER, REGCLS_MULTIPLEUSE, &other),
        E_POINTER);
    // None of the three refusals may have kept a reference on the factory.
    EXPECT_TRUE(duvo::ole::ModuleCanUnload());
}
