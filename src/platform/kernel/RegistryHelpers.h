// What the registrations do over and over with the registry functions: a
// key's text value written or read by the key's path, a key deleted with
// everything below it, the names of a key's subkeys.
#pragma once

#include <string>
#include <vector>

#include "platform/kernel/Registry.h"

namespace duvo::kernel {

// Makes the key subKey of root with its parents.
LONG CreateKey(HKEY root, const std::string& subKey);
// Makes the key subKey of root with its parents and sets its value name
// (null: the default value) to text.
LONG SetKeyText(HKEY root, const std::string& subKey, LPCSTR name, const std::string& text);
// The text value name (null: the default value) of the key subKey of root.
LONG ReadKeyText(HKEY root, const std::string& subKey, LPCSTR name, std::string* text);
// Deletes the key subKey of root and every key below it; a key that does not
// exist is no failure.
LONG DeleteKeyTree(HKEY root, const std::string& subKey);
// The names of the subkeys of the key subKey of root, in order; none for a
// key that does not exist.
LONG SubkeyNames(HKEY root, const std::string& subKey, std::vector<std::string>* names);

}  // namespace duvo::kernel
