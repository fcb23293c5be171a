// What a press tests of the bars of the drawn-bar list, packed in list
// order: each bar's index, where its tracker is hit (CRectTracker::HitArea
// of its rectangle) and its selection. A press reads these 24 bytes a bar
// one after the other instead of each bar's record and tracker, which lie
// apart in memory (the listed bars are about one in ten of the records, the
// trackers elsewhere again), and reads a record only for the bars it
// changes.
//
// The table holds what the records and trackers held when it was made, and
// is used only while that is certain: nothing written in the bar collection
// since (its change watcher kSuivi), nor in the drawn-bar list (its watcher
// kSuiviListe), and no tracker moved by a drag (which writes the tracker
// alone when the bar lands nowhere: Oublie). Every other write of a tracker's
// rectangle (the bar pass, RecalculePlage, a bar added) writes the bar's
// record or rebuilds the list as well.
#pragma once

#include <vector>

#include "model/AnnoncePlage.h"
#include "model/Plage.h"
#include "model/PlageTracker.h"
#include "platform/base/CArray.h"
#include "platform/base/CRect.h"

class TouchesPlages {
public:
    static constexpr int kSuivi = 2;       // of the bar collection
    static constexpr int kSuiviListe = 1;  // of the drawn-bar list

    // A listed bar that designates a bar with a tracker.
    struct Touche {
        CRect zone;  // CRectTracker::HitArea of its tracker's m_rect
        int index = 0;
        bool selectionnee = false;
    };

    // The table of plages listed by tracees, made again unless nothing
    // changed since it was made; the two are then marked seen.
    std::vector<Touche>& De(CArray<CPlage>& plages, CArray<int>& tracees) {
        if (!m_fait || plages.FirstChanged(kSuivi) != CArray<CPlage>::kUnchanged ||
            tracees.FirstChanged(kSuiviListe) != CArray<int>::kUnchanged) {
            m_touches.clear();
            for (int k = 0; k < tracees.GetSize(); ++k) {
                AnnonceTracees(plages, tracees, k, kAvanceTest);
                const int index = tracees.GetAt(k);
                if (!plages.IsValidIndex(index)) continue;
                const CPlage& b = plages.GetAt(index);
                if (b.pTracker)
                    m_touches.push_back({CRectTracker::HitArea(b.pTracker->m_rect), index, b.Selectionnee});
            }
            m_fait = true;
            tracees.MarkSeen(kSuiviListe);
        }
        plages.MarkSeen(kSuivi);
        return m_touches;
    }
    // The caller's writes since De are in the table: the collection's
    // changes up to now are seen.
    static void Ecrites(CArray<CPlage>& plages) { plages.MarkSeen(kSuivi); }
    // A tracker's rectangle may have changed without its record.
    void Oublie() { m_fait = false; }

private:
    bool m_fait = false;
    std::vector<Touche> m_touches;
};
