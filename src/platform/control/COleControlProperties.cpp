// The Properties verb: the control's property pages in the property frame.
#include "platform/control/COleControl.h"
#include "platform/dialog/PropertyFrame.h"
#include "platform/embedding/IOleInPlace.h"

BOOL COleControl::OnProperties(LPMSG, HWND hWndParent, LPCRECT) {
    ULONG cPages = 0;
    const CLSID* pages = GetPropPageIDs(cPages);
    CString caption = AmbientDisplayName();
    if (caption.IsEmpty()) caption = GetUserTypeName();
    // Over the window the verb came from, else the site's.
    HWND owner = hWndParent;
    if (!owner && m_pClientSite) {
        if (const auto site = duvo::ole::ComPtr<IOleClientSite>(m_pClientSite).As<IOleWindow>())
            site->GetWindow(&owner);
    }
    // Held while the frame shows: its pages hold the control only as long
    // as they live.
    const duvo::ole::ComPtr<IUnknown> self(GetControllingUnknown());
    IUnknown* objects[] = {self.get()};
    return SUCCEEDED(OleCreatePropertyFrame(owner, 0, 0, caption, 1, objects, cPages, pages, 0));
}
