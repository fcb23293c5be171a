// The registry's files as the registry functions use them (RegistryFiles.h
// says which).
//
// Every read sees the files as they are on disk: a file is parsed again when
// it changed. Every change is one transaction on the file written: under an
// exclusive lock on "<file>.lock" beside it, the file is read again, changed,
// and replaced whole by a new file (written to a temporary file in the same
// folder, flushed to the disk, renamed over the old one), so that processes
// changing the registry at once each keep the others' changes, and a write
// that fails (a full disk, a file size limit) leaves the old file whole. A
// change that changes nothing writes nothing; a change rewrites the file in
// the writer's form (RegistryTree.h), without the comments it had.
//
// A file that does not exist is an empty registry. A file that does not
// parse is never written: every call that needs it fails with ERROR_BADDB,
// saying where it does not parse. Failures are also told in
// GetLastErrorText.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/kernel/RegistryTree.h"

namespace duvo::kernel {

// The files together: a key exists when one file has it, a value is the
// first file's that has it, and the subkeys are those of every file.
class RegistryView {
public:
    explicit RegistryView(std::vector<std::shared_ptr<const RegistryTree>> trees);

    bool HasKey(std::string_view path) const;
    // The key's path as its first file created it.
    std::string PathOf(std::string_view path) const;
    const RegistryValue* FindValue(std::string_view path, std::string_view name) const;
    // The names of the subkeys of path in every file, in order, each once.
    std::vector<std::string> SubkeyNames(std::string_view path) const;

protected:
    std::vector<std::shared_ptr<const RegistryTree>> m_trees;
};

// The view of a transaction: the file written first, open to change.
class RegistryChange : public RegistryView {
public:
    RegistryChange(std::shared_ptr<RegistryTree> written,
                   std::vector<std::shared_ptr<const RegistryTree>> others);
    RegistryTree& Written() { return *m_written; }

private:
    std::shared_ptr<RegistryTree> m_written;
};

// ERROR_SUCCESS with the view of the files read, or the failure.
DWORD ReadRegistry(std::unique_ptr<RegistryView>* view);

// Runs change on the view of a transaction: when it returns ERROR_SUCCESS
// its change is written, else the file stays as it was and its code is the
// result.
DWORD ChangeRegistry(const std::function<DWORD(RegistryChange&)>& change);

}  // namespace duvo::kernel
