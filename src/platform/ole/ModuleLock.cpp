#include "ModuleLock.h"

#include <cassert>

namespace duvo::ole {
namespace {

// Objects live on the container's one user-interface thread; no lock needed.
long g_locks = 0;

}  // namespace

void LockModule() { ++g_locks; }

void UnlockModule() {
    assert(g_locks > 0 && "UnlockModule without a matching LockModule");
    --g_locks;
}

bool ModuleCanUnload() { return g_locks == 0; }

}  // namespace duvo::ole
