#include "platform/gdi/CGdiObject.h"

#include "platform/gdi/GdiObject.h"
#include "platform/gdi/StockObjects.h"

using duvo::gdi::GdiObject;

CGdiObject::~CGdiObject() {
    if (!m_isWrapper) DeleteObject();
}

BOOL CGdiObject::Attach(HGDIOBJ h) {
    if (m_hObject || m_isWrapper || !GdiObject::IsLive(h)) return FALSE;
    m_hObject = h;
    if (!h->owner && !h->stock()) h->owner = this;
    return TRUE;
}

HGDIOBJ CGdiObject::Detach() {
    HGDIOBJ h = m_hObject;
    if (m_isWrapper) return h;
    m_hObject = nullptr;
    if (GdiObject::IsLive(h) && h->owner == this) h->owner = nullptr;
    return h;
}

BOOL CGdiObject::DeleteObject() {
    // A wrapper may be freed by the deletion below: nothing of this object is
    // touched after it.
    HGDIOBJ h = m_hObject;
    if (!m_isWrapper) m_hObject = nullptr;
    if (!GdiObject::IsLive(h)) return FALSE;
    if (h->owner == this) h->owner = nullptr;
    h->Delete();
    return TRUE;
}

BOOL CGdiObject::CreateStockObject(int index) {
    GdiObject* stock = duvo::gdi::StockObject(index);
    if (!stock || m_hObject || m_isWrapper) return FALSE;
    m_hObject = stock;
    return TRUE;
}

CGdiObject* CGdiObject::FromHandle(HGDIOBJ h) {
    if (!GdiObject::IsLive(h)) return nullptr;
    return h->owner ? h->owner : h->Wrapper();
}

BOOL CGdiObject::AttachNew(GdiObject* object) {
    if (m_hObject || m_isWrapper) {
        object->Delete();
        return FALSE;
    }
    m_hObject = object;
    object->owner = this;
    return TRUE;
}
