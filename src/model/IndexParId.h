// Positions in one of the control's collections by the id its records carry:
// the first and the last record carrying an id, and every record carrying
// it, found without scanning the collection or copying a record. Ids are not
// unique; the lookups keep the tie-breaks of a scan in array order.
//
// The index follows the collection through its change tracking
// (CArray::FirstChanged): before each answer it looks again at the records
// from the first changed position on, whoever changed them (the population
// methods, the paint, the handlers, a host's event handler, a test). Looking
// again costs nothing after a lookup, one step per record appended, and one
// comparison of ids per record from the first one written through (the bar
// pass writes the drawn bars back); positions are rebuilt from the first
// whose id differs, as after a removal, which moves every later record.
//
// Memory: two ints per record and one flat table entry (about 20 bytes) per
// distinct id.
#pragma once

#include <algorithm>
#include <functional>
#include <vector>

#include "platform/base/CArray.h"
#include "platform/base/FlatMap.h"

// Id is what std::invoke applies to a record to give its id: a pointer to
// an int member (&CPlage::IdPlage), or std::identity{} for a CArray<int>.
template <class Element, auto Id>
class IndexParId {
public:
    explicit IndexParId(CArray<Element>& collection) : m_collection(collection) {}
    IndexParId(const IndexParId&) = delete;
    IndexParId& operator=(const IndexParId&) = delete;

    // Position of the first record carrying id, or -1.
    int Premier(int id) {
        const Extremes* e = Trouve(id);
        return e ? e->premier : -1;
    }

    // Position of the last record carrying id, or -1.
    int Dernier(int id) {
        const Extremes* e = Trouve(id);
        return e ? e->dernier : -1;
    }

    // Calls f(position) for every record carrying id, from the last to the
    // first. f must not change the collection.
    template <class F>
    void PourChaque(int id, F f) {
        for (int p = Dernier(id); p >= 0; p = m_precedent[static_cast<size_t>(p)]) f(p);
    }

private:
    struct Extremes {
        int premier;
        int dernier;
    };

    const Extremes* Trouve(int id) {
        Synchronise();
        return m_extremes.Find(id);
    }

    int IdDe(int position) const { return std::invoke(Id, m_collection.GetAt(position)); }

    void Synchronise() {
        const int taille = m_collection.GetSize();
        const int connus = static_cast<int>(m_ids.size());
        int depuis = std::min(m_collection.FirstChanged(), connus);
        // Records written through but still carrying the id seen need nothing.
        const int communs = std::min(taille, connus);
        while (depuis < communs && IdDe(depuis) == m_ids[static_cast<size_t>(depuis)]) ++depuis;

        if (depuis == 0) {
            m_extremes.Clear();
            m_ids.clear();
            m_precedent.clear();
        } else {
            // Each position dropped, last first, is the last of its id's chain.
            for (int p = connus - 1; p >= depuis; --p) {
                const int id = m_ids[static_cast<size_t>(p)];
                const int precedent = m_precedent[static_cast<size_t>(p)];
                if (precedent < 0) {
                    m_extremes.Erase(id);
                } else {
                    m_extremes.Find(id)->dernier = precedent;
                }
            }
            m_ids.resize(static_cast<size_t>(std::min(depuis, connus)));
            m_precedent.resize(m_ids.size());
        }
        for (int p = static_cast<int>(m_ids.size()); p < taille; ++p) Ajoute(p, IdDe(p));
        m_collection.MarkSeen();
    }

    void Ajoute(int position, int id) {
        const auto [extremes, nouveau] = m_extremes.Insert(id, Extremes{position, position});
        if (m_ids.size() == m_ids.capacity()) {
            // Grown by an eighth, as the collection is.
            const size_t room = m_ids.size() + std::max<size_t>(4, m_ids.size() / 8);
            m_ids.reserve(room);
            m_precedent.reserve(room);
        }
        m_precedent.push_back(nouveau ? -1 : extremes->dernier);
        extremes->dernier = position;
        m_ids.push_back(id);
    }

    CArray<Element>& m_collection;
    std::vector<int> m_ids;        // the id of each position as last looked at
    std::vector<int> m_precedent;  // the previous position carrying the same id, or -1
    FlatMap<int, Extremes> m_extremes;
};
