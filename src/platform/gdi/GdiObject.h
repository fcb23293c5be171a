// The internal object behind a pen, brush, font or bitmap handle.
//
// Lifetime. An object is created by a CGdiObject (its owner) and named by its
// handle until it is deleted; device contexts that select it hold counted
// references. Deleting ends the handle at once (so it can no longer be
// selected or attached) but the memory stays while a device context still
// selects the object, which keeps drawing with it; the object is freed when
// it is both deleted and selected nowhere. Stock objects are never deleted.
#pragma once

#include <memory>

#include "platform/gdi/GdiHandles.h"

class CGdiObject;

namespace duvo::gdi {

class GdiObject {
public:
    enum class Kind { Pen, Brush, Font, Bitmap };

    GdiObject(const GdiObject&) = delete;
    GdiObject& operator=(const GdiObject&) = delete;
    virtual ~GdiObject();

    Kind kind() const { return m_kind; }
    bool stock() const { return m_stock; }

    // The object h names, or null when h names no live object.
    static GdiObject* FromHandle(HGDIOBJ h);
    // This object's handle (which resolves to nothing once it is deleted).
    HGDIOBJ handle() const { return m_handle; }
    // Created and not yet deleted.
    bool live() const { return !m_deleted; }

    // Ends the handle (see above). Stock objects ignore it.
    void Delete();

    void AddRef() { ++m_refs; }
    // Drops a reference; frees the object when it was the last one and the
    // object is deleted.
    void Release();

    // The C++ object whose handle this is, or null (stock objects, detached
    // handles). Kept by CGdiObject.
    CGdiObject* owner = nullptr;

    // A C++ object of the right class for this handle that lives as long as
    // the object and never deletes it: what FromHandle and SelectObject give
    // for a handle without an owner.
    CGdiObject* Wrapper();

protected:
    GdiObject(Kind kind, bool stock);
    virtual std::unique_ptr<CGdiObject> MakeWrapper() = 0;
    // Makes w the wrapper of this object (see Wrapper()).
    std::unique_ptr<CGdiObject> AsWrapper(std::unique_ptr<CGdiObject> w);

private:
    Kind m_kind;
    bool m_stock;
    bool m_deleted = false;
    HGDIOBJ m_handle;
    int m_refs = 0;
    std::unique_ptr<CGdiObject> m_wrapper;
};

// A counted reference to an object, held by a device context.
template <class T>
class ObjectRef {
public:
    ObjectRef() = default;
    explicit ObjectRef(T* p) : m_p(p) {
        if (m_p) m_p->AddRef();
    }
    ObjectRef(const ObjectRef& o) : ObjectRef(o.m_p) {}
    ObjectRef& operator=(const ObjectRef& o) {
        ObjectRef(o).swap(*this);
        return *this;
    }
    ~ObjectRef() {
        if (m_p) m_p->Release();
    }
    void swap(ObjectRef& o) { std::swap(m_p, o.m_p); }
    T* get() const { return m_p; }
    T* operator->() const { return m_p; }
    explicit operator bool() const { return m_p != nullptr; }

private:
    T* m_p = nullptr;
};

}  // namespace duvo::gdi
