#include "platform/ole/ClassFactory.h"

#include <gtest/gtest.h>

#include "FakePlanner.h"

using duvo::ole::ComPtr;

namespace {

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
    EXPECT_EQ(GetFactory(fake::IID_DPlanner, none), CLASS_E_CLASSNOTAVAILABLE);
    EXPECT_FALSE(none);

    ComPtr<IClassFactory> factory;
    ASSERT_EQ(GetFactory(fake::CLSID_Planner, factory), S_OK);
    const auto outer = duvo::ole::MakeCom<fake::FakePlanner>();
    void* p = reinterpret_cast<void*>(1);
    EXPECT_EQ(factory->CreateInstance(outer.As<IUnknown>().get(), IID_IDispatch, &p), CLASS_E_NOAGGREGATION);
    EXPECT_EQ(p, nullptr);
    EXPECT_EQ(factory->CreateInstance(nullptr, IID_IClassFactory, &p), E_NOINTERFACE);
    EXPECT_EQ(p, nullptr);
    EXPECT_EQ(factory->CreateInstance(nullptr, IID_IDispatch, nullptr), E_POINTER);
}

TEST(ClassFactory, HoldsTheModuleWhileLockedOrReferenced) {
    ASSERT_TRUE(duvo::ole::ModuleCanUnload());
    {
        ComPtr<IClassFactory> factory;
        ASSERT_EQ(GetFactory(fake::CLSID_Planner, factory), S_OK);
        EXPECT_FALSE(duvo::ole::ModuleCanUnload());
    }
    ASSERT_TRUE(duvo::ole::ModuleCanUnload());  // no object left behind by the refused creation either
    IClassFactory& factory = fake::Factory();
    EXPECT_EQ(factory.LockServer(TRUE), S_OK);
    EXPECT_FALSE(duvo::ole::ModuleCanUnload());
    EXPECT_EQ(factory.LockServer(FALSE), S_OK);
    EXPECT_TRUE(duvo::ole::ModuleCanUnload());
    EXPECT_EQ(factory.LockServer(FALSE), E_UNEXPECTED);
    EXPECT_TRUE(duvo::ole::ModuleCanUnload());
}

}  // namespace
