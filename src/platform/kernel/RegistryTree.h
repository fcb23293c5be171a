// The registry's content: keys by path, each with its named values, and its
// readable text form, the registry file.
//
// A key's path is a root name and key names joined by '\':
// "HKEY_CLASSES_ROOT\CLSID\{F7E6101F-3097-472C-B4FB-BC8F7B0BC86D}". A name
// is 1 to 255 bytes, neither '\' nor a byte below 0x20 nor 0x7F; names of
// keys and values compare ignoring the case of ASCII letters, and keep the
// case they were created with. The roots (HKEY_CLASSES_ROOT,
// HKEY_CURRENT_USER, HKEY_LOCAL_MACHINE) always exist; every other key
// exists with its parent. A value is a text (REG_SZ, bytes without NUL) or
// a 32-bit number (REG_DWORD); the default value of a key has the empty
// name.
//
// The registry file, in its version 1:
//
//   DUVO REGISTRY 1
//
//   [HKEY_CLASSES_ROOT\DUVO.DUVOCtrl.1]
//   @="DUVO Control"
//
//   [HKEY_CLASSES_ROOT\DUVO.DUVOCtrl.1\CLSID]
//   @="{F7E6101F-3097-472C-B4FB-BC8F7B0BC86D}"
//   "Count"=dword:0000002a
//
// - The first line is "DUVO REGISTRY 1". Then each line is empty, a comment
//   starting with ';', a key between '[' and ']', or a value of the last key
//   above it: its name (@ for the default value, else a quoted text), '=',
//   and a quoted text or "dword:" with 8 hexadecimal digits. Spaces and tabs
//   may end a line; a line may end with "\r\n".
// - A quoted text holds bytes between '"' and '"': '\\' is a backslash,
//   '\"' a quote, '\xHH' the byte of two hexadecimal digits; any other byte
//   but a quote, a backslash and the bytes below 0x20 stands for itself
//   (texts are UTF-8 or Windows-1252 as their writer made them).
// - A key line makes the key and its parents; a value named twice keeps
//   the last.
// The writer puts every key on its own line in path order, a parent before
// its subkeys, the default value first and the others by name, a blank line
// between keys, and writes the bytes below 0x20 and 0x7F as '\xHH'.
#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/base/WinTypes.h"

inline constexpr DWORD REG_SZ = 1;
inline constexpr DWORD REG_DWORD = 4;

namespace duvo::kernel {

struct RegistryValue {
    std::string name;  // "" for the default value
    DWORD type = REG_SZ;
    std::string text;  // REG_SZ
    DWORD number = 0;  // REG_DWORD

    friend bool operator==(const RegistryValue&, const RegistryValue&) = default;
};

// Why a registry file does not parse: the line (from 1) and what is wrong.
struct RegistryParseError {
    int line = 0;
    std::string reason;
};

class RegistryTree {
public:
    // Whether name may name a key or a value (see above; the empty name of a
    // default value is a value name only).
    static bool IsValidName(std::string_view name);
    // Whether path is a root, or a root and valid key names.
    static bool IsValidPath(std::string_view path);
    static bool IsRoot(std::string_view path);

    bool HasKey(std::string_view path) const;
    // The key's path as it was created, for a key that exists.
    std::string PathOf(std::string_view path) const;
    // Makes the key of a valid path with its missing parents; true when it
    // did not exist.
    bool CreateKey(std::string_view path);
    // Removes a key that exists, is no root and has no subkeys; false
    // otherwise.
    bool DeleteKey(std::string_view path);
    // The names of the subkeys of path, in order.
    std::vector<std::string> SubkeyNames(std::string_view path) const;

    // The value of that name of the key at path, or null.
    const RegistryValue* FindValue(std::string_view path, std::string_view name) const;
    // Sets a value of an existing key (created first when missing).
    void SetValue(std::string_view path, RegistryValue value);

    // The text of the file, and the tree of a text.
    std::string Write() const;
    static std::variant<RegistryTree, RegistryParseError> Parse(std::string_view text);

    friend bool operator==(const RegistryTree&, const RegistryTree&) = default;

private:
    struct Key {
        std::string path;  // as created
        std::vector<RegistryValue> values;
        friend bool operator==(const Key&, const Key&) = default;
    };
    // Keys by their path folded (Fold), so that a parent comes before its
    // subkeys and subkeys are ordered by name.
    std::map<std::string, Key> m_keys;

    static std::string Fold(std::string_view path);
    Key* Find(std::string_view path);
    const Key* Find(std::string_view path) const;
};

}  // namespace duvo::kernel
