/*
 * Registers drawing objects in one handle table and frees each once it is both deleted and
 * unreferenced; whichever of Delete and Release completes that pair does the freeing.
 */
#include "platform/gdi/GdiObject.h"

#include "platform/base/HandleTable.h"
#include "platform/gdi/CGdiObject.h"

namespace duvo::gdi {

namespace {

// Never destroyed: stock objects and objects still selected at exit stay
// valid until the process ends.
HandleTable<GdiObject>& Table() {
    static auto* table = new HandleTable<GdiObject>;
    return *table;
}

}  // namespace

GdiObject::GdiObject(Kind kind, bool stock)
    : m_kind(kind), m_stock(stock), m_handle(reinterpret_cast<HGDIOBJ>(Table().Add(this))) {}

// After Delete this removes the same handle again, so the table must accept one already gone.
GdiObject::~GdiObject() { Table().Remove(reinterpret_cast<std::uintptr_t>(m_handle)); }

GdiObject* GdiObject::FromHandle(HGDIOBJ h) { return Table().Resolve(reinterpret_cast<std::uintptr_t>(h)); }

void GdiObject::Delete() {
    if (m_stock || m_deleted) return;
    m_deleted = true;
    Table().Remove(reinterpret_cast<std::uintptr_t>(m_handle));
    if (m_refs == 0) delete this;
}

void GdiObject::Release() {
    // With two references held at Delete, the second Release frees the object.
    if (--m_refs == 0 && m_deleted) delete this;
}

std::unique_ptr<CGdiObject> GdiObject::AsWrapper(std::unique_ptr<CGdiObject> w) {
    w->m_hObject = m_handle;
    w->m_isWrapper = true;
    return w;
}

CGdiObject* GdiObject::Wrapper() {
    // Built once, then reused.
    if (!m_wrapper) m_wrapper = MakeWrapper();
    return m_wrapper.get();
}

}  // namespace duvo::gdi
