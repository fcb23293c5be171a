// The C++ side of a drawing object handle. A CGdiObject holds at most one
// handle; destroying it deletes the handle it holds (a device context that
// still selects the object keeps it until it selects another). Handles of
// stock objects are never deleted.
#pragma once

#include "platform/base/WinTypes.h"
#include "platform/gdi/GdiHandles.h"
#include "platform/gdi/GdiObject.h"

class CGdiObject {
public:
    CGdiObject() = default;
    CGdiObject(const CGdiObject&) = delete;
    CGdiObject& operator=(const CGdiObject&) = delete;
    virtual ~CGdiObject();

    HGDIOBJ GetSafeHandle() const { return m_hObject; }
    operator HGDIOBJ() const { return m_hObject; }

    // Takes a live handle; FALSE when this object already holds one or h is
    // not live.
    BOOL Attach(HGDIOBJ h);
    // Gives up the handle without deleting it.
    HGDIOBJ Detach();
    // Deletes the held handle; FALSE when there was none to delete.
    BOOL DeleteObject();
    // Holds a stock object (WHITE_BRUSH, NULL_PEN, SYSTEM_FONT …); FALSE for an
    // unknown index or when a handle is already held.
    BOOL CreateStockObject(int index);

    // The C++ object for a live handle: the one holding it, or a wrapper that
    // lives as long as the handle's object. Null for a handle that is not live.
    static CGdiObject* FromHandle(HGDIOBJ h);

protected:
    // Holds a newly made object; when this object already holds a handle the
    // new one is deleted and the result is FALSE.
    BOOL AttachNew(duvo::gdi::GdiObject* object);
    // The live object of that kind behind the held handle, or null.
    duvo::gdi::GdiObject* ObjectOfKind(duvo::gdi::GdiObject::Kind kind) const;
    // The handle held when it names a live object of that kind, else null.
    HGDIOBJ HandleOfKind(duvo::gdi::GdiObject::Kind kind) const {
        return ObjectOfKind(kind) ? m_hObject : nullptr;
    }
    // FromHandle for the class T of objects of that kind: null for a handle
    // of another kind.
    template <class T>
    static T* FromHandleOfKind(HGDIOBJ h, duvo::gdi::GdiObject::Kind kind);

    HGDIOBJ m_hObject = nullptr;

private:
    friend class duvo::gdi::GdiObject;
    // A wrapper belongs to its object and never deletes it.
    bool m_isWrapper = false;
};

template <class T>
T* CGdiObject::FromHandleOfKind(HGDIOBJ h, duvo::gdi::GdiObject::Kind kind) {
    duvo::gdi::GdiObject* o = duvo::gdi::GdiObject::FromHandle(h);
    if (!o || o->kind() != kind) return nullptr;
    if (auto* owner = dynamic_cast<T*>(o->owner)) return owner;
    return dynamic_cast<T*>(o->Wrapper());
}
