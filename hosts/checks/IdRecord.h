// The container's own record of the ids a script passed to the control:
// groups, items and bars, since the control's interface has no query for
// them. Ids are not unique at the control, so the record keeps every bar of
// an id in the order added (the control's lookups reach the first) and the
// place where each id was first passed.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "ScriptPosition.h"
#include "platform/base/WinTypes.h"

namespace duvo::checks {

class IdRecord {
public:
    struct Item {
        LONG id = 0;
        LONG group = 0;
        ScriptPosition where;
        std::string member;  // as the script spelt it
        bool told = false;   // a warning about its group was given
    };
    struct Bar {
        ScriptPosition where;
        std::string debut;  // its dates as last given or reported
        std::string fin;
    };

    // Where the id was first passed, or null when it is not there.
    const ScriptPosition* Group(LONG id) const;
    const ScriptPosition* ItemAt(LONG id) const;
    void AddGroup(LONG id, const ScriptPosition& where) { m_groups.emplace(id, where); }
    void AddItem(Item item);
    void ClearGroups() { m_groups.clear(); }
    void ClearItems();
    // Every item passed since the last ClearItems, in order.
    std::vector<Item>& Items() { return m_itemList; }

    // The first bar of that id (the one the control's lookups reach), or null.
    Bar* FirstBar(LONG id);
    void AddBar(LONG id, Bar bar) { m_bars[id].push_back(std::move(bar)); }
    // Takes the first bar of that id away; nothing when there is none.
    void RemoveFirstBar(LONG id);
    void ClearBars();

    bool HasBar(LONG id) const { return m_bars.contains(id); }
    // A bar whose id's low 16 bits, read as a signed number, are `low` (what
    // the DeletePlage event gives of a bar's id), other than `low` itself.
    std::optional<LONG> BarOfLowBits(LONG low) const;

    // A bar the control may have made without telling: CreatePlage armed it
    // (at the place returned) and input was sent since, which may have
    // placed it; null otherwise.
    const ScriptPosition* MaybeMade(LONG id) const;
    void SetMaybeMade(LONG id, const ScriptPosition& where) { m_maybeMade.emplace(id, where); }
    // Told of the bar: it is in the record as made, or gone.
    void ForgetMaybeMade(LONG id) { m_maybeMade.erase(id); }

private:
    std::map<LONG, ScriptPosition> m_groups;
    std::map<LONG, ScriptPosition> m_items;
    std::vector<Item> m_itemList;
    std::map<LONG, std::vector<Bar>> m_bars;
    std::map<LONG, ScriptPosition> m_maybeMade;
};

}  // namespace duvo::checks
