#include "platform/ole/ComObject.h"

#include <gtest/gtest.h>

#include "FakePlanner.h"
#include "TestObjects.h"

using duvo::ole::ComPtr;

namespace {

TEST(ComObject, AnswersItsInterfacesWithOneIdentity) {
    const auto planner = duvo::ole::MakeCom<fake::FakePlanner>();
    struct Row {
        const char* note;
        REFIID iid;
        HRESULT hr;
    };
    const Row rows[] = {
        {"IUnknown", IID_IUnknown, S_OK},
        {"IDispatch", IID_IDispatch, S_OK},
        {"IConnectionPointContainer", IID_IConnectionPointContainer, S_OK},
        {"IProvideClassInfo", IID_IProvideClassInfo, S_OK},
        {"IClassFactory", IID_IClassFactory, E_NOINTERFACE},
        {"an event interface", fake::IID_DPlannerEvents, E_NOINTERFACE},
    };
    const ComPtr<IDispatch> asDispatch = planner;
    const ComPtr<IConnectionPointContainer> asContainer = planner.As<IConnectionPointContainer>();
    ASSERT_TRUE(asContainer);
    const ComPtr<IUnknown> identity = asDispatch.As<IUnknown>();
    EXPECT_EQ(asContainer.As<IUnknown>(), identity);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.note);
        void* p = reinterpret_cast<void*>(1);
        EXPECT_EQ(asContainer->QueryInterface(row.iid, &p), row.hr);
        if (SUCCEEDED(row.hr)) {
            ASSERT_NE(p, nullptr);
            static_cast<IUnknown*>(p)->Release();
        } else {
            EXPECT_EQ(p, nullptr);
        }
    }
    EXPECT_EQ(asContainer->QueryInterface(IID_IUnknown, nullptr), E_POINTER);
}

TEST(ComObject, IsDestroyedWithItsLastReference) {
    ASSERT_TRUE(duvo::ole::ModuleCanUnload());
    {
        const auto planner = duvo::ole::MakeCom<fake::FakePlanner>();
        EXPECT_EQ(fake::RefCount(planner.get()), 1u);
        ComPtr<IDispatch> second = planner;
        EXPECT_EQ(fake::RefCount(planner.get()), 2u);
        EXPECT_FALSE(duvo::ole::ModuleCanUnload());
    }
    EXPECT_TRUE(duvo::ole::ModuleCanUnload());
}

}  // namespace
