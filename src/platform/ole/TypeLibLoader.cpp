/*
 * Opens a type library from a path, choosing by the file's first bytes and not by its extension. A
 * file that starts with the format's mark is read whole into memory; any other file is loaded as a
 * module and its resource is used. Both ways end in Read, which parses the bytes and wraps the
 * result in an object.
 */
#include "TypeLibLoader.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "TypeLibFormat.h"
#include "TypeLibObject.h"
#include "platform/kernel/LastError.h"
#include "platform/kernel/Resources.h"

namespace {

HRESULT Fail(HRESULT hr, std::string text) {
    duvo::kernel::SetLastError(static_cast<DWORD>(hr), std::move(text));
    return hr;
}

// Detach hands the new object's reference to the caller, who must release it.
HRESULT Read(std::span<const BYTE> bytes, const std::string& what, ITypeLib** library) {
    duvo::ole::TypeLibrary read;
    std::string reason;
    const HRESULT hr = duvo::ole::ReadTypeLibrary(bytes, &read, &reason);
    if (FAILED(hr)) return Fail(hr, "the type library of " + what + " does not read: " + reason);
    *library =
        duvo::ole::CreateTypeLib(std::make_shared<const duvo::ole::TypeLibrary>(std::move(read))).Detach();
    return S_OK;
}

// A module, freed when its holder goes.
struct LoadedModule {
    HMODULE module;
    ~LoadedModule() {
        if (module) FreeLibrary(module);
    }
};

}  // namespace

HRESULT LoadTypeLib(LPCSTR path, ITypeLib** library) {
    if (!library) return E_POINTER;
    *library = nullptr;
    if (!path) return E_INVALIDARG;
    std::ifstream file(path, std::ios::binary);
    if (!file) return Fail(TYPE_E_CANTLOADLIBRARY, std::string("cannot read ") + path);
    char magic[4] = {};
    file.read(magic, sizeof magic);
    // A file shorter than four bytes fails the gcount test and goes on to the module path.
    if (file.gcount() == sizeof magic && std::equal(magic, magic + 4, "DTLB")) {
        file.seekg(0);
        const std::vector<BYTE> bytes((std::istreambuf_iterator<char>(file)),
                                      std::istreambuf_iterator<char>());
        return Read(bytes, path, library);
    }
    // Lives until the function returns, so the resource bytes stay mapped while Read parses them
    // into strings and lists of its own.
    const LoadedModule loaded{LoadLibrary(path)};
    if (!loaded.module) return Fail(TYPE_E_CANTLOADLIBRARY, duvo::kernel::GetLastErrorText());
    const HRSRC found = FindResource(loaded.module, MAKEINTRESOURCE(1), RT_TYPELIB);
    if (!found)
        return Fail(TYPE_E_CANTLOADLIBRARY, std::string("the module ") + path + " has no type library");
    const std::span bytes(static_cast<const BYTE*>(LoadResource(loaded.module, found)),
                          SizeofResource(loaded.module, found));
    return Read(bytes, std::string("the module ") + path, library);
}
