/*
 * Searches a class's interfaces by exact flags: an entry with an extra bit does not match, and the
 * first match wins.
 */
#include "CoClassDesc.h"

#include <algorithm>

namespace duvo::ole {

IID CoClassDesc::Implemented(WORD implFlags) const {
    const auto it = std::find_if(interfaces.begin(), interfaces.end(),
                                 [implFlags](const ImplementedInterface& i) { return i.flags == implFlags; });
    return it == interfaces.end() ? IID_NULL : it->iid;
}

}  // namespace duvo::ole
