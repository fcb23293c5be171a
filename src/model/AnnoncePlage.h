// Asking memory ahead for the bars a loop over the drawn-bar list will read:
// the listed bars lie apart in m_tabPlages (about one in ten of the bars on
// the large plannings) and their trackers elsewhere again, so a loop that
// reads each one as it comes waits on memory twice a bar. A loop at entry k
// announces the record of the bar kAvanceRecord entries on, and the tracker
// of the bar kAvanceTracker entries on, whose record has come in by then.
#pragma once

#include <cstddef>

#include "model/Plage.h"
#include "platform/base/CArray.h"

class CPlageTracker;

inline constexpr int kAvanceRecord = 16;
inline constexpr int kAvanceTracker = 8;

inline void AnnonceRecord(const CPlage& b) {
    const char* octets = reinterpret_cast<const char*>(&b);
    for (std::size_t o = 0; o < sizeof(CPlage); o += 64) __builtin_prefetch(octets + o);
}

inline void AnnonceTracker(const CPlage& b) {
    if (const CPlageTracker* tracker = b.pTracker.get()) __builtin_prefetch(tracker);
}

// Both announces for entry k of the list tracees over plages; entries past
// the list's end or designating no bar announce nothing.
inline void AnnonceTracees(const CArray<CPlage>& plages, const CArray<int>& tracees, int k) {
    const int n = tracees.GetSize();
    if (k + kAvanceRecord < n && plages.IsValidIndex(tracees.GetAt(k + kAvanceRecord)))
        AnnonceRecord(plages.GetAt(tracees.GetAt(k + kAvanceRecord)));
    if (k + kAvanceTracker < n && plages.IsValidIndex(tracees.GetAt(k + kAvanceTracker)))
        AnnonceTracker(plages.GetAt(tracees.GetAt(k + kAvanceTracker)));
}
