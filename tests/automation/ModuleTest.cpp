// The module's entry points: the class factories a container finds by class
// id, the objects they create, what the control reports of itself, and when
// the module may unload.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "CreatedControl.h"
#include "module/ClassIds.h"
#include "module/Module.h"
#include "platform/control/COleObjectFactory.h"
#include "platform/dialog/IPropertyPage.h"
#include "platform/kernel/Resources.h"
#include "platform/ole/IClassFactory.h"
#include "platform/ole/ITypeLib.h"
#include "resources/Resources.h"

using namespace automation_test;

namespace {

// The HRESULT is dropped, so a failure shows only as a null pointer, which the creation test
// asserts against before using the factory. The returned pointer owns one reference, and while it
// lives the module must not report that it may unload.
ComPtr<IClassFactory> Factory() {
    ComPtr<IClassFactory> factory;
    DllGetClassObject(CLSID_DUVO, IID_IClassFactory, reinterpret_cast<void**>(factory.Out()));
    return factory;
}

}  // namespace

TEST(Module, FindsTheControlFactoryByClassId) {
    struct Row {
        const char* note;
        CLSID clsid;
        IID iid;
        HRESULT expected;
    };
    const Row rows[] = {
        {"the control's factory", CLSID_DUVO, IID_IClassFactory, S_OK},
        {"its IUnknown", CLSID_DUVO, IID_IUnknown, S_OK},
        {"the property page's factory", CLSID_DUVOPropPage, IID_IClassFactory, S_OK},
        {"an interface factories do not have", CLSID_DUVO, IID_IDispatch, E_NOINTERFACE},
        {"the library id is no class", LIBID_DUVOLib, IID_IClassFactory, CLASS_E_CLASSNOTAVAILABLE},
        {"an interface id is no class", IID_DDUVO, IID_IClassFactory, CLASS_E_CLASSNOTAVAILABLE},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.note);
        // Starts as a junk non-null value so that a failing row proves DllGetClassObject itself
        // writes null. Starting from nullptr, the check below would pass even if the out pointer
        // were never touched.
        void* object = reinterpret_cast<void*>(1);
        EXPECT_EQ(DllGetClassObject(row.clsid, row.iid, &object), row.expected);
        EXPECT_EQ(object != nullptr, SUCCEEDED(row.expected));
        // A successful call hands over a reference. Keeping it would leave an object of the module
        // alive, and the unload test, which may run later in the same process, would fail at its
        // first assertion.
        if (object) static_cast<IUnknown*>(object)->Release();
    }
    EXPECT_EQ(DllGetClassObject(CLSID_DUVO, IID_IClassFactory, nullptr), E_POINTER);
}

TEST(Module, CreatesControlsWithTheirDefaultsAndInterfaces) {
    const ComPtr<IClassFactory> factory = Factory();
    ASSERT_TRUE(factory);
    CreatedControl first;
    CreatedControl second;
    ASSERT_TRUE(first.ctrl && second.ctrl);
    EXPECT_NE(first.ctrl, second.ctrl) << "each request makes a new control";
    EXPECT_EQ(first.ctrl->iniNbJours, 20);
    EXPECT_EQ(first.ctrl->iniPremierJour, "20050220");
    EXPECT_EQ(first.ctrl->m_tabPlages.GetSize(), 0);

    // COM guarantees one stable pointer per object only for IUnknown; pointers to its other
    // interfaces may differ. The loop therefore asks each interface for IUnknown and compares
    // that, not the raw pointers.
    const ComPtr<IUnknown> identity = first.dispatch.As<IUnknown>();
    for (const auto& iid : {IID_IDispatch, IID_IConnectionPointContainer, IID_IProvideClassInfo}) {
        void* p = nullptr;
        ASSERT_EQ(first.dispatch->QueryInterface(iid, &p), S_OK);
        // Attach takes over the reference QueryInterface already added, so the count is balanced
        // when the pointer goes out of scope.
        auto other = ComPtr<IUnknown>::Attach(static_cast<IUnknown*>(p));
        EXPECT_EQ(other.As<IUnknown>(), identity) << "one identity whatever the interface";
    }
    void* none = nullptr;
    EXPECT_EQ(first.dispatch->QueryInterface(IID_IClassFactory, &none), E_NOINTERFACE);

    void* object = nullptr;
    // A non-null outer object is a request for aggregation, which this factory refuses. The first
    // control's identity serves merely as an outer pointer that is not null.
    EXPECT_EQ(factory->CreateInstance(identity.get(), IID_IUnknown, &object), CLASS_E_NOAGGREGATION);
    EXPECT_EQ(factory->CreateInstance(nullptr, IID_IClassFactory, &object), E_NOINTERFACE);
    EXPECT_EQ(object, nullptr);
}

TEST(Module, ReportsTheControlClassAndItsDefaultEvents) {
    CreatedControl c;
    const auto info = c.dispatch.As<IProvideClassInfo>();
    ASSERT_TRUE(info);
    ComPtr<ITypeInfo> type;
    ASSERT_EQ(info->GetClassInfo(type.Out()), S_OK);
    ASSERT_EQ(type->GetTypeKind(), TKIND_COCLASS);
    const auto* coclass = type->GetCoClassDesc();
    EXPECT_EQ(coclass->name, "DUVO");
    EXPECT_EQ(coclass->clsid, CLSID_DUVO);
    EXPECT_EQ(coclass->Implemented(IMPLTYPEFLAG_FDEFAULT), IID_DDUVO);
    // The two flags together select the default outgoing interface, the one the control calls on
    // its container, while FDEFAULT alone selects the incoming one.
    EXPECT_EQ(coclass->Implemented(IMPLTYPEFLAG_FDEFAULT | IMPLTYPEFLAG_FSOURCE), IID_DDUVOEvents);

    UINT count = 0;
    EXPECT_EQ(c.dispatch->GetTypeInfoCount(&count), S_OK);
    EXPECT_EQ(count, 1u);
    ComPtr<ITypeInfo> dispatchType;
    // One type description is reported, so 0 is the only valid index; 0x409 is the locale id of US
    // English.
    ASSERT_EQ(c.dispatch->GetTypeInfo(0, 0x409, dispatchType.Out()), S_OK);
    EXPECT_EQ(dispatchType->GetInterfaceDesc()->name, "_DDUVO");
}

TEST(Module, HasTheTwoFactoriesWithTheirProgIDs) {
    struct Row {
        CLSID clsid;
        std::string progID;
    };
    const Row rows[] = {{CLSID_DUVO, "DUVO.DUVOCtrl.1"}, {CLSID_DUVOPropPage, "DUVO.DUVOPropPage.1"}};
    const std::vector<COleObjectFactory*>& factories = AfxGetStaticModuleState()->m_factories;
    // Together with the loop, which finds a factory for each of two different class ids, the size
    // check proves there is no third factory. It is an assertion because the later steps rely on
    // the list being complete.
    ASSERT_EQ(factories.size(), std::size(rows));
    for (const Row& row : rows) {
        SCOPED_TRACE(row.progID);
        const auto it = std::find_if(factories.begin(), factories.end(),
                                     [&](COleObjectFactory* f) { return f->GetClassID() == row.clsid; });
        ASSERT_NE(it, factories.end());
        EXPECT_EQ((*it)->GetProgID(), row.progID);
        EXPECT_FALSE((*it)->IsMultiInstance());
    }
    ComPtr<IClassFactory> page;
    ASSERT_EQ(DllGetClassObject(CLSID_DUVOPropPage, IID_IClassFactory, reinterpret_cast<void**>(page.Out())),
              S_OK);
    ComPtr<IPropertyPage> made;
    ASSERT_EQ(page->CreateInstance(nullptr, IID_IPropertyPage, reinterpret_cast<void**>(made.Out())), S_OK);
    PROPPAGEINFO info;
    ASSERT_EQ(made->GetPageInfo(&info), S_OK);
    EXPECT_EQ(info.title, "General") << "caption string 200";
    // A horizontal dialog unit is a quarter of the character width and a vertical one an eighth of
    // the height: 250 x 7 / 4 = 437.5 gives 438, and 62 x 14 / 8 = 108.5 gives 109. Truncation
    // would give 437 x 108.
    EXPECT_EQ(CSize(info.size), CSize(438, 109)) << "template 200: 250 x 62 units of 7 x 14 pixels, rounded";
}

TEST(Module, TheControlReportsItsIdentity) {
    CreatedControl c;
    ASSERT_TRUE(c.ctrl);
    char name[64];
    ASSERT_EQ(c.ctrl->GetUserTypeNameID(), 1u);
    EXPECT_GT(LoadString(AfxGetInstanceHandle(), c.ctrl->GetUserTypeNameID(), name, sizeof name), 0);
    EXPECT_EQ(std::string(name), "DUVO Control");
    EXPECT_EQ(c.ctrl->GetMiscStatus(), 0x20191u);
    ULONG count = 0;
    const CLSID* pages = c.ctrl->GetPropPageIDs(count);
    // Must hold before pages[0] is read, since the count is what bounds the array.
    ASSERT_EQ(count, 1u);
    EXPECT_EQ(pages[0], CLSID_DUVOPropPage);
    CLSID clsid = GUID_NULL;
    EXPECT_EQ(c.ctrl->GetClassID(&clsid), S_OK);
    EXPECT_EQ(clsid, CLSID_DUVO);
    // The mask isolates one bit, so the control's other flags can change without failing this
    // test.
    EXPECT_EQ(c.ctrl->GetControlFlags() & 0x20u, 0x20u) << "optimized drawing";
}

TEST(Module, TheModulesResourcesAreFoundByTypeAndId) {
    const HMODULE module = DllGetResourceTable();
    ASSERT_EQ(AfxGetInstanceHandle(), module) << "the module's handle is its table";
    struct Row {
        LPCTSTR type;
        UINT id;
        std::string text;  // for a string
    };
    const Row rows[] = {
        {RT_STRING, 1, "DUVO Control"},
        {RT_STRING, 2, "DUVO Property Page"},
        {RT_STRING, 200, "General"},
        {RT_BITMAP, 1, ""},
        {RT_BITMAP, 206, ""},
        {RT_BITMAP, 207, ""},
        {RT_CURSOR, 202, ""},
        {RT_CURSOR, 204, ""},
        {RT_ICON, 1, ""},
        {RT_DIALOG, 1, ""},
        {RT_DIALOG, 200, ""},
        {RT_VERSION, 1, ""},
        {RT_TYPELIB, 1, ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.type) + " " + std::to_string(row.id));
        const HRSRC found = FindResource(module, MAKEINTRESOURCE(row.id), row.type);
        ASSERT_NE(found, nullptr);
        // A row with an empty text only requires the resource to exist; its content is not
        // compared.
        if (!row.text.empty()) {
            // The string is built from the resource's size, not up to a terminator, so a stored
            // trailing zero or padding would make it longer than the expected text and fail.
            EXPECT_EQ(std::string(static_cast<const char*>(LoadResource(module, found)),
                                  SizeofResource(module, found)),
                      row.text);
        }
    }
    // The icon and the templates the module's dialogs are shown from.
    const duvo::resources::ResourceHandle& handle = duvo::resources::FindResourceHandle();
    // This compares addresses, not contents: both lookups must lead to the same data in the
    // module's table, and an equal copy would fail.
    EXPECT_EQ(LoadResource(module, FindResource(module, MAKEINTRESOURCE(IDI_DUVO), RT_ICON)),
              handle.FindIcon(IDI_DUVO));
    for (const UINT id : {IDD_ABOUTBOX_DUVO, IDD_PROPPAGE_DUVO}) {
        EXPECT_EQ(LoadResource(module, FindResource(module, MAKEINTRESOURCE(id), RT_DIALOG)),
                  handle.FindDialog(id))
            << id;
    }
    const auto* version = static_cast<const DUVO_VERSION_INFO*>(
        LoadResource(module, FindResource(module, MAKEINTRESOURCE(1), RT_VERSION)));
    // Each number packs two 16-bit parts: 0x00010000 is 1.0 and 0x00000001 is 0.1, so the file
    // version reads 1.0.0.1.
    EXPECT_EQ(version->fileVersionMS, 0x00010000u);
    EXPECT_EQ(version->fileVersionLS, 0x00000001u);
    EXPECT_EQ(std::string(version->translation), "040904b0");
}

TEST(Module, MayUnloadOnlyWhenNoObjectAndNoLockIsAlive) {
    ASSERT_EQ(DllCanUnloadNow(), S_OK) << "an earlier test left an object alive";
    {
        CreatedControl c;
        EXPECT_EQ(DllCanUnloadNow(), S_FALSE) << "a control is alive";
    }
    EXPECT_EQ(DllCanUnloadNow(), S_OK);
    {
        // The factory reference ends with this block but the lock taken in it does not, so the
        // S_FALSE after the block can come only from the lock.
        const ComPtr<IClassFactory> factory = Factory();
        EXPECT_EQ(DllCanUnloadNow(), S_FALSE) << "a reference on the factory";
        EXPECT_EQ(factory->LockServer(TRUE), S_OK);
    }
    EXPECT_EQ(DllCanUnloadNow(), S_FALSE) << "a lock";
    // Unlocking through a newly obtained factory shows that the lock is counted for the module,
    // not for the pointer that took it. The temporary reference is gone at the end of the
    // statement, before the last check.
    EXPECT_EQ(Factory()->LockServer(FALSE), S_OK);
    EXPECT_EQ(DllCanUnloadNow(), S_OK);
}
