/*
 * Loads modules through dlopen and keeps a process-wide list, under one mutex, with an entry for
 * each distinct table address. LoadLibrary adds an entry or counts it up, FreeLibrary counts it
 * down, and the other functions search the list. A search compares handles as addresses without
 * reading through them, so a foreign handle is simply not found. Loading, calling the table
 * function and unloading can run a module's own code, so they happen with the mutex released and
 * that code may call back in here.
 */
#include "platform/kernel/Module.h"

#include <dlfcn.h>
#include <link.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "platform/kernel/LastError.h"

namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr int kKeepMapped = RTLD_NODELETE;
#else
constexpr int kKeepMapped = 0;
#endif

// A module LoadLibrary loaded. Each LoadLibrary is one dlopen and each
// FreeLibrary one dlclose, so the system's own count follows `references`.
struct Loaded {
    // Repeated dlopen calls for one loaded object return the same handle, so a single copy serves
    // all references.
    void* handle;
    HMODULE module;
    std::string path;  // absolute, without symbolic links
    int references;
};

struct Loader {
    std::mutex mutex;
    std::vector<Loaded> modules;
};

// Built on first use, so a call made while other static objects are still being constructed finds
// it ready.
Loader& TheLoader() {
    static Loader loader;
    return loader;
}

// The entry of a loaded module, or the end; under the loader's lock.
std::vector<Loaded>::iterator Find(Loader& loader, HMODULE module) {
    return std::find_if(loader.modules.begin(), loader.modules.end(),
                        [&](const Loaded& m) { return m.module == module; });
}

// Resolves symbolic links and relative parts, so one file has one spelling and paths can be
// compared as text. On failure errno holds the reason, which LoadLibrary reports.
std::optional<std::string> RealPath(const char* path) {
    const std::unique_ptr<char, decltype(&std::free)> real(::realpath(path, nullptr), &std::free);
    if (!real) return std::nullopt;
    return std::string(real.get());
}

// An empty result matches no path from RealPath, so LoadLibrary then treats every file as a shared
// object.
std::string ProgramPath() { return RealPath("/proc/self/exe").value_or(std::string()); }

// The file of the object holding address: the program's, or a shared
// object's as the system loaded it.
std::optional<std::string> FileHolding(const void* address) {
    Dl_info info;
    link_map* map = nullptr;
    if (!::dladdr1(address, &info, reinterpret_cast<void**>(&map), RTLD_DL_LINKMAP) || !map) {
        return std::nullopt;
    }
    // The program's link map has no name.
    if (!map->l_name || !*map->l_name) return ProgramPath();
    return RealPath(map->l_name);
}

// dlerror forgets its message once read, so call this once for a failure and before the next dl
// call.
std::string DlError() {
    const char* error = ::dlerror();
    return error ? error : "unknown reason";
}

}  // namespace

HMODULE LoadLibrary(LPCSTR path) {
    using duvo::kernel::SetLastError;
    if (!path || !*path) {
        SetLastError(ERROR_INVALID_PARAMETER, "no module path given");
        return nullptr;
    }
    const std::optional<std::string> real = RealPath(path);
    if (!real) {
        SetLastError(ERROR_MOD_NOT_FOUND,
                     std::string("cannot find module ") + path + ": " + std::strerror(errno));
        return nullptr;
    }
    // A null name makes dlopen return the running program instead of opening its file as a
    // library.
    void* handle = *real == ProgramPath() ? ::dlopen(nullptr, RTLD_NOW)
                                          : ::dlopen(real->c_str(), RTLD_NOW | RTLD_LOCAL | kKeepMapped);
    if (!handle) {
        SetLastError(ERROR_BAD_EXE_FORMAT, "cannot load module " + *real + ": " + DlError());
        return nullptr;
    }
    using GetTable = const DUVO_RESOURCE_TABLE* (*)();
    const auto get = reinterpret_cast<GetTable>(::dlsym(handle, DUVO_RESOURCE_TABLE_FUNCTION));
    const DUVO_RESOURCE_TABLE* table = get ? get() : nullptr;
    if (!table || table->version != DUVO_RESOURCE_TABLE_VERSION) {
        ::dlclose(handle);
        // After dlclose the table may be unmapped, so it is only tested for null here, not read.
        SetLastError(ERROR_BAD_EXE_FORMAT,
                     *real + (table ? " has a resource table of another version"
                                    : " is not a module: it exports no " DUVO_RESOURCE_TABLE_FUNCTION));
        return nullptr;
    }
    Loader& loader = TheLoader();
    const std::lock_guard lock(loader.mutex);
    const auto it = Find(loader, table);
    if (it != loader.modules.end()) {
        // The dlopen above already raised the system's count. Two loads give references 2: the
        // first FreeLibrary leaves 1 and the entry, the second removes it.
        ++it->references;
    } else {
        loader.modules.push_back({handle, table, *real, 1});
    }
    return table;
}

BOOL FreeLibrary(HMODULE module) {
    Loader& loader = TheLoader();
    void* handle = nullptr;
    {
        const std::lock_guard lock(loader.mutex);
        const auto it = Find(loader, module);
        if (it == loader.modules.end()) {
            duvo::kernel::SetLastError(ERROR_INVALID_HANDLE, "not a module loaded by LoadLibrary");
            return FALSE;
        }
        // Copied out because the iterator is dead after the erase, and dlclose needs the handle
        // once the lock is gone.
        handle = it->handle;
        // The entry goes before the module is unloaded, so no other thread can find it while its
        // code is being unmapped.
        if (--it->references == 0) loader.modules.erase(it);
    }
    // Outside the lock: unloading runs the module's destructors.
    if (::dlclose(handle) != 0) {
        duvo::kernel::SetLastError(ERROR_INVALID_HANDLE, "cannot unload module: " + DlError());
        return FALSE;
    }
    return TRUE;
}

void* GetProcAddress(HMODULE module, LPCSTR name) {
    Loader& loader = TheLoader();
    const std::lock_guard lock(loader.mutex);
    const auto it = Find(loader, module);
    if (it == loader.modules.end()) {
        duvo::kernel::SetLastError(ERROR_INVALID_HANDLE, "not a module loaded by LoadLibrary");
        return nullptr;
    }
    // The lock stays held through dlsym, so a concurrent FreeLibrary cannot drop the entry and
    // unload the module during the lookup.
    void* function = name ? ::dlsym(it->handle, name) : nullptr;
    if (!function) {
        duvo::kernel::SetLastError(ERROR_PROC_NOT_FOUND,
                                   it->path + " exports no " + (name ? name : "function without a name"));
    }
    return function;
}

DWORD GetModuleFileName(HMODULE module, LPSTR buffer, DWORD size) {
    std::optional<std::string> path;
    {
        Loader& loader = TheLoader();
        const std::lock_guard lock(loader.mutex);
        const auto it = Find(loader, module);
        if (it != loader.modules.end()) path = it->path;
    }
    // A module that LoadLibrary did not load, such as one linked into the process, is found by
    // which object holds its table's address.
    if (!path && module) path = FileHolding(module);
    if (!path || path->empty()) {
        duvo::kernel::SetLastError(ERROR_MOD_NOT_FOUND, "not a loaded module");
        return 0;
    }
    if (!buffer || size == 0) return 0;
    // One byte is kept for the NUL: "/a/b.so" with size 5 writes "/a/b" and returns 4. A size of 1
    // writes only the NUL and returns 0.
    const std::size_t length = std::min<std::size_t>(path->size(), size - 1);
    std::memcpy(buffer, path->data(), length);
    buffer[length] = '\0';
    return static_cast<DWORD>(length);
}

HMODULE GetModuleHandle(LPCSTR path) {
    // Resolved as LoadLibrary does, so a symbolic link finds the module loaded from its target.
    const std::optional<std::string> real = path ? RealPath(path) : std::nullopt;
    if (!real) return nullptr;
    Loader& loader = TheLoader();
    const std::lock_guard lock(loader.mutex);
    const auto it = std::find_if(loader.modules.begin(), loader.modules.end(),
                                 [&](const Loaded& m) { return m.path == *real; });
    return it == loader.modules.end() ? nullptr : it->module;
}
