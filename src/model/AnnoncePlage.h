// Asking memory ahead for the bars a loop over the drawn-bar list will read:
// the listed bars lie apart in m_tabPlages (about one in ten of the bars on
// the large plannings) and their trackers elsewhere again, so a loop that
// reads each one as it comes waits on memory twice a bar. A loop at entry k
// announces the record of the bar a few entries on, and the tracker of a
// bar half as far on, whose record has come in by then. How far ahead is
// the loop's: far enough for memory to answer in the time the loop takes
// over the entries between (the bar pass draws, the press's table of the
// listed bars only copies).
#pragma once

#include <cstddef>

#include "model/Plage.h"
#include "platform/base/CArray.h"

class CPlageTracker;

// Entries ahead for the record (the tracker is announced half as far on),
// and whether the loop reads the whole record or only its tracker and its
// selection (one or two cache lines instead of four).
struct Avance {
    int record;
    bool recordEntier;
};
inline constexpr Avance kAvanceTrace{16, true};
inline constexpr Avance kAvanceTest{48, false};

inline void AnnonceRecord(const CPlage& b, bool entier) {
    if (!entier) {
        __builtin_prefetch(&b.pTracker);
        __builtin_prefetch(&b.Selectionnee);
        return;
    }
    const char* octets = reinterpret_cast<const char*>(&b);
    for (std::size_t o = 0; o < sizeof(CPlage); o += 64) __builtin_prefetch(octets + o);
}

inline void AnnonceTracker(const CPlage& b) {
    if (const CPlageTracker* tracker = b.pTracker.get()) __builtin_prefetch(tracker);
}

// Both announces for entry k of the list tracees over plages; entries past
// the list's end or designating no bar announce nothing.
inline void AnnonceTracees(const CArray<CPlage>& plages, const CArray<int>& tracees, int k, Avance avance) {
    const int n = tracees.GetSize();
    const int record = k + avance.record, tracker = k + avance.record / 2;
    if (record < n && plages.IsValidIndex(tracees.GetAt(record)))
        AnnonceRecord(plages.GetAt(tracees.GetAt(record)), avance.recordEntier);
    if (tracker < n && plages.IsValidIndex(tracees.GetAt(tracker)))
        AnnonceTracker(plages.GetAt(tracees.GetAt(tracker)));
}
