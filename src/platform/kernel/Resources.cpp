/*
 * Resolves resources by a linear scan of the module's table. A handle is the address of the
 * matching entry, so finding and loading copy nothing and there is nothing to free. LoadString is
 * the one that copies, and since it searches through FindResource, a missing string leaves that
 * function's last error behind.
 */
#include "platform/kernel/Resources.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "platform/kernel/LastError.h"

HRSRC FindResource(HMODULE module, LPCTSTR name, LPCTSTR type) {
    using duvo::kernel::SetLastError;
    if (!module || !type || !IS_INTRESOURCE(name)) {
        SetLastError(ERROR_INVALID_PARAMETER, "a resource is found by its module, its type and its id");
        return nullptr;
    }
    // The id is the pointer's value, which is never dereferenced; IS_INTRESOURCE has limited it to
    // 65535.
    const auto id = static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(name));
    bool typeFound = false;
    for (std::uint32_t k = 0; k < module->count; ++k) {
        const DUVO_RESOURCE& r = module->entries[k];
        if (std::strcmp(r.type, type) != 0) continue;
        if (r.id == id) return &r;
        // Remembered so that a failed search can tell an unknown id from a type the module lacks
        // altogether.
        typeFound = true;
    }
    if (typeFound) {
        SetLastError(ERROR_RESOURCE_NAME_NOT_FOUND,
                     "the module has no " + std::string(type) + " resource " + std::to_string(id));
    } else {
        SetLastError(ERROR_RESOURCE_TYPE_NOT_FOUND, "the module has no " + std::string(type) + " resource");
    }
    return nullptr;
}

const void* LoadResource(HMODULE, HRSRC resource) { return resource ? resource->data : nullptr; }

DWORD SizeofResource(HMODULE, HRSRC resource) { return resource ? static_cast<DWORD>(resource->size) : 0; }

int LoadString(HINSTANCE module, UINT id, LPSTR buffer, int size) {
    if (!buffer || size <= 0) return 0;
    // Emptied before the search, so a missing string still leaves a terminated buffer.
    buffer[0] = '\0';
    const HRSRC found = FindResource(module, MAKEINTRESOURCE(id), RT_STRING);
    if (!found) return 0;
    // One byte is kept for the NUL: size 4 cuts a 10-byte string to 3 bytes.
    const std::size_t length = std::min(found->size, static_cast<std::size_t>(size - 1));
    std::memcpy(buffer, found->data, length);
    buffer[length] = '\0';
    return static_cast<int>(length);
}
