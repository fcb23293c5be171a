// The count that tells whether the module may be unloaded: every live object
// and every LockServer(TRUE) holds it up.
#pragma once

namespace duvo::ole {

void LockModule();
void UnlockModule();
// No object and no lock alive.
bool ModuleCanUnload();

}  // namespace duvo::ole
