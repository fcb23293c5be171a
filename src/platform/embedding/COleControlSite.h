// The container's side of embedding: the site a container holds one control
// in, on one of its windows. Every container uses it the same way, and knows
// its control through interfaces only (IOleObject, IOleInPlaceObject,
// IOleControl, IViewObject2, the persistence interfaces, IDispatch):
//
//     COleControlSite site(form, CRect(0, 0, 800, 500));
//     CLSID clsid;
//     CLSIDFromProgID(u"DUVO.DUVOCtrl.1", &clsid);
//     site.CreateControl(clsid);          // made, given the site, started anew
//     site.DoVerb(OLEIVERB_UIACTIVATE);   // its window on the form, focused
//     auto control = ComPtr<IUnknown>(site.GetControlUnknown()).As<IDispatch>();
//     site.MoveWindow(CRect(0, 0, 640, 400));
//     site.Save(stream);                  // its persisted state
//     site.Close();                       // its window gone, the site taken back
//
// The control sees a COM object of the site's (IOleClientSite,
// IOleInPlaceSite and the ambient properties' IDispatch): in-place
// activation puts its window in the container's window at the site's
// rectangle; the ambient properties are those the container set here. Close
// (and the destructor) breaks the references the control and the site hold
// on each other; the site object answers nothing after it.
#pragma once

#include <map>

#include "platform/base/CRect.h"
#include "platform/embedding/IOleObject.h"
#include "platform/ole/ComPtr.h"
#include "platform/ole/ComVariant.h"
#include "platform/ole/IDispatch.h"
#include "platform/ole/IPropertyBag.h"
#include "platform/ole/IStream.h"
#include "platform/window/WindowTypes.h"

class CDC;
class CWnd;

namespace duvo::embedding {
class SiteObject;
}

class COleControlSite {
public:
    // A site on container's client area at rect (its client coordinates);
    // container must outlive it.
    COleControlSite(CWnd& container, const CRect& rect);
    // Closes the control.
    ~COleControlSite();
    COleControlSite(const COleControlSite&) = delete;
    COleControlSite& operator=(const COleControlSite&) = delete;

    // Makes an object of class clsid (CoCreateInstance) for this site: gives
    // it the site (first, when its status asks for it), starts it anew
    // (InitNew), or from the state a stream holds at its position or a bag
    // holds (Load), then gives it the site's size as its extent. Its window
    // comes with a verb (DoVerb). E_UNEXPECTED when the site holds a control
    // already; the creation's, IOleObject's or the loading's failure
    // otherwise, with no control left.
    HRESULT CreateControl(REFCLSID clsid);
    HRESULT CreateControl(REFCLSID clsid, IStream* state);
    HRESULT CreateControl(REFCLSID clsid, IPropertyBag* state);

    // The control, or null before CreateControl and after Close.
    IUnknown* GetControlUnknown() const { return m_object.get(); }
    // The control's window, or null while it is not active in place.
    HWND GetControlWindow() const;
    // Whether the control told the site it is active in place, UI-active.
    bool IsInPlaceActive() const { return m_inPlaceActive; }
    bool IsUIActive() const { return m_uiActive; }

    // Runs a verb of the control (IOleObject::DoVerb) in the container's
    // window at the site's rectangle; E_UNEXPECTED without a control.
    HRESULT DoVerb(LONG iVerb, const MSG* lpMsg = nullptr);
    // The site's new rectangle: the control's extent, and its window's place
    // when it is active in place.
    HRESULT MoveWindow(const CRect& rect);
    // Draws the control into the container's context pDC in bounds
    // (IViewObject2::Draw).
    HRESULT Draw(CDC* pDC, const CRect& bounds);

    // Saves the control's state into a stream (IPersistStreamInit) or a bag
    // (IPersistPropertyBag); fClearDirty: it counts as saved afterwards.
    HRESULT Save(IStream* state, BOOL fClearDirty = TRUE);
    HRESULT Save(IPropertyBag* state, BOOL fClearDirty = TRUE);
    // The state the control asked the site to save (IOleClientSite::SaveObject,
    // when it closes with a changed state and OLECLOSE_SAVEIFDIRTY), or null.
    IStream* GetSavedState() const { return m_saved.get(); }

    // Sets an ambient property of the container (DISPID_AMBIENT_...) and
    // tells the control (IOleControl::OnAmbientPropertyChange).
    void SetAmbientProperty(DISPID dispid, const duvo::ole::ComVariant& value);
    // The value set, or null.
    const duvo::ole::ComVariant* FindAmbientProperty(DISPID dispid) const;

    // Closes the control (IOleObject::Close with dwSaveOption: its window
    // goes), takes the site back and releases it; nothing without a control.
    void Close(DWORD dwSaveOption = OLECLOSE_NOSAVE);

private:
    friend class duvo::embedding::SiteObject;

    template <class Start>
    HRESULT Create(REFCLSID clsid, Start start);
    // The container's client area: what the control may show in.
    CRect ClipRect() const;

    CWnd& m_container;
    CRect m_rect;
    duvo::ole::ComPtr<duvo::embedding::SiteObject> m_site;
    duvo::ole::ComPtr<IOleObject> m_object;
    duvo::ole::ComPtr<IStream> m_saved;
    std::map<DISPID, duvo::ole::ComVariant> m_ambient;
    bool m_inPlaceActive = false;
    bool m_uiActive = false;
};
