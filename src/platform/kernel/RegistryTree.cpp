/*
 * Keeps the keys in one flat map sorted by folded path and turns that map into the file's text and
 * back. Lookups, listings and changes all fold the path first, so case plays no part, while each
 * entry keeps a readable path for output. The order of the map does much of the work: the keys
 * below a path lie next to each other, which serves both listing and writing. Parsing checks the
 * text line by line and fills the tree through the same methods that callers use for changes.
 */
#include "platform/kernel/RegistryTree.h"

#include <algorithm>
#include <array>
#include <cstdio>

namespace duvo::kernel {
namespace {

constexpr std::string_view kHeader = "DUVO REGISTRY 1";
constexpr std::array<std::string_view, 3> kRoots = {"HKEY_CLASSES_ROOT", "HKEY_CURRENT_USER",
                                                    "HKEY_LOCAL_MACHINE"};
// SubkeyNames in RegistryHelpers.cpp reads names into 256 bytes, room for this length and a NUL;
// raising the limit means enlarging that buffer too.
constexpr std::size_t kMaxName = 255;
// Stands for '\' in folded paths: below every byte a name may hold, so that
// a parent sorts before its subkeys and subkeys by name.
constexpr char kFoldedSeparator = '\x01';

// Changes ASCII letters alone, whatever the locale, so the bytes of UTF-8 or Windows-1252 letters
// stay as they are.
char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

std::string FoldName(std::string_view name) {
    std::string folded(name);
    std::transform(folded.begin(), folded.end(), folded.begin(), Lower);
    return folded;
}

bool SameName(std::string_view a, std::string_view b) { return FoldName(a) == FoldName(b); }

// Returns at least one part, even for an empty path, so that front() may be used on the result.
// Doubled or trailing backslashes give empty parts, which IsValidName turns down: "A\" splits into
// "A" and "".
std::vector<std::string_view> Split(std::string_view path) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = path.find('\\', start);
        parts.push_back(
            path.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos) return parts;
        start = end + 1;
    }
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

void AppendQuoted(std::string& out, std::string_view text) {
    out += '"';
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (byte < 0x20 || byte == 0x7F) {
            // Holds a backslash, 'x', two digits and the NUL; a tab, for instance, becomes \x09.
            char escaped[5];
            std::snprintf(escaped, sizeof escaped, "\\x%02x", byte);
            out += escaped;
        } else {
            out += c;
        }
    }
    out += '"';
}

// Reads a quoted text at line[pos] and moves pos past it; false with the
// reason when it is not one.
bool ReadQuoted(std::string_view line, std::size_t& pos, std::string& text, std::string& reason) {
    if (pos >= line.size() || line[pos] != '"') {
        reason = "a quoted text is expected";
        return false;
    }
    text.clear();
    for (++pos; pos < line.size(); ++pos) {
        const char c = line[pos];
        if (c == '"') {
            ++pos;
            return true;
        }
        // The cast matters where char is signed: bytes from 0x80 up would be negative and be taken
        // for control characters.
        if (static_cast<unsigned char>(c) < 0x20) {
            reason = "a control character in a quoted text";
            return false;
        }
        if (c != '\\') {
            text += c;
            continue;
        }
        // A backslash as the last byte of the line has nothing to escape, so the text counts as
        // not ended.
        if (pos + 1 >= line.size()) break;
        const char e = line[++pos];
        if (e == '\\' || e == '"') {
            text += e;
        } else if (e == 'x' && pos + 2 < line.size() && HexDigit(line[pos + 1]) >= 0 &&
                   HexDigit(line[pos + 2]) >= 0) {
            // For \x41 this gives 4 * 16 + 1 = 65, the letter A. pos stands on the 'x'; adding 2
            // puts it on the last digit, and the loop then steps past it.
            text += static_cast<char>(HexDigit(line[pos + 1]) * 16 + HexDigit(line[pos + 2]));
            pos += 2;
        } else {
            reason = "an unknown escape in a quoted text";
            return false;
        }
    }
    reason = "a quoted text does not end";
    return false;
}

// The value of a value line after its '=', or false with the reason.
bool ReadData(std::string_view data, RegistryValue& value, std::string& reason) {
    constexpr std::string_view kDword = "dword:";
    if (data.substr(0, kDword.size()) == kDword) {
        const std::string_view digits = data.substr(kDword.size());
        // Exactly 8 digits fill 32 bits, so the sum below cannot overflow, and shorter forms such
        // as dword:2a are refused.
        if (digits.size() != 8 ||
            !std::all_of(digits.begin(), digits.end(), [](char c) { return HexDigit(c) >= 0; })) {
            reason = "dword: takes 8 hexadecimal digits";
            return false;
        }
        value.type = REG_DWORD;
        // Relies on number being 0 at the start, as in a new RegistryValue. 0000002a adds up to 2
        // * 16 + 10 = 42.
        for (const char c : digits) value.number = value.number * 16 + static_cast<DWORD>(HexDigit(c));
        return true;
    }
    std::size_t pos = 0;
    value.type = REG_SZ;
    if (!ReadQuoted(data, pos, value.text, reason)) return false;
    // Parse has already cut spaces and tabs from the end of the line, so anything left after the
    // closing quote is an error.
    if (pos != data.size()) {
        reason = "text after the value";
        return false;
    }
    return true;
}

}  // namespace

bool RegistryTree::IsValidName(std::string_view name) {
    return !name.empty() && name.size() <= kMaxName && std::none_of(name.begin(), name.end(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return c == '\\' || byte < 0x20 || byte == 0x7F;
    });
}

bool RegistryTree::IsRoot(std::string_view path) {
    return std::any_of(kRoots.begin(), kRoots.end(),
                       [&](std::string_view root) { return SameName(root, path); });
}

bool RegistryTree::IsValidPath(std::string_view path) {
    const std::vector<std::string_view> parts = Split(path);
    return IsRoot(parts.front()) && std::all_of(parts.begin() + 1, parts.end(), IsValidName);
}

// Swaps bytes one for one, so a folded path is as long as the path itself, and SubkeyNames can use
// a position in one for the other. With the low separator, "A\B" sorts before "A B"; with a plain
// backslash it would come after it and part A from its subkeys.
std::string RegistryTree::Fold(std::string_view path) {
    std::string folded = FoldName(path);
    std::replace(folded.begin(), folded.end(), '\\', kFoldedSeparator);
    return folded;
}

RegistryTree::Key* RegistryTree::Find(std::string_view path) {
    const auto it = m_keys.find(Fold(path));
    return it == m_keys.end() ? nullptr : &it->second;
}

const RegistryTree::Key* RegistryTree::Find(std::string_view path) const {
    const auto it = m_keys.find(Fold(path));
    return it == m_keys.end() ? nullptr : &it->second;
}

// Roots are answered for without a lookup, since they usually have no entry in the map.
bool RegistryTree::HasKey(std::string_view path) const { return IsRoot(path) || Find(path); }

std::string RegistryTree::PathOf(std::string_view path) const {
    const Key* key = Find(path);
    return key ? key->path : std::string(path);
}

bool RegistryTree::CreateKey(std::string_view path) {
    if (!IsValidPath(path) || HasKey(path)) return false;
    // Each missing parent below the root, then the key.
    std::size_t end = path.find('\\');
    // Starts at the first backslash, so the root itself gets no entry. For HKEY_CURRENT_USER\A\B
    // the first prefix ends after A; then next is npos, the prefix is the whole path, and the loop
    // ends.
    while (end != std::string_view::npos) {
        const std::size_t next = path.find('\\', end + 1);
        const std::string_view prefix = path.substr(0, next);
        // Leaves a parent that exists untouched, with its values and its spelling.
        m_keys.try_emplace(Fold(prefix), Key{std::string(prefix), {}});
        end = next;
    }
    return true;
}

bool RegistryTree::DeleteKey(std::string_view path) {
    // Refusing a key with subkeys keeps the rule that every key below a root has its parent in the
    // map.
    if (IsRoot(path) || !Find(path) || !SubkeyNames(path).empty()) return false;
    m_keys.erase(Fold(path));
    return true;
}

std::vector<std::string> RegistryTree::SubkeyNames(std::string_view path) const {
    // The separator at the end keeps siblings out: the prefix for Foo does not match Foobar.
    const std::string prefix = Fold(path) + kFoldedSeparator;
    std::vector<std::string> names;
    for (auto it = m_keys.lower_bound(prefix); it != m_keys.end() && it->first.starts_with(prefix); ++it) {
        // A further separator marks a deeper key, which is passed over. For HKEY_CURRENT_USER the
        // prefix is 18 bytes long, so HKEY_CURRENT_USER\A yields "A" while HKEY_CURRENT_USER\A\B
        // is skipped.
        if (it->first.find(kFoldedSeparator, prefix.size()) == std::string::npos) {
            names.push_back(it->second.path.substr(prefix.size()));
        }
    }
    return names;
}

// The pointer leads into the values of the key and lasts until the key is deleted or its values
// change.
const RegistryValue* RegistryTree::FindValue(std::string_view path, std::string_view name) const {
    const Key* key = Find(path);
    if (!key) return nullptr;
    const auto it = std::find_if(key->values.begin(), key->values.end(),
                                 [&](const RegistryValue& v) { return SameName(v.name, name); });
    return it == key->values.end() ? nullptr : &*it;
}

void RegistryTree::SetValue(std::string_view path, RegistryValue value) {
    // Adds the key and its missing parents. For a root it does nothing, and the next step makes
    // the entry.
    CreateKey(path);
    // Roots have an entry only once they hold a value.
    Key& key = m_keys.try_emplace(Fold(path), Key{std::string(path), {}}).first->second;
    const std::string folded = FoldName(value.name);
    // Finds the first value not below the new name. An equal name is replaced; otherwise the new
    // value goes in before it, which keeps the list sorted: "Beta" lands between "alpha" and
    // "Count". The default value comes first, as the empty name is the smallest.
    const auto it = std::find_if(key.values.begin(), key.values.end(),
                                 [&](const RegistryValue& v) { return FoldName(v.name) >= folded; });
    if (it != key.values.end() && FoldName(it->name) == folded) {
        *it = std::move(value);
    } else {
        key.values.insert(it, std::move(value));
    }
}

std::string RegistryTree::Write() const {
    std::string out(kHeader);
    out += '\n';
    for (const auto& [folded, key] : m_keys) {
        // A root exists in every tree, so it needs a line only when it has values to carry.
        if (IsRoot(key.path) && key.values.empty()) continue;
        out += "\n[" + key.path + "]\n";
        for (const RegistryValue& v : key.values) {
            if (v.name.empty()) {
                out += '@';
            } else {
                AppendQuoted(out, v.name);
            }
            out += '=';
            if (v.type == REG_DWORD) {
                char digits[16];
                std::snprintf(digits, sizeof digits, "%08x", static_cast<unsigned>(v.number));
                out += "dword:";
                out += digits;
            } else {
                AppendQuoted(out, v.text);
            }
            out += '\n';
        }
    }
    return out;
}

// Stops at the first line that breaks the format and returns its number instead of a partly filled
// tree.
std::variant<RegistryTree, RegistryParseError> RegistryTree::Parse(std::string_view text) {
    // An empty file is an empty registry.
    RegistryTree tree;
    std::string key;  // the path of the last key line, empty before the first
    int number = 0;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        // The last line may lack its line feed; start then passes the end of the text and the loop
        // stops.
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(start, end - start);
        start = end + 1;
        ++number;
        // The carriage return goes first, as it would hide the spaces and tabs before it from the
        // next step.
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        while (!line.empty() && (line.back() == ' ' || line.back() == '\t')) line.remove_suffix(1);
        const auto fail = [&](std::string reason) { return RegistryParseError{number, std::move(reason)}; };

        if (number == 1) {
            if (line != kHeader) return fail("the first line is not \"" + std::string(kHeader) + "\"");
            continue;
        }
        if (line.empty() || line.front() == ';') continue;
        if (line.front() == '[') {
            // The length check refuses "[]", which has both brackets but no path between them.
            if (line.back() != ']' || line.size() < 3) return fail("a key line ends with ']'");
            const std::string_view path = line.substr(1, line.size() - 2);
            if (!IsValidPath(path))
                return fail("not a key path: a root, then names without control characters");
            tree.CreateKey(path);
            // Kept as the tree stores it, so the value lines that follow find this key.
            key = tree.PathOf(path);
            continue;
        }
        if (key.empty()) return fail("a value before the first key");
        RegistryValue value;
        std::size_t pos = 0;
        std::string reason;
        // The default value is written only as @: an empty quoted name is read without error but
        // then fails IsValidName.
        if (line.front() == '@') {
            pos = 1;
        } else if (!ReadQuoted(line, pos, value.name, reason)) {
            return fail(reason);
        } else if (!IsValidName(value.name)) {
            return fail("not a value name");
        }
        if (pos >= line.size() || line[pos] != '=') return fail("'=' is expected after the value's name");
        if (!ReadData(line.substr(pos + 1), value, reason)) return fail(reason);
        tree.SetValue(key, std::move(value));
    }
    return tree;
}

}  // namespace duvo::kernel
