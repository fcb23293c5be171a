// What the control leaves behind after a paint, a scroll's redraw or a
// press, for comparing two ways of getting there: the form's pixels and
// every value the passes and the press publish (the drawn-bar list, every
// bar's tracker and tooltip rectangle, row and selection, the items' and
// groups' rows and counters, the working copies, the active bar, the scroll
// bar and the zone).
#pragma once

#include <vector>

#include "platform/base/CRect.h"
#include "platform/base/CString.h"
#include "platform/base/WinTypes.h"

namespace duvo::test {

struct Planning;

struct EtatPublie {
    std::vector<COLORREF> pixels;
    std::vector<int> tracees;
    std::vector<CRect> rects, bulles;  // of every bar; none: (0, 0, 0, 0), (-1, -1, -1, -1)
    std::vector<int> lignes;           // of the bars, then the items, then the groups
    std::vector<bool> selection;
    int nbItems = 0, nbGroupes = 0, nbVisibles = 0;
    int indexPlage = 0, idCourante = 0, ligneCourante = 0;
    int active = 0;
    bool armee = false;
    CRect rectArme;
    std::vector<int> itemCourant, groupeCourant;
    CString libItem, libGroupe;
    int scrollMin = 0, scrollMax = 0, scrollPos = 0;
    CRect zone;
    bool operator==(const EtatPublie&) const = default;
};

EtatPublie EtatDe(const Planning& p);

}  // namespace duvo::test
