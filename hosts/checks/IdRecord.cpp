/*
 * Keeps ids in maps whose emplace leaves an existing entry alone, so a repeated id retains its
 * first position. Pointers handed out lead into these containers and end with the entry they point
 * to.
 */
#include "IdRecord.h"

#include <cstdint>

namespace duvo::checks {

const ScriptPosition* IdRecord::Group(LONG id) const {
    const auto found = m_groups.find(id);
    return found == m_groups.end() ? nullptr : &found->second;
}

const ScriptPosition* IdRecord::ItemAt(LONG id) const {
    const auto found = m_items.find(id);
    return found == m_items.end() ? nullptr : &found->second;
}

void IdRecord::AddItem(Item item) {
    // Copies the position before the next line moves the item away.
    m_items.emplace(item.id, item.where);
    m_itemList.push_back(std::move(item));
}

void IdRecord::ClearItems() {
    m_items.clear();
    m_itemList.clear();
}

const ScriptPosition* IdRecord::MaybeMade(LONG id) const {
    const auto found = m_maybeMade.find(id);
    return found == m_maybeMade.end() ? nullptr : &found->second;
}

IdRecord::Bar* IdRecord::FirstBar(LONG id) {
    const auto found = m_bars.find(id);
    // front() needs a non-empty list: AddBar fills it and RemoveFirstBar drops the entry with its
    // last bar.
    return found == m_bars.end() ? nullptr : &found->second.front();
}

std::optional<LONG> IdRecord::BarOfLowBits(LONG low) const {
    for (const auto& [id, bars] : m_bars) {
        // 40000 becomes 40000 - 65536 = -25536 here. Of several matches the lowest id is returned,
        // as the map is ordered.
        if (id != low && static_cast<SHORT>(static_cast<std::uint16_t>(id)) == low) return id;
    }
    return std::nullopt;
}

void IdRecord::RemoveFirstBar(LONG id) {
    const auto found = m_bars.find(id);
    if (found == m_bars.end()) return;
    found->second.erase(found->second.begin());
    if (found->second.empty()) m_bars.erase(found);
}

void IdRecord::ClearBars() {
    m_bars.clear();
    m_maybeMade.clear();
}

}  // namespace duvo::checks
