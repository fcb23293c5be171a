/*
 * Ties a C++ holder to the drawing object behind its handle. The holder keeps the handle, and the
 * object's owner field points back to the holder that FromHandle should return. Detaching and
 * deleting therefore clear that field when it names this holder, or it would dangle.
 */
#include "platform/gdi/CGdiObject.h"

#include "platform/gdi/GdiObject.h"
#include "platform/gdi/StockObjects.h"

using duvo::gdi::GdiObject;

CGdiObject::~CGdiObject() {
    if (!m_isWrapper) DeleteObject();
}

BOOL CGdiObject::Attach(HGDIOBJ h) {
    GdiObject* o = GdiObject::FromHandle(h);
    if (m_hObject || m_isWrapper || !o) return FALSE;
    m_hObject = h;
    // The first holder stays the owner when a second attaches the same handle. Stock objects are
    // shared and get no owner.
    if (!o->owner && !o->stock()) o->owner = this;
    return TRUE;
}

HGDIOBJ CGdiObject::Detach() {
    HGDIOBJ h = m_hObject;
    // A wrapper stays bound to its object, so it reports the handle but keeps it.
    if (m_isWrapper) return h;
    m_hObject = nullptr;
    if (GdiObject* o = GdiObject::FromHandle(h); o && o->owner == this) o->owner = nullptr;
    return h;
}

BOOL CGdiObject::DeleteObject() {
    // A wrapper may be freed by the deletion below: nothing of this object is
    // touched after it.
    GdiObject* o = GdiObject::FromHandle(m_hObject);
    if (!m_isWrapper) m_hObject = nullptr;
    if (!o) return FALSE;
    if (o->owner == this) o->owner = nullptr;
    o->Delete();
    return TRUE;
}

BOOL CGdiObject::CreateStockObject(int index) {
    GdiObject* stock = duvo::gdi::StockObject(index);
    if (!stock || m_hObject || m_isWrapper) return FALSE;
    m_hObject = stock->handle();
    return TRUE;
}

CGdiObject* CGdiObject::FromHandle(HGDIOBJ h) {
    GdiObject* o = GdiObject::FromHandle(h);
    if (!o) return nullptr;
    return o->owner ? o->owner : o->Wrapper();
}

BOOL CGdiObject::AttachNew(GdiObject* object) {
    if (m_hObject || m_isWrapper) {
        object->Delete();
        return FALSE;
    }
    m_hObject = object->handle();
    object->owner = this;
    return TRUE;
}

GdiObject* CGdiObject::ObjectOfKind(GdiObject::Kind kind) const {
    GdiObject* o = GdiObject::FromHandle(m_hObject);
    return o && o->kind() == kind ? o : nullptr;
}
