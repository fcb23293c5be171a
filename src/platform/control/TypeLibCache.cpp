/*
 * Holds one type library and the type information taken from it while at least one lock is held.
 * Cache must come before CacheTypeInfo, which drops anything whose locale does not match the kept
 * library.
 */
#include "platform/control/TypeLibCache.h"

#include <algorithm>
#include <cassert>

void CTypeLibCache::Unlock() {
    assert(m_locks > 0 && "CTypeLibCache::Unlock without a matching Lock");
    if (--m_locks > 0) return;
    m_infos.clear();
    m_library = nullptr;
}

duvo::ole::ComPtr<ITypeLib> CTypeLibCache::Lookup(LCID lcid) const {
    return m_library && m_lcid == lcid ? m_library : nullptr;
}

void CTypeLibCache::Cache(LCID lcid, duvo::ole::ComPtr<ITypeLib> library) {
    if (m_locks == 0) return;
    // The old entries came from the library being replaced, so they must not answer lookups for
    // the new one.
    m_infos.clear();
    m_lcid = lcid;
    m_library = std::move(library);
}

duvo::ole::ComPtr<ITypeInfo> CTypeLibCache::LookupTypeInfo(LCID lcid, REFGUID guid) const {
    if (!m_library || m_lcid != lcid) return nullptr;
    const auto it =
        std::find_if(m_infos.begin(), m_infos.end(), [&](const KeptInfo& k) { return k.guid == guid; });
    return it == m_infos.end() ? nullptr : it->info;
}

void CTypeLibCache::CacheTypeInfo(LCID lcid, REFGUID guid, duvo::ole::ComPtr<ITypeInfo> info) {
    if (m_locks == 0 || !m_library || m_lcid != lcid) return;
    m_infos.push_back({guid, std::move(info)});
}
