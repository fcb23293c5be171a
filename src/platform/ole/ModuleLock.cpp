/*
 * Gives back one count, asserting first that one is held.
 */
#include "ModuleLock.h"

#include <cassert>

namespace duvo::ole {

void ModuleLock::Unlock() {
    assert(m_count > 0 && "ModuleLock::Unlock without a matching Lock");
    --m_count;
}

}  // namespace duvo::ole
