/*
 * Finds types by GUID with linear scans, interfaces before classes, so an interface wins if both
 * share an id.
 */
#include "TypeLibrary.h"

#include <algorithm>

namespace duvo::ole {

std::size_t TypeLibrary::IndexOf(REFGUID guid) const {
    for (std::size_t k = 0; k < interfaces.size(); ++k) {
        if (interfaces[k].iid == guid) return k;
    }
    for (std::size_t k = 0; k < coclasses.size(); ++k) {
        if (coclasses[k].clsid == guid) return interfaces.size() + k;
    }
    return TypeCount();
}

const InterfaceDesc* TypeLibrary::FindInterface(REFIID iid) const {
    const std::size_t k = IndexOf(iid);
    // A class and an unknown id both land at or past interfaces.size() and give null.
    return k < interfaces.size() ? &interfaces[k] : nullptr;
}

}  // namespace duvo::ole
