// A property page: a child dialog from a template (WS_CHILD), with the
// caption its tab shows, that a property frame (PropertyFrame.h) makes by
// its class id and holds through IPropertyPage. A page class derives from
// COlePropertyPage and is made by its module's class factory.
//
// The page edits the objects the frame gives it (GetObjectArray). Its data
// exchange binds its controls to their properties: DDP_Text reads a
// property into a member when the page opens and, when the page is
// applied, gathers the member's value, which DDP_PostProcessing, at the end
// of the exchange, sets on every object (DDX_Text between the two carries
// the member to and from its control).
//
// The page tells its frame when the user changed something (SetModifiedFlag:
// its site's OnStatusChange, which enables Apply); the frame applies a
// modified page (Apply: the controls' values to the members and the
// properties through DoDataExchange) when the user presses OK or Apply.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/base/CString.h"
#include "platform/dialog/CDataExchange.h"
#include "platform/dialog/CDialog.h"
#include "platform/dialog/IPropertyPage.h"
#include "platform/ole/ComObject.h"
#include "platform/ole/ComPtr.h"
#include "platform/ole/ComVariant.h"
#include "platform/ole/IDispatch.h"

class COlePropertyPage : public CDialog, public duvo::ole::ComObject<IPropertyPage> {
public:
    // Template nIDTemplate and caption string nIDCaption of resources (which
    // must outlive the page; a caption it lacks is empty). module: the count
    // of the module whose code makes the page (the default argument is
    // evaluated there), held up while the page lives.
    COlePropertyPage(UINT nIDTemplate, UINT nIDCaption, const duvo::dialog::ResourceSource& resources,
                     duvo::ole::ModuleLock& module = duvo::ole::ThisModuleLock());

    // The page changed (its site is told) or is as applied.
    void SetModifiedFlag(BOOL bModified = TRUE);
    BOOL IsModified() const { return m_bModified; }

    // The objects the page edits, their count in *pnObjects.
    IDispatch* const* GetObjectArray(ULONG* pnObjects) const;

    // ---- IPropertyPage
    HRESULT SetPageSite(IPropertyPageSite* pPageSite) override;
    // E_FAIL for a page without a child template or when the window cannot
    // be made; E_UNEXPECTED when it has one.
    HRESULT Activate(HWND hWndParent, LPCRECT pRect, BOOL bModal) override;
    HRESULT Deactivate() override;
    // The caption and the template's size in its own units; E_FAIL for a
    // page without a child template.
    HRESULT GetPageInfo(PROPPAGEINFO* pPageInfo) override;
    // Each object's IDispatch; E_NOINTERFACE (the objects unchanged) for an
    // object without one.
    HRESULT SetObjects(ULONG cObjects, IUnknown** ppUnk) override;
    HRESULT Show(UINT nCmdShow) override;
    HRESULT Move(LPCRECT pRect) override;
    HRESULT IsPageDirty() override;
    // UpdateData(TRUE); the page is no longer modified. E_FAIL when the
    // exchange failed (the page stays modified).
    HRESULT Apply() override;

    // ---- the data exchange's bindings (DDP_Text, DDP_PostProcessing)
    // The property name from the first object that has it, as vt into
    // value; FALSE when none has it or it does not convert.
    BOOL GetPropertyValue(LPCTSTR name, VARTYPE vt, duvo::ole::ComVariant& value) const;
    // Keeps the property name to set at the end of the exchange, with what
    // gives its value then.
    void Gather(LPCTSTR name, std::function<duvo::ole::ComVariant()> value);
    // Sets every property kept on every object and forgets them; FALSE when
    // an object refused one (the others are set all the same).
    BOOL SetGathered();

private:
    struct Gathered {
        std::u16string name;
        std::function<duvo::ole::ComVariant()> value;
    };
    BOOL SetPropertyValue(const std::u16string& name, const duvo::ole::ComVariant& value) const;

    CString m_caption;
    bool m_bModified = false;
    duvo::ole::ComPtr<IPropertyPageSite> m_pageSite;
    std::vector<duvo::ole::ComPtr<IDispatch>> m_objects;
    std::vector<IDispatch*> m_objectPointers;
    std::vector<Gathered> m_gathered;
};

// The page's controls bound to properties of its objects, by name (see
// above). A page that binds none still ends its exchange with
// DDP_PostProcessing, as every page does.
void DDP_Text(CDataExchange* pDX, int nIDC, CString& member, LPCTSTR pszPropName);
void DDP_Text(CDataExchange* pDX, int nIDC, LONG& member, LPCTSTR pszPropName);
// When saving: sets every property the exchange gathered on the objects,
// then forgets them; an object refusing one fails the exchange
// (pDX->Fail()). Nothing when loading.
void DDP_PostProcessing(CDataExchange* pDX);
