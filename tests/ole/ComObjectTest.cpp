/*
 * Checks how a COM object answers QueryInterface, counts its references and goes away with the
 * last of them. The fake planner serves for interfaces that a class lists itself. The small
 * interfaces further down add the two indirect cases: an interface reached because a listed one
 * derives from it, and one served by a member object. In each case the IUnknown obtained has to be
 * the same pointer, whichever interface was asked, since COM takes that pointer as the object's
 * identity.
 */
#include "platform/ole/ComObject.h"
#include "platform/ole/InterfacePart.h"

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
    // Identities are compared as IUnknown pointers because two interfaces of one object may lie at
    // different addresses. The two queries start from different interfaces and must meet at the
    // same pointer.
    const ComPtr<IUnknown> identity = asDispatch.As<IUnknown>();
    EXPECT_EQ(asContainer.As<IUnknown>(), identity);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.note);
        // A non-null start value lets the refused rows show that QueryInterface wrote null.
        void* p = reinterpret_cast<void*>(1);
        EXPECT_EQ(asContainer->QueryInterface(row.iid, &p), row.hr);
        if (SUCCEEDED(row.hr)) {
            ASSERT_NE(p, nullptr);
            // A successful query adds a reference that p holds as a raw pointer; without this
            // Release the planner would outlive the test.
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
        // MakeCom's pointer holds the first reference and second adds its own, so the count goes
        // from 1 to 2. Both are released at the end of the block, which destroys the planner.
        EXPECT_EQ(fake::RefCount(planner.get()), 1u);
        ComPtr<IDispatch> second = planner;
        EXPECT_EQ(fake::RefCount(planner.get()), 2u);
        EXPECT_FALSE(duvo::ole::ModuleCanUnload());
    }
    EXPECT_TRUE(duvo::ole::ModuleCanUnload());
}

}  // namespace

namespace {

// Two interfaces, the second derived from the first, and one served by a
// member object of the object.
struct IBase : IUnknown {
    static constexpr IID iid = {0x11111111, 0x2222, 0x3333, {4, 4, 4, 4, 4, 4, 4, 1}};
    virtual int Base() = 0;

protected:
    // Protected and not virtual: deleting through an interface pointer does not compile, so an
    // object's life is left to Release.
    ~IBase() = default;
};
struct IDerived : IBase {
    // Hides the iid inherited from IBase, so each interface keeps an id of its own. The Parent
    // line names IBase, which WithPart does not list but has to answer for.
    static constexpr IID iid = {0x11111111, 0x2222, 0x3333, {4, 4, 4, 4, 4, 4, 4, 2}};
    using Parent = IBase;
    virtual int Derived() = 0;

protected:
    ~IDerived() = default;
};
struct IPart : IUnknown {
    static constexpr IID iid = {0x11111111, 0x2222, 0x3333, {4, 4, 4, 4, 4, 4, 4, 3}};
    virtual int Part() = 0;

protected:
    ~IPart() = default;
};

class WithPart final : public duvo::ole::ComObject<IDerived> {
public:
    int Base() override { return 1; }
    int Derived() override { return 2; }

protected:
    // Lets a query reach the member part, since IPart is not among the bases of WithPart.
    void* FindPartInterface(REFIID iid) override { return m_part.Match(iid); }

private:
    // The part is given the object's identity when it is built, so a query or a reference made
    // through it goes to the whole object. It has no life of its own and lasts as long as the
    // object that contains it.
    struct Piece final : duvo::ole::InterfacePart<IPart> {
        using InterfacePart::InterfacePart;
        int Part() override { return 3; }
    };
    Piece m_part{*Identity()};
};

}  // namespace

TEST(ComObject, AnswersForTheInterfacesItsOwnDeriveFromAndForItsParts) {
    const auto object = duvo::ole::MakeCom<WithPart>();
    const ComPtr<IBase> base = object.As<IBase>();
    ASSERT_TRUE(base) << "IDerived's parent";
    EXPECT_EQ(base->Base(), 1);
    const ComPtr<IPart> part = object.As<IPart>();
    ASSERT_TRUE(part);
    EXPECT_EQ(part->Part(), 3);
    EXPECT_EQ(part.As<IUnknown>(), object.As<IUnknown>()) << "the part leads to the object's identity";
    // Goes back from the part to an interface of the object, which the part itself does not
    // implement.
    EXPECT_EQ(part.As<IDerived>()->Derived(), 2);
    // object, base and part hold one reference each, hence 3; the pointers made by As inside the
    // checks above are already released.
    EXPECT_EQ(fake::RefCount(object.get()), 3u) << "the part's references are the object's";
}
