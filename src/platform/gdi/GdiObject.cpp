#include "platform/gdi/GdiObject.h"

#include <mutex>
#include <unordered_set>

#include "platform/gdi/CGdiObject.h"

namespace duvo::gdi {

namespace {

struct HandleTable {
    std::mutex mutex;
    std::unordered_set<const GdiObject*> live;
};

// Never destroyed: stock objects and objects still selected at exit stay
// valid until the process ends.
HandleTable& Table() {
    static auto* table = new HandleTable;
    return *table;
}

}  // namespace

GdiObject::GdiObject(Kind kind, bool stock) : m_kind(kind), m_stock(stock) {
    HandleTable& t = Table();
    std::lock_guard lock(t.mutex);
    t.live.insert(this);
}

GdiObject::~GdiObject() {
    HandleTable& t = Table();
    std::lock_guard lock(t.mutex);
    t.live.erase(this);
}

bool GdiObject::IsLive(const GdiObject* h) {
    if (!h) return false;
    HandleTable& t = Table();
    std::lock_guard lock(t.mutex);
    return t.live.count(h) != 0;
}

void GdiObject::Delete() {
    if (m_stock || m_deleted) return;
    m_deleted = true;
    {
        HandleTable& t = Table();
        std::lock_guard lock(t.mutex);
        t.live.erase(this);
    }
    if (m_refs == 0) delete this;
}

void GdiObject::Release() {
    if (--m_refs == 0 && m_deleted) delete this;
}

std::unique_ptr<CGdiObject> GdiObject::AsWrapper(std::unique_ptr<CGdiObject> w) {
    w->m_hObject = this;
    w->m_isWrapper = true;
    return w;
}

CGdiObject* GdiObject::Wrapper() {
    if (!m_wrapper) m_wrapper = MakeWrapper();
    return m_wrapper.get();
}

}  // namespace duvo::gdi
