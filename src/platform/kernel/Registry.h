// The registry: keys under the roots HKEY_CLASSES_ROOT, HKEY_CURRENT_USER and
// HKEY_LOCAL_MACHINE, each holding named values, kept in readable text files
// (RegistryTree.h says what keys, names and values are and how the file
// reads; RegistryFiles.h where the files are; RegistryStore.h how reads and
// writes reach them).
//
// Each function returns ERROR_SUCCESS or the code of its failure, and tells
// a failure in GetLastErrorText too. Common failures: ERROR_INVALID_HANDLE
// for a handle that is no open key, ERROR_KEY_DELETED for a key deleted
// since it was opened, ERROR_INVALID_PARAMETER for a name that is none,
// ERROR_BADDB for a registry file that does not parse (it is left as it
// is), ERROR_CANTREAD, ERROR_ACCESS_DENIED, ERROR_PATH_NOT_FOUND,
// ERROR_DISK_FULL and ERROR_CANTWRITE for a file that cannot be read or
// written, ERROR_LOCK_FAILED.
//
// The parameters kept for the classic signatures (reserved words, classes,
// options, access rights, security, times) are taken and change nothing.
#pragma once

#include <cstdint>

#include "platform/base/WinTypes.h"
#include "platform/kernel/LastError.h"
#include "platform/kernel/RegistryTree.h"

namespace duvo::kernel {
struct KeyHandle;
}
using HKEY = duvo::kernel::KeyHandle*;
using PHKEY = HKEY*;
using REGSAM = DWORD;
using LPDWORD = DWORD*;
using LPBYTE = BYTE*;

struct FILETIME {
    DWORD dwLowDateTime;
    DWORD dwHighDateTime;
};
using PFILETIME = FILETIME*;

// The roots: always open, never closed.
inline const HKEY HKEY_CLASSES_ROOT = reinterpret_cast<HKEY>(std::uintptr_t{0x80000000});
inline const HKEY HKEY_CURRENT_USER = reinterpret_cast<HKEY>(std::uintptr_t{0x80000001});
inline const HKEY HKEY_LOCAL_MACHINE = reinterpret_cast<HKEY>(std::uintptr_t{0x80000002});

inline constexpr REGSAM KEY_QUERY_VALUE = 0x0001;
inline constexpr REGSAM KEY_SET_VALUE = 0x0002;
inline constexpr REGSAM KEY_CREATE_SUB_KEY = 0x0004;
inline constexpr REGSAM KEY_ENUMERATE_SUB_KEYS = 0x0008;
inline constexpr REGSAM KEY_READ = 0x20019;
inline constexpr REGSAM KEY_WRITE = 0x20006;
inline constexpr REGSAM KEY_ALL_ACCESS = 0xF003F;
inline constexpr DWORD REG_OPTION_NON_VOLATILE = 0;
// What RegCreateKeyEx did.
inline constexpr DWORD REG_CREATED_NEW_KEY = 1;
inline constexpr DWORD REG_OPENED_EXISTING_KEY = 2;

// Opens the existing key lpSubKey of hKey (null or "" opens hKey's key
// again); ERROR_FILE_NOT_FOUND when it does not exist. Writes nothing.
LONG RegOpenKeyEx(HKEY hKey, LPCSTR lpSubKey, DWORD ulOptions, REGSAM samDesired, PHKEY phkResult);
// Opens the key lpSubKey of hKey ('\' separates the names of a path),
// making it and its missing parents in the file written; *lpdwDisposition
// (when not null) tells whether it was made. The key is written even when a
// file read after the written one already has it.
LONG RegCreateKeyEx(HKEY hKey, LPCSTR lpSubKey, DWORD Reserved, LPSTR lpClass, DWORD dwOptions,
                    REGSAM samDesired, const void* lpSecurityAttributes, PHKEY phkResult,
                    LPDWORD lpdwDisposition);
// Sets the value lpValueName (null or "": the default value) of hKey's key
// in the file written: REG_SZ from the bytes of lpData up to the first NUL or
// cbData, REG_DWORD from its 4 bytes. Other types: ERROR_INVALID_PARAMETER.
LONG RegSetValueEx(HKEY hKey, LPCSTR lpValueName, DWORD Reserved, DWORD dwType, const BYTE* lpData,
                   DWORD cbData);
// Reads the value lpValueName of hKey's key: its type to *lpType, its data
// to lpData (a REG_SZ with a NUL after it), its size in bytes (the NUL
// counted) to *lpcbData. A null lpData asks for the size only; a buffer too
// small gives ERROR_MORE_DATA with the size needed. ERROR_FILE_NOT_FOUND
// when the key has no such value.
LONG RegQueryValueEx(HKEY hKey, LPCSTR lpValueName, LPDWORD lpReserved, LPDWORD lpType, LPBYTE lpData,
                     LPDWORD lpcbData);
// The name of subkey dwIndex of hKey's key, subkeys in name order: *lpcchName
// is the room of lpName in bytes (the NUL counted) and becomes the name's
// length. ERROR_NO_MORE_ITEMS past the last, ERROR_MORE_DATA when the name
// does not fit.
LONG RegEnumKeyEx(HKEY hKey, DWORD dwIndex, LPSTR lpName, LPDWORD lpcchName, LPDWORD lpReserved,
                  LPSTR lpClass, LPDWORD lpcchClass, PFILETIME lpftLastWriteTime);
// Deletes the key lpSubKey of hKey ("" deletes hKey's own), which must have
// no subkeys (ERROR_ACCESS_DENIED otherwise, as for a root). A key that only
// a file read after the written one holds cannot be deleted
// (ERROR_ACCESS_DENIED); one that such a file holds too stays visible from
// there. ERROR_FILE_NOT_FOUND when there is no such key.
LONG RegDeleteKey(HKEY hKey, LPCSTR lpSubKey);
// Closes a key opened by RegOpenKeyEx or RegCreateKeyEx; the roots stay open.
LONG RegCloseKey(HKEY hKey);
