// A property bag in memory: the named values an object saved, in the order
// they were first written, which a container keeps in whatever form it
// likes and gives back to a new object to load.
#pragma once

#include <string>
#include <vector>

#include "ComObject.h"
#include "ComVariant.h"
#include "IPropertyBag.h"

namespace duvo::ole {

class PropertyBag final : public ComObject<IPropertyBag> {
public:
    struct Entry {
        std::u16string name;
        ComVariant value;
    };

    PropertyBag() = default;
    explicit PropertyBag(std::vector<Entry> entries) : m_entries(std::move(entries)) {}

    // A null name, a null pVar: E_POINTER.
    HRESULT Read(LPCOLESTR pszPropName, VARIANT* pVar) override;
    // A reference (VT_BYREF), or a value of a type VARIANT does not hold:
    // DISP_E_BADVARTYPE, nothing kept.
    HRESULT Write(LPCOLESTR pszPropName, VARIANT* pVar) override;

    const std::vector<Entry>& Entries() const { return m_entries; }

private:
    Entry* Find(std::u16string_view name);

    std::vector<Entry> m_entries;
};

}  // namespace duvo::ole
