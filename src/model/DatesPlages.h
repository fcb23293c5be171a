// Which bars fall outside the displayed dates, as the bar pass decides it,
// kept beside m_tabPlages in one byte a bar, so that the pass goes over the
// bars it does not draw without reading their records.
//
// The bytes are exact for the bounds they were decided with: they are
// decided again for every bar when the bounds change (another first day or
// day count), and otherwise for the bars written since the last pass,
// which the array's change tracking gives (CArray::FirstChanged, watcher
// kSuivi). The pass writes back rows, trackers and tooltip hints, never a
// date nor the selection: the bytes stay after it (DatesInchangees).
#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "model/Plage.h"
#include "platform/base/CArray.h"

class DatesPlages {
public:
    // The array's change watcher these bytes follow (the index of bars by id
    // follows watcher 0).
    static constexpr int kSuivi = 1;

    // Brings the bytes up to date with plages: bornes says what the bounds
    // are (equal texts, equal bounds), and estHors(bar) decides one bar.
    template <class EstHors>
    void Synchronise(CArray<CPlage>& plages, const std::string& bornes, EstHors estHors) {
        const size_t taille = static_cast<size_t>(plages.GetSize());
        size_t depuis =
            std::min({static_cast<size_t>(std::max(plages.FirstChanged(kSuivi), 0)), taille, m_hors.size()});
        if (bornes != m_bornes) {
            m_bornes = bornes;
            depuis = 0;
        }
        // Exactly the room needed: a byte a bar, whatever the growth.
        if (m_hors.capacity() < taille) m_hors.reserve(taille);
        m_hors.resize(taille);
        for (size_t i = depuis; i < taille; ++i)
            m_hors[i] = estHors(plages.GetAt(static_cast<int>(i))) ? 1 : 0;
        plages.MarkSeen(kSuivi);
    }

    // See above: what the pass wrote since Synchronise leaves every bar's
    // dates and selection as they were.
    static void DatesInchangees(CArray<CPlage>& plages) { plages.MarkSeen(kSuivi); }

    // Bar i lies outside the bounds of the last Synchronise.
    bool Hors(int i) const { return m_hors[static_cast<size_t>(i)] != 0; }

private:
    std::vector<std::uint8_t> m_hors;
    std::string m_bornes;
};
