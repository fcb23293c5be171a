/*
 * Keeps the tools of a tip window in one array of slots, in order of adding, and answers lookups
 * by owner and id. m_byId leads from an id to a chain of slots linked by next, shared by all
 * owners using that id; slots refer to owners by index into m_owners and to texts by offset into
 * m_texts. DelTool only unlinks a slot and marks it dead; Pack later rebuilds the array, the texts
 * and the chains. WindowProc refreshes or closes the shown tip by looking its key up again.
 */
#include "platform/window/CToolTipCtrl.h"

#include <algorithm>
#include <string_view>
#include <utility>

namespace {

// Removed tools are packed away once they are at least this many and at
// least as many as the tools left.
constexpr int kPackFrom = 64;

}  // namespace

std::uint32_t CToolTipCtrl::FindOwner(Owner owner) const {
    for (std::uint32_t i = 0; i < m_owners.size(); ++i)
        if (m_owners[i] == owner) return i;
    return kNone;
}

std::uint32_t CToolTipCtrl::OwnerIndex(Owner owner) {
    const std::uint32_t found = FindOwner(owner);
    if (found != kNone) return found;
    m_owners.push_back(owner);
    return static_cast<std::uint32_t>(m_owners.size() - 1);
}

// The search includes slot itself and accepts kNone as its start, so DelTool can pass the end of a
// chain.
std::uint32_t CToolTipCtrl::FirstOfOwner(std::uint32_t slot, std::uint32_t owner) const {
    while (slot != kNone && m_slots[slot].owner != owner) slot = m_slots[slot].next;
    return slot;
}

std::uint32_t CToolTipCtrl::Locate(Owner owner, UINT id) const {
    const Chain* chain = m_byId.Find(id);
    const std::uint32_t o = FindOwner(owner);
    return chain && o != kNone ? FirstOfOwner(chain->head, o) : kNone;
}

CToolTipCtrl::Tool CToolTipCtrl::ToolAt(std::uint32_t slot) const {
    const Slot& s = m_slots[slot];
    return Tool{m_owners[s.owner], s.id, CString(m_texts.c_str() + s.text), s.rect};
}

BOOL CToolTipCtrl::Create(CWnd* pParentWnd, DWORD dwStyle) {
    return CWnd::Create(nullptr, WS_POPUP | (dwStyle & ~WS_VISIBLE), CRect(), pParentWnd, 0);
}

BOOL CToolTipCtrl::AddTool(Owner owner, const char* text, const RECT* rect, UINT id) {
    // A slot names its owner in 30 bits.
    if (m_slots.size() >= kNone || (FindOwner(owner) == kNone && m_owners.size() >= (1u << 30))) return FALSE;
    const auto slot = static_cast<std::uint32_t>(m_slots.size());
    // Room grows by an eighth, at least 4 slots, so little is left idle: 64 full slots become room
    // for 72.
    if (m_slots.size() == m_slots.capacity())
        m_slots.reserve(m_slots.size() + std::max<size_t>(4, m_slots.size() / 8));

    Slot s;
    s.rect = rect ? CRect(*rect) : CRect();
    s.id = id;
    s.text = static_cast<std::uint32_t>(m_texts.size());
    s.owner = OwnerIndex(owner);
    s.live = 1;
    const auto [chain, added] = m_byId.Insert(id, Chain{slot, slot});
    // Decided before the new slot is linked, since FirstOfOwner would otherwise step to an index
    // m_slots does not hold yet; testing added first avoids the same for a fresh chain.
    s.first = added || FirstOfOwner(chain->head, s.owner) == kNone;
    if (!added) {
        m_slots[chain->tail].next = slot;
        chain->tail = slot;
    }
    m_slots.push_back(s);
    const std::string_view t = text ? text : "";
    if (m_texts.size() + t.size() + 1 > m_texts.capacity())
        m_texts.reserve(m_texts.size() + std::max(t.size() + 1, m_texts.size() / 8));
    m_texts += t;
    m_texts += '\0';
    ++m_nLive;
    return TRUE;
}

// Removes the first tool of the key only; a duplicate added later then takes its place.
void CToolTipCtrl::DelTool(Owner owner, UINT id) {
    Chain* chain = m_byId.Find(id);
    const std::uint32_t o = FindOwner(owner);
    if (!chain || o == kNone) return;
    std::uint32_t before = kNone, slot = chain->head;
    while (slot != kNone && m_slots[slot].owner != o) before = std::exchange(slot, m_slots[slot].next);
    if (slot == kNone) return;

    Slot& s = m_slots[slot];
    const std::uint32_t after = s.next;
    if (before == kNone) {
        chain->head = after;
    } else {
        m_slots[before].next = after;
    }
    if (chain->tail == slot) chain->tail = before;
    // An empty chain has to go, or the next AddTool of this id would index m_slots with a tail of
    // kNone.
    if (chain->head == kNone) m_byId.Erase(id);
    // The next tool of that owner and id, if any, is now the first.
    if (const std::uint32_t successor = FirstOfOwner(after, o); successor != kNone)
        m_slots[successor].first = 1;
    // The slot and its text stay in place, so the indices in other chains and in hints keep their
    // meaning until Pack.
    s.live = 0;
    s.first = 0;
    s.next = kNone;
    --m_nLive;

    // The first tool of that key is gone: the tip may now be another's.
    if ((m_shown && *m_shown == Key{owner, id}) || (m_pending && *m_pending == Key{owner, id})) Pop();

    // With 100 slots the 64th removal packs (64 against 36 left); with 200 it takes 100 removals.
    const int removed = static_cast<int>(m_slots.size()) - m_nLive;
    if (removed >= kPackFrom && removed >= m_nLive) Pack();
}

// Copies live slots in their old order, so each first flag still holds. Owner indices hold too, as
// m_owners is not touched, but slot numbers change, which is why SetToolRect checks a hint before
// using it.
void CToolTipCtrl::Pack() {
    std::vector<Slot> slots;
    std::string texts;
    slots.reserve(static_cast<size_t>(m_nLive));
    FlatMap<UINT, Chain> byId;
    for (const Slot& s : m_slots) {
        if (!s.live) continue;
        const auto slot = static_cast<std::uint32_t>(slots.size());
        Slot packed = s;
        packed.text = static_cast<std::uint32_t>(texts.size());
        packed.next = kNone;
        texts += m_texts.c_str() + s.text;
        texts += '\0';
        const auto [chain, added] = byId.Insert(s.id, Chain{slot, slot});
        if (!added) {
            slots[chain->tail].next = slot;
            chain->tail = slot;
        }
        slots.push_back(packed);
    }
    m_slots = std::move(slots);
    m_texts = std::move(texts);
    m_byId = std::move(byId);
}

void CToolTipCtrl::SetToolRect(Owner owner, UINT id, const RECT* rect) {
    ToolHint hint = kNoToolHint;
    SetToolRect(owner, id, rect, hint);
}

void CToolTipCtrl::SetToolRect(Owner owner, UINT id, const RECT* rect, ToolHint& hint) {
    // The first live tool of a key stays the first while it lives, so a slot
    // that is live, first and of the same key is the one Locate would find.
    const bool held = hint < m_slots.size() && m_slots[hint].live && m_slots[hint].first &&
                      m_slots[hint].id == id && m_owners[m_slots[hint].owner] == owner;
    // A failed lookup leaves kNone in hint; AddTool lets m_slots grow no longer than kNone, so the
    // size test rejects it next time.
    if (!held) hint = Locate(owner, id);
    if (hint != kNone) m_slots[hint].rect = rect ? CRect(*rect) : CRect();
}

std::optional<CToolTipCtrl::Tool> CToolTipCtrl::FindTool(Owner owner, UINT id) const {
    const std::uint32_t slot = Locate(owner, id);
    if (slot == kNone) return std::nullopt;
    return ToolAt(slot);
}

// Tools come in order of adding, duplicates of a key included.
std::vector<CToolTipCtrl::Tool> CToolTipCtrl::GetTools() const {
    std::vector<Tool> tools;
    tools.reserve(static_cast<size_t>(m_nLive));
    for (std::uint32_t slot = 0; slot < m_slots.size(); ++slot)
        if (m_slots[slot].live) tools.push_back(ToolAt(slot));
    return tools;
}

LRESULT CToolTipCtrl::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case TTM_ACTIVATE:
            Activate(wParam != 0);
            return 0;
        case TTM_UPDATE:
            if (m_shown) {
                const std::optional<Tool> tool = FindTool(m_shown->owner, m_shown->id);
                if (!tool || tool->text.IsEmpty()) {
                    Pop();
                } else {
                    m_shownText = tool->text;
                    Layout();
                    Invalidate(FALSE);
                }
            }
            return 0;
        case TTM_RELAYEVENT:
            if (lParam) Relay(*reinterpret_cast<const MSG*>(lParam));
            return 0;
        default:
            return CWnd::WindowProc(message, wParam, lParam);
    }
}
