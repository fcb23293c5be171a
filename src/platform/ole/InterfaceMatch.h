// Which interface of an object an interface id names: an interface answers
// for its own id and for those of the interfaces it derives from, which it
// names as its Parent (`using Parent = IOleWindow;`) when that is not
// IUnknown.
#pragma once

#include "IUnknown.h"

namespace duvo::ole {

// p as I, or as I's Parent, and so on up, when one of them has id iid;
// else null.
template <class I>
void* MatchInterface(I* p, REFIID iid) {
    if (iid == I::iid) return p;
    if constexpr (requires { typename I::Parent; }) {
        return MatchInterface<typename I::Parent>(p, iid);
    } else {
        return nullptr;
    }
}

}  // namespace duvo::ole
