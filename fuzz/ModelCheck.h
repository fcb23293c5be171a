// The consistency of a control's model at rest (every message handled), which
// every later call, pass and handler relies on, whatever came before:
//   - counts: m_nNbItems and m_nNbGroupes are the sizes of their collections,
//     no more bars exist than m_nNbPlages were ever added, row counts are
//     not negative;
//   - the drawn-bar list holds indices of bars that exist, each once, in
//     increasing order;
//   - the active bar is none (-1) or a bar that exists;
//   - every bar owns a tracker (handle size 5) and a day list, shared with no
//     other bar;
//   - the working copy keeps no tracker or day list of a bar that is gone;
//   - items and groups have display rows of 0 or more.
#pragma once

#include <string>

class CDUVOCtrl;

namespace duvo::fuzz {

// "" when the model is consistent, else the first inconsistency found.
std::string CheckModel(const CDUVOCtrl& ctrl);

}  // namespace duvo::fuzz
