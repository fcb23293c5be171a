// The C++ side of a drawing object handle. A CGdiObject holds at most one
// handle; destroying it deletes the handle it holds (a device context that
// still selects the object keeps it until it selects another). Handles of
// stock objects are never deleted.
#pragma once

#include "platform/base/WinTypes.h"
#include "platform/gdi/GdiHandles.h"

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

    HGDIOBJ m_hObject = nullptr;

private:
    friend class duvo::gdi::GdiObject;
    // A wrapper belongs to its object and never deletes it.
    bool m_isWrapper = false;
};
