// The embedding interfaces of COleControl, each a member object of the
// control (an InterfacePart: its references and QueryInterface are the
// control's), so that their methods stay out of the control class's own
// names. Each forwards to the control; the control hands them out from
// FindPartInterface. Their code is in the file of what they do:
//
//   OleObjectPart       IOleObject          COleControlActivation.cpp
//   InPlaceObjectPart   IOleInPlaceObject   COleControlActivation.cpp
//   OleControlPart      IOleControl         COleControlAmbient.cpp
//   ViewObjectPart      IViewObject2        COleControlView.cpp
//   PersistStreamPart   IPersistStreamInit  COleControlPersist.cpp
//   PersistBagPart      IPersistPropertyBag COleControlPersist.cpp
#pragma once

#include "platform/embedding/IOleControl.h"
#include "platform/embedding/IOleInPlace.h"
#include "platform/embedding/IOleObject.h"
#include "platform/embedding/IViewObject.h"
#include "platform/ole/IPersist.h"
#include "platform/ole/InterfacePart.h"

class COleControl;

namespace duvo::control {

class OleObjectPart final : public ole::InterfacePart<IOleObject> {
public:
    explicit OleObjectPart(COleControl& control);

    HRESULT SetClientSite(IOleClientSite* pClientSite) override;
    HRESULT GetClientSite(IOleClientSite** ppClientSite) override;
    HRESULT Close(DWORD dwSaveOption) override;
    HRESULT DoVerb(LONG iVerb, const MSG* lpmsg, IOleClientSite* pActiveSite, LONG lindex, HWND hwndParent,
                   LPCRECT lprcPosRect) override;
    HRESULT GetUserClassID(CLSID* pClsid) override;
    HRESULT SetExtent(DWORD dwDrawAspect, SIZEL* psizel) override;
    HRESULT GetExtent(DWORD dwDrawAspect, SIZEL* psizel) override;
    HRESULT GetMiscStatus(DWORD dwAspect, DWORD* pdwStatus) override;

private:
    COleControl& m_control;
};

class InPlaceObjectPart final : public ole::InterfacePart<IOleInPlaceObject> {
public:
    explicit InPlaceObjectPart(COleControl& control);

    HRESULT GetWindow(HWND* phwnd) override;
    HRESULT InPlaceDeactivate() override;
    HRESULT UIDeactivate() override;
    HRESULT SetObjectRects(LPCRECT lprcPosRect, LPCRECT lprcClipRect) override;

private:
    COleControl& m_control;
};

class OleControlPart final : public ole::InterfacePart<IOleControl> {
public:
    explicit OleControlPart(COleControl& control);

    HRESULT OnAmbientPropertyChange(DISPID dispid) override;

private:
    COleControl& m_control;
};

class ViewObjectPart final : public ole::InterfacePart<IViewObject2> {
public:
    explicit ViewObjectPart(COleControl& control);

    HRESULT Draw(DWORD dwDrawAspect, LONG lindex, HDC hdcDraw, LPCRECT lprcBounds) override;
    HRESULT GetExtent(DWORD dwDrawAspect, LONG lindex, SIZEL* lpsizel) override;

private:
    COleControl& m_control;
};

class PersistStreamPart final : public ole::InterfacePart<IPersistStreamInit> {
public:
    explicit PersistStreamPart(COleControl& control);

    HRESULT GetClassID(CLSID* pClassID) override;
    HRESULT IsDirty() override;
    HRESULT Load(IStream* pStm) override;
    HRESULT Save(IStream* pStm, BOOL fClearDirty) override;
    HRESULT GetSizeMax(ULONGLONG* pcbSize) override;
    HRESULT InitNew() override;

private:
    COleControl& m_control;
};

class PersistBagPart final : public ole::InterfacePart<IPersistPropertyBag> {
public:
    explicit PersistBagPart(COleControl& control);

    HRESULT GetClassID(CLSID* pClassID) override;
    HRESULT InitNew() override;
    HRESULT Load(IPropertyBag* pPropBag) override;
    HRESULT Save(IPropertyBag* pPropBag, BOOL fClearDirty) override;

private:
    COleControl& m_control;
};

}  // namespace duvo::control
