// The module's resource table (platform/kernel/ResourceTable.h): every
// resource of src/resources by type and id, and the type library the build
// wrote. One loop per type of the resource layer.
#include <vector>

#include "module/Module.h"
#include "module/TypeLibResource.h"
#include "resources/Cursors.h"
#include "resources/Resources.h"
#include "resources/Strings.h"
#include "resources/VersionInfo.h"

namespace {

// Gathers the resources into one array of entries that hold the address of each resource, not a
// copy, so the source tables must live as long as this object.
class ModuleResources {
public:
    ModuleResources() {
        using namespace duvo::resources;
        for (const StringResource& s : ModuleStrings()) {
            Add(DUVO_RT_STRING, s.id, DUVO_LANG_FRENCH, s.text.data(), s.text.size());
        }
        // The loop variable has to stay a reference: the address of a by-value copy would dangle
        // after its iteration.
        for (const BitmapResource& b : ModuleBitmaps())
            Add(DUVO_RT_BITMAP, b.id, DUVO_LANG_FRENCH, &b, sizeof b);
        for (const duvo::window::Cursor& c : ModuleCursors().cursors) {
            Add(DUVO_RT_CURSOR, c.Id(), DUVO_LANG_FRENCH, &c, sizeof c);
        }
        for (const duvo::dialog::IconResource& i : ModuleIcons())
            Add(DUVO_RT_ICON, i.id, DUVO_LANG_FRENCH, &i, sizeof i);
        for (const DialogResource& d : ModuleDialogs())
            Add(DUVO_RT_DIALOG, d.id, DUVO_LANG_FRENCH, &d.dialog, sizeof d.dialog);
        Add(DUVO_RT_VERSION, 1, DUVO_LANG_ENGLISH, &ModuleVersion(), sizeof(DUVO_VERSION_INFO));
        Add(DUVO_RT_TYPELIB, 1, DUVO_LANG_FRENCH, kDuvoTypeLib, kDuvoTypeLibSize);
        // Filled in after the last Add, since a push_back can reallocate m_entries and leave an
        // earlier data() pointer dangling.
        m_table = {DUVO_RESOURCE_TABLE_VERSION, static_cast<std::uint32_t>(m_entries.size()),
                   m_entries.data()};
    }

    const DUVO_RESOURCE_TABLE* Table() const { return &m_table; }

private:
    void Add(const char* type, UINT id, std::uint16_t language, const void* data, std::size_t size) {
        m_entries.push_back({type, id, language, data, size});
    }

    std::vector<DUVO_RESOURCE> m_entries;
    // Points into m_entries, so a copy of this object would still refer to the entries of the
    // first.
    DUVO_RESOURCE_TABLE m_table{};
};

}  // namespace

extern "C" const DUVO_RESOURCE_TABLE* DllGetResourceTable() {
    // Built on the first call, so the table is ready even for a caller in another source's static
    // initialisation, such as theAppInit, whatever the order of the sources.
    static const ModuleResources resources;
    return resources.Table();
}
