// The framework's cache of a type library: the library a module loaded for
// its objects' type information, and the type information already taken
// from it, kept while some object holds the cache locked (each control from
// its InitializeIIDs to its destruction), released with the last lock.
//
// One library is kept, for the locale it was last loaded in; asking in
// another locale loads again.
#pragma once

#include <vector>

#include "platform/ole/ComPtr.h"
#include "platform/ole/ITypeLib.h"

struct AFX_MODULE_STATE;

class CTypeLibCache {
public:
    explicit CTypeLibCache(REFGUID tlid) : m_tlid(tlid) {}
    CTypeLibCache(const CTypeLibCache&) = delete;
    CTypeLibCache& operator=(const CTypeLibCache&) = delete;

    const GUID& GetTypeLibID() const { return m_tlid; }

    void Lock() { ++m_locks; }
    // The last unlock releases what is kept.
    void Unlock();

    // The library kept for lcid, with a reference, or null.
    duvo::ole::ComPtr<ITypeLib> Lookup(LCID lcid) const;
    // Keeps library for lcid in place of anything kept before; nothing is
    // kept while no one holds a lock.
    void Cache(LCID lcid, duvo::ole::ComPtr<ITypeLib> library);
    // The type information of guid kept for lcid, or null.
    duvo::ole::ComPtr<ITypeInfo> LookupTypeInfo(LCID lcid, REFGUID guid) const;
    // Keeps the type information of guid with the library kept for lcid.
    void CacheTypeInfo(LCID lcid, REFGUID guid, duvo::ole::ComPtr<ITypeInfo> info);

private:
    struct KeptInfo {
        GUID guid;
        duvo::ole::ComPtr<ITypeInfo> info;
    };

    GUID m_tlid;
    long m_locks = 0;
    LCID m_lcid = 0;
    duvo::ole::ComPtr<ITypeLib> m_library;
    std::vector<KeptInfo> m_infos;
};
