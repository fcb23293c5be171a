/*
 * Shows one shared, constant TypeLibrary through the ITypeLib and ITypeInfo interfaces. A library
 * object hands out type objects by index or GUID, and a type object leads back to a library
 * object. Each holds its own shared_ptr, so the description outlives whichever object is released
 * first, and a type object is no more than that pointer and an index.
 */
#include "TypeLibObject.h"

#include "ComObject.h"

namespace duvo::ole {
namespace {

class TypeLibObject final : public ComObject<ITypeLib> {
public:
    explicit TypeLibObject(std::shared_ptr<const TypeLibrary> library) : m_library(std::move(library)) {}

    UINT GetTypeInfoCount() override { return static_cast<UINT>(m_library->TypeCount()); }
    HRESULT GetTypeInfo(UINT index, ITypeInfo** info) override;
    HRESULT GetTypeInfoOfGuid(REFGUID guid, ITypeInfo** info) override {
        return duvo::ole::GetTypeInfoOfGuid(m_library, guid, info);
    }
    const TypeLibrary& GetLibrary() override { return *m_library; }

private:
    std::shared_ptr<const TypeLibrary> m_library;
};

// Type `index` of the library: an interface, or a class past the interfaces.
class TypeInfoObject final : public ComObject<ITypeInfo> {
public:
    // The index must be below TypeCount(), as GetTypeInfo and GetTypeInfoOfGuid make sure;
    // GetCoClassDesc relies on it and does not check again.
    TypeInfoObject(std::shared_ptr<const TypeLibrary> library, std::size_t index)
        : m_library(std::move(library)), m_index(index) {}

    TYPEKIND GetTypeKind() override { return GetInterfaceDesc() ? TKIND_DISPATCH : TKIND_COCLASS; }
    const InterfaceDesc* GetInterfaceDesc() override {
        return m_index < m_library->interfaces.size() ? &m_library->interfaces[m_index] : nullptr;
    }
    // With two interfaces and one class, index 2 is coclasses[2 - 2], the first class.
    const CoClassDesc* GetCoClassDesc() override {
        return m_index < m_library->interfaces.size()
                   ? nullptr
                   : &m_library->coclasses[m_index - m_library->interfaces.size()];
    }
    // Wraps the same description through CreateTypeLib, so callers should not expect the pointer
    // they started from.
    HRESULT GetContainingTypeLib(ITypeLib** library, UINT* index) override {
        if (!library) return E_POINTER;
        *library = CreateTypeLib(m_library).Detach();
        if (index) *index = static_cast<UINT>(m_index);
        return S_OK;
    }

private:
    std::shared_ptr<const TypeLibrary> m_library;
    std::size_t m_index;
};

// Defined down here because it needs the complete TypeInfoObject.
HRESULT TypeLibObject::GetTypeInfo(UINT index, ITypeInfo** info) {
    if (!info) return E_POINTER;
    *info = nullptr;
    if (index >= m_library->TypeCount()) return DISP_E_BADINDEX;
    *info = MakeCom<TypeInfoObject>(m_library, index).Detach();
    return S_OK;
}

}  // namespace

ComPtr<ITypeLib> CreateTypeLib(std::shared_ptr<const TypeLibrary> library) {
    return MakeCom<TypeLibObject>(std::move(library));
}

HRESULT GetTypeInfoOfGuid(std::shared_ptr<const TypeLibrary> library, REFGUID guid, ITypeInfo** info) {
    if (!info) return E_POINTER;
    *info = nullptr;
    // Must be looked up before library is moved from below.
    const std::size_t index = library->IndexOf(guid);
    if (index >= library->TypeCount()) return TYPE_E_ELEMENTNOTFOUND;
    *info = MakeCom<TypeInfoObject>(std::move(library), index).Detach();
    return S_OK;
}

}  // namespace duvo::ole
