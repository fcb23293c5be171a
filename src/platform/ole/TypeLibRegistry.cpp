/*
 * Writes a type library's registry keys and finds its file again from them. RegisterTypeLib stores
 * the path under GUID, version and locale; QueryPathOfRegTypeLib picks a version first and then
 * tries locales in order of preference; LoadRegTypeLib loads the file found and checks that it
 * holds what was asked for. Hex and ParseHex give key names and numbers the same form on both
 * sides.
 */
#include "TypeLibRegistry.h"

#include <cstdio>
#include <optional>
#include <vector>

#include "ComPtr.h"
#include "TypeLibLoader.h"
#include "platform/kernel/RegistryHelpers.h"

namespace {

using duvo::kernel::GetLastErrorText;
using duvo::kernel::ReadKeyText;
using duvo::kernel::SetKeyText;
using duvo::kernel::SubkeyNames;

// Lower case without leading zeros: 0x409 gives "409", and version 10.0 becomes "a.0".
std::string Hex(unsigned value) {
    char text[16];
    std::snprintf(text, sizeof text, "%x", value);
    return text;
}

std::string LibraryKey(REFGUID libid) { return "TypeLib\\" + duvo::ole::FormatGuid(libid); }

std::string VersionName(WORD major, WORD minor) { return Hex(major) + "." + Hex(minor); }

std::optional<unsigned> ParseHex(const std::string& text) {
    // Eight hexadecimal digits fill 32 bits, so the value cannot overflow.
    if (text.empty() || text.size() > 8) return std::nullopt;
    unsigned value = 0;
    for (const char c : text) {
        int digit = -1;
        if (c >= '0' && c <= '9') digit = c - '0';
        if (c >= 'a' && c <= 'f') digit = c - 'a' + 10;
        if (c >= 'A' && c <= 'F') digit = c - 'A' + 10;
        // Also what keeps FLAGS and HELPDIR, which sit beside the locale keys, from passing as
        // locales: L and H are no digits.
        if (digit < 0) return std::nullopt;
        value = value * 16 + static_cast<unsigned>(digit);
    }
    return value;
}

HRESULT Fail(HRESULT hr, std::string text) {
    duvo::kernel::SetLastError(static_cast<DWORD>(hr), std::move(text));
    return hr;
}

// A registry failure that is not a missing key or value.
bool IsAccessFailure(LONG result) {
    return result != ERROR_SUCCESS && result != static_cast<LONG>(ERROR_FILE_NOT_FOUND);
}

}  // namespace

// Stops at the first write that fails; values written before it stay in place.
HRESULT RegisterTypeLib(ITypeLib* library, LPCSTR fullPath, LPCSTR helpDir) {
    if (!library || !fullPath) return E_INVALIDARG;
    const duvo::ole::TypeLibrary& lib = library->GetLibrary();
    const std::string version =
        LibraryKey(lib.libid) + "\\" + VersionName(lib.majorVersion, lib.minorVersion);
    LONG result = SetKeyText(HKEY_CLASSES_ROOT, version, nullptr, lib.help.empty() ? lib.name : lib.help);
    if (result == ERROR_SUCCESS) {
        result =
            SetKeyText(HKEY_CLASSES_ROOT, version + "\\" + Hex(lib.locale) + "\\linux", nullptr, fullPath);
    }
    if (result == ERROR_SUCCESS) {
        result = SetKeyText(HKEY_CLASSES_ROOT, version + "\\FLAGS", nullptr, std::to_string(lib.flags));
    }
    if (result == ERROR_SUCCESS && helpDir) {
        result = SetKeyText(HKEY_CLASSES_ROOT, version + "\\HELPDIR", nullptr, helpDir);
    }
    return result == ERROR_SUCCESS ? S_OK : TYPE_E_REGISTRYACCESS;
}

HRESULT QueryPathOfRegTypeLib(REFGUID libid, WORD wMajor, WORD wMinor, LCID lcid, std::string* path) {
    if (!path) return E_POINTER;
    const std::string key = LibraryKey(libid);
    std::vector<std::string> versions;
    LONG result = SubkeyNames(HKEY_CLASSES_ROOT, key, &versions);
    if (result != ERROR_SUCCESS) return Fail(TYPE_E_REGISTRYACCESS, GetLastErrorText());
    std::optional<unsigned> best;
    std::string bestName;
    for (const std::string& name : versions) {
        // A name without a dot gets no minor version and is passed over.
        const std::size_t dot = name.find('.');
        const auto major = ParseHex(name.substr(0, dot));
        const auto minor = dot == std::string::npos ? std::nullopt : ParseHex(name.substr(dot + 1));
        // Compares numbers, not text: of 1.9 and 1.10 the second wins, as 0x10 is 16. An
        // unreadable major version is an empty optional, which equals no wMajor.
        if (major == wMajor && minor && *minor >= wMinor && (!best || *minor > *best)) {
            best = minor;
            // The name is kept as found, since ParseHex also takes upper case and leading zeros
            // that VersionName would not write back.
            bestName = name;
        }
    }
    const std::string wanted = duvo::ole::FormatGuid(libid) + " " + VersionName(wMajor, wMinor);
    if (!best) return Fail(TYPE_E_LIBNOTREGISTERED, "the type library " + wanted + " is not registered");

    const std::string version = key + "\\" + bestName;
    std::vector<std::string> locales;
    result = SubkeyNames(HKEY_CLASSES_ROOT, version, &locales);
    if (result != ERROR_SUCCESS) return Fail(TYPE_E_REGISTRYACCESS, GetLastErrorText());
    constexpr unsigned kLanguage = 0x3FF;  // the primary language of an LCID
    std::vector<std::string> tried = {Hex(lcid)};
    for (const std::string& name : locales) {
        const auto registered = ParseHex(name);
        // For 0x40c the language is 0xc, so 0x80c is tried too but 0x409 is not. Locale 0 is left
        // out here to keep its place after the language.
        if (registered && *registered != 0 && (*registered & kLanguage) == (lcid & kLanguage))
            tried.push_back(name);
    }
    tried.push_back("0");
    // Some names come up a second time here; that only repeats a lookup which found nothing.
    for (const std::string& name : locales) {
        if (ParseHex(name)) tried.push_back(name);
    }
    for (const std::string& locale : tried) {
        result = ReadKeyText(HKEY_CLASSES_ROOT, version + "\\" + locale + "\\linux", nullptr, path);
        if (result == ERROR_SUCCESS) return S_OK;
        // A missing key or value moves on to the next locale; any other error ends the search, so
        // that it is not reported as a library that is not registered.
        if (IsAccessFailure(result)) return Fail(TYPE_E_REGISTRYACCESS, GetLastErrorText());
    }
    return Fail(TYPE_E_LIBNOTREGISTERED, "the type library " + wanted + " is registered without its file");
}

HRESULT LoadRegTypeLib(REFGUID libid, WORD wMajor, WORD wMinor, LCID lcid, ITypeLib** library) {
    if (!library) return E_POINTER;
    *library = nullptr;
    std::string path;
    HRESULT hr = QueryPathOfRegTypeLib(libid, wMajor, wMinor, lcid, &path);
    if (FAILED(hr)) return hr;
    // Holds the library until it has passed the check below, and releases it on a mismatch;
    // *library stays null until then.
    duvo::ole::ComPtr<ITypeLib> loaded;
    hr = LoadTypeLib(path.c_str(), loaded.Out());
    if (FAILED(hr)) return hr;
    const duvo::ole::TypeLibrary& lib = loaded->GetLibrary();
    // The file may have changed since it was registered. The minor version is not compared.
    if (lib.libid != libid || lib.majorVersion != wMajor) {
        return Fail(TYPE_E_LIBNOTREGISTERED, path + " holds another type library than the one registered");
    }
    *library = loaded.Detach();
    return S_OK;
}
