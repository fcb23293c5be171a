// The count that tells whether a module may be unloaded: every live object of
// the module's classes and every reference and lock on one of its class
// factories holds it up.
//
// Each module (the program, and every shared object loaded into it) has a
// count of its own: ThisModuleLock() is compiled into each with hidden
// visibility, so that the same call made by the runtime's code, by a
// control's module and by the program reaches three different counts. An
// object takes the count of the module whose code constructs it (a default
// argument, evaluated in the derived class's constructor) and gives it back
// to that same count when it goes.
#pragma once

namespace duvo::ole {

class ModuleLock {
public:
    void Lock() { ++m_count; }
    // Asserts that the count was taken.
    void Unlock();
    // No object and no lock alive.
    bool CanUnload() const { return m_count == 0; }

private:
    // Objects live on the container's one user-interface thread; no lock.
    long m_count = 0;
};

// The count of the module this call is compiled into.
[[gnu::visibility("hidden")]] inline ModuleLock& ThisModuleLock() {
    static constinit ModuleLock lock;
    return lock;
}

// No object and no lock alive in the module this call is compiled into.
[[gnu::visibility("hidden")]] inline bool ModuleCanUnload() { return ThisModuleLock().CanUnload(); }

}  // namespace duvo::ole
