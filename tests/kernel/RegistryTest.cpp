// The registry functions on a registry file of the test's own: keys and
// values written and read back, handles, failures, a file that does not
// parse, a write that fails, two files read together, and processes writing
// at once.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "ScopedVariable.h"
#include "TempFolder.h"
#include "platform/kernel/Registry.h"
#include "platform/kernel/RegistryFiles.h"

namespace {

// Runs the registry functions against files in a temporary folder and checks both the codes they
// return and the exact text left on disk. The fixture points DUVO_REGISTRY at its own file, and
// its helpers create keys, set texts and read them back through handles that are opened and closed
// again. Tests that need a second process fork one and pass its result back as an exit status.
// Reading the raw file beside the API shows what was really stored, and that a refused or failed
// write changed nothing.
std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Replaces whatever the file held. The stream is a temporary that closes at the end of the
// statement, so the text is on file before the next registry call reads it.
void WriteFile(const std::string& path, const std::string& text) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
}

// Every test works on its own file, named by DUVO_REGISTRY.
class Registry : public ::testing::Test {
protected:
    // A choice made by the process wins over DUVO_REGISTRY, so one left behind by a test that
    // stopped early would send this test to the wrong files.
    void SetUp() override { duvo::kernel::SetRegistryFiles(std::nullopt); }

    // A failure is recorded but does not stop the test; the caller then gets a null key. The
    // caller closes the handle.
    HKEY Create(const char* path) {
        HKEY key = nullptr;
        EXPECT_EQ(
            RegCreateKeyEx(HKEY_CLASSES_ROOT, path, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key, nullptr),
            ERROR_SUCCESS)
            << duvo::kernel::GetLastErrorText();
        return key;
    }
    // The size passed counts the NUL: "x" is sent as 2 bytes.
    LONG SetText(HKEY key, const char* name, const std::string& text) {
        return RegSetValueEx(key, name, 0, REG_SZ, reinterpret_cast<const BYTE*>(text.c_str()),
                             static_cast<DWORD>(text.size() + 1));
    }
    // The text value, or the failure's code in brackets.
    std::string Text(const char* path, const char* name) {
        HKEY key = nullptr;
        LONG result = RegOpenKeyEx(HKEY_CLASSES_ROOT, path, 0, KEY_READ, &key);
        // A key that does not exist gives "[2]", the number of ERROR_FILE_NOT_FOUND. The brackets
        // keep a code apart from a stored text such as "2".
        if (result != ERROR_SUCCESS) return "[" + std::to_string(result) + "]";
        char data[256];
        // Holds the room in data on the way in and the size of the value on the way out. A text of
        // more than 255 characters does not fit with its NUL and comes back as a code in brackets.
        DWORD size = sizeof data;
        result = RegQueryValueEx(key, name, nullptr, nullptr, reinterpret_cast<BYTE*>(data), &size);
        // Closed before the result is looked at, so the handle is released whether or not the
        // value was found.
        RegCloseKey(key);
        return result == ERROR_SUCCESS ? std::string(data) : "[" + std::to_string(result) + "]";
    }
    std::vector<std::string> Files() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(folder.path)) {
            names.push_back(entry.path().filename().string());
        }
        // The order in which a directory is iterated is unspecified, so the names are sorted
        // before they are compared with a fixed list.
        std::sort(names.begin(), names.end());
        return names;
    }

    // The order of these three members matters: file is built from folder, and registry from file,
    // so each must be initialized before the next.
    kernel_test::TempFolder folder;
    std::string file = folder / "registry";
    kernel_test::ScopedVariable registry{"DUVO_REGISTRY", file.c_str()};
};

// Runs body in a child process and gives its exit status.
template <class Body>
int InChild(Body body) {
    const pid_t pid = ::fork();
    // _exit skips destructors and exit handlers, so the child neither runs the fixture's cleanup
    // nor goes on with the tests. Only the low 8 bits of the result reach the parent, so body must
    // return a value from 0 to 255.
    if (pid == 0) ::_exit(body());
    int status = 0;
    ::waitpid(pid, &status, 0);
    // -1 stands for a child that did not exit by itself, for instance one killed by a signal; no
    // exit status can be negative.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace

TEST_F(Registry, WritesKeysAndValuesAndReadsThemBack) {
    DWORD disposition = 0;
    HKEY key = nullptr;
    // Only the deepest key is asked for; CLSID and {F7E6} are made on the way, as the file text
    // below shows.
    ASSERT_EQ(RegCreateKeyEx(HKEY_CLASSES_ROOT, "CLSID\\{F7E6}\\InprocServer32", 0, nullptr, 0, KEY_WRITE,
                             nullptr, &key, &disposition),
              ERROR_SUCCESS);
    EXPECT_EQ(disposition, REG_CREATED_NEW_KEY);
    EXPECT_EQ(SetText(key, nullptr, "/usr/lib/duvo/libduvo.so"), ERROR_SUCCESS);
    EXPECT_EQ(SetText(key, "ThreadingModel", "Apartment"), ERROR_SUCCESS);
    const DWORD count = 42;
    EXPECT_EQ(RegSetValueEx(key, "Count", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&count), sizeof count),
              ERROR_SUCCESS);
    // A text set with its size short of the NUL, or with bytes after a NUL.
    EXPECT_EQ(RegSetValueEx(key, "Court", 0, REG_SZ, reinterpret_cast<const BYTE*>("abc"), 3), ERROR_SUCCESS);
    // The 6 bytes are a, b, NUL, c, d and the literal's own NUL. The text ends at the first NUL,
    // so "ab" is stored.
    EXPECT_EQ(RegSetValueEx(key, "Coupé", 0, REG_SZ, reinterpret_cast<const BYTE*>("ab\0cd"), 6),
              ERROR_SUCCESS);
    EXPECT_EQ(RegCloseKey(key), ERROR_SUCCESS);

    // The values come out sorted by name, not in the order they were set: the unnamed one first as
    // @, then Count, Coupé, Court and ThreadingModel. The number 42 is written as eight
    // hexadecimal digits, 0000002a.
    EXPECT_EQ(ReadFile(file),
              "DUVO REGISTRY 1\n"
              "\n[HKEY_CLASSES_ROOT\\CLSID]\n"
              "\n[HKEY_CLASSES_ROOT\\CLSID\\{F7E6}]\n"
              "\n[HKEY_CLASSES_ROOT\\CLSID\\{F7E6}\\InprocServer32]\n"
              "@=\"/usr/lib/duvo/libduvo.so\"\n"
              "\"Count\"=dword:0000002a\n"
              "\"Coupé\"=\"ab\"\n"
              "\"Court\"=\"abc\"\n"
              "\"ThreadingModel\"=\"Apartment\"\n");

    // Key names match in any case, so the lower-case path reaches the key created above.
    ASSERT_EQ(RegOpenKeyEx(HKEY_CLASSES_ROOT, "clsid\\{f7e6}\\inprocserver32", 0, KEY_READ, &key),
              ERROR_SUCCESS);
    DWORD type = 0;
    DWORD size = 0;
    // A null data pointer asks for the type and size alone. The empty name and the null one used
    // to set the value both mean the unnamed value.
    EXPECT_EQ(RegQueryValueEx(key, "", nullptr, &type, nullptr, &size), ERROR_SUCCESS) << "the size only";
    EXPECT_EQ(type, REG_SZ);
    // The path has 24 characters, and the NUL makes 25.
    EXPECT_EQ(size, 25u) << "the text and its NUL";
    char small[8];
    size = sizeof small;
    EXPECT_EQ(RegQueryValueEx(key, "", nullptr, nullptr, reinterpret_cast<BYTE*>(small), &size),
              ERROR_MORE_DATA);
    // The size needed is reported even when the buffer of 8 is too small, so a caller can make
    // room and ask again.
    EXPECT_EQ(size, 25u);
    DWORD number = 0;
    // size still holds 25 from the call before and must again say how much room there is.
    size = sizeof number;
    EXPECT_EQ(RegQueryValueEx(key, "COUNT", nullptr, &type, reinterpret_cast<BYTE*>(&number), &size),
              ERROR_SUCCESS);
    EXPECT_EQ(type, REG_DWORD);
    EXPECT_EQ(number, 42u);
    EXPECT_EQ(RegQueryValueEx(key, "Absent", nullptr, nullptr, nullptr, &size),
              static_cast<LONG>(ERROR_FILE_NOT_FOUND));
    EXPECT_EQ(RegCloseKey(key), ERROR_SUCCESS);

    ASSERT_EQ(RegCreateKeyEx(HKEY_CLASSES_ROOT, "CLSID\\{F7E6}", 0, nullptr, 0, KEY_WRITE, nullptr, &key,
                             &disposition),
              ERROR_SUCCESS);
    EXPECT_EQ(disposition, REG_OPENED_EXISTING_KEY);
    RegCloseKey(key);
}

TEST_F(Registry, EnumeratesAndDeletesKeys) {
    // {a} is created only as the parent of Control, which gives the deletions below a key with a
    // subkey.
    for (const char* path : {"CLSID\\{B}", "CLSID\\{a}\\Control", "CLSID\\{C}"}) RegCloseKey(Create(path));
    HKEY clsid = Create("CLSID");
    std::vector<std::string> names;
    char name[8];
    for (DWORD k = 0;; ++k) {
        // Set afresh on each pass, because the call replaces the room with the length of the name
        // it found.
        DWORD room = sizeof name;
        const LONG result = RegEnumKeyEx(clsid, k, name, &room, nullptr, nullptr, nullptr, nullptr);
        if (result == static_cast<LONG>(ERROR_NO_MORE_ITEMS)) break;
        // Any code but success or the end of the list stops the test here, so the loop cannot run
        // on for ever.
        ASSERT_EQ(result, ERROR_SUCCESS);
        // On return the length leaves out the NUL: 3 for "{a}", though the call needs room for 4.
        EXPECT_EQ(room, std::string(name).size());
        names.emplace_back(name);
    }
    // Sorted without regard to case. In plain byte order {a} would come last, since capitals come
    // before small letters.
    EXPECT_EQ(names, (std::vector<std::string>{"{a}", "{B}", "{C}"}));
    DWORD room = 3;
    EXPECT_EQ(RegEnumKeyEx(clsid, 0, name, &room, nullptr, nullptr, nullptr, nullptr),
              static_cast<LONG>(ERROR_MORE_DATA))
        << "\"{a}\" and its NUL need 4 bytes";

    // A key is deleted only once it is a leaf, so Control has to go before {a}.
    EXPECT_EQ(RegDeleteKey(clsid, "{a}"), static_cast<LONG>(ERROR_ACCESS_DENIED)) << "it has a subkey";
    EXPECT_EQ(RegDeleteKey(clsid, "{a}\\Control"), ERROR_SUCCESS);
    EXPECT_EQ(RegDeleteKey(clsid, "{a}"), ERROR_SUCCESS);
    EXPECT_EQ(RegDeleteKey(clsid, "{a}"), static_cast<LONG>(ERROR_FILE_NOT_FOUND));
    // An empty subkey path names the key of the handle itself, here a root, which cannot be
    // deleted.
    EXPECT_EQ(RegDeleteKey(HKEY_CLASSES_ROOT, ""), static_cast<LONG>(ERROR_ACCESS_DENIED)) << "a root";
    EXPECT_EQ(RegDeleteKey(clsid, nullptr), static_cast<LONG>(ERROR_INVALID_PARAMETER));
    RegCloseKey(clsid);
    EXPECT_EQ(Text("CLSID\\{a}", ""), "[2]");
}

TEST_F(Registry, RefusesClosedHandlesDeletedKeysAndWrongNames) {
    HKEY key = Create("DUVO.DUVOCtrl.1");
    // The key is deleted by path while its handle stays open. From here the handle answers
    // ERROR_KEY_DELETED, yet it still has to be closed.
    EXPECT_EQ(RegDeleteKey(HKEY_CLASSES_ROOT, "DUVO.DUVOCtrl.1"), ERROR_SUCCESS);
    EXPECT_EQ(SetText(key, nullptr, "DUVO Control"), static_cast<LONG>(ERROR_KEY_DELETED));
    HKEY sub = nullptr;
    EXPECT_EQ(RegCreateKeyEx(key, "CLSID", 0, nullptr, 0, KEY_WRITE, nullptr, &sub, nullptr),
              static_cast<LONG>(ERROR_KEY_DELETED));
    EXPECT_EQ(sub, nullptr);
    EXPECT_EQ(RegCloseKey(key), ERROR_SUCCESS);
    // Once closed, the same handle is invalid rather than deleted: the code changes from
    // ERROR_KEY_DELETED to ERROR_INVALID_HANDLE.
    EXPECT_EQ(RegCloseKey(key), static_cast<LONG>(ERROR_INVALID_HANDLE));
    EXPECT_EQ(SetText(key, nullptr, "x"), static_cast<LONG>(ERROR_INVALID_HANDLE));
    EXPECT_EQ(RegCloseKey(HKEY_CLASSES_ROOT), ERROR_SUCCESS) << "the roots stay open";

    // Starts as something other than null, so that the check below proves the failed open cleared
    // it.
    HKEY none = reinterpret_cast<HKEY>(1);
    EXPECT_EQ(RegOpenKeyEx(HKEY_CLASSES_ROOT, "Absent", 0, KEY_READ, &none),
              static_cast<LONG>(ERROR_FILE_NOT_FOUND));
    EXPECT_EQ(none, nullptr);

    struct Row {
        const char* note;
        std::string subKey;
    };
    // Each path breaks one rule for names. The long one has 256 characters, one more than a name
    // may have, and the leading separator puts an empty name in front of A.
    const Row paths[] = {{"an empty name", "A\\\\B"},
                         {"a control character", "A\x01"},
                         {"a name too long", std::string(256, 'n')},
                         {"a leading separator", "\\A"}};
    for (const Row& row : paths) {
        SCOPED_TRACE(row.note);
        EXPECT_EQ(RegCreateKeyEx(HKEY_CLASSES_ROOT, row.subKey.c_str(), 0, nullptr, 0, KEY_WRITE, nullptr,
                                 &none, nullptr),
                  static_cast<LONG>(ERROR_INVALID_PARAMETER));
    }
    key = Create("Valeurs");
    const DWORD three = 3;
    EXPECT_EQ(RegSetValueEx(key, "a\tb", 0, REG_SZ, reinterpret_cast<const BYTE*>("x"), 2),
              static_cast<LONG>(ERROR_INVALID_PARAMETER));
    // Type 3 is neither REG_SZ nor REG_DWORD, the two types these tests store, and is refused.
    EXPECT_EQ(RegSetValueEx(key, "Binary", 0, 3, reinterpret_cast<const BYTE*>("x"), 1),
              static_cast<LONG>(ERROR_INVALID_PARAMETER));
    // A REG_DWORD must come with its full 4 bytes; 3 are refused and not padded.
    EXPECT_EQ(RegSetValueEx(key, "Short", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&three), 3),
              static_cast<LONG>(ERROR_INVALID_PARAMETER));
    RegCloseKey(key);
}

TEST_F(Registry, ReportsAFileThatDoesNotParseAndNeverWritesIt) {
    const std::string damaged = "DUVO REGISTRY 1\n[HKEY_CLASSES_ROOT\\A]\n@=\"unterminated\n";
    WriteFile(file, damaged);
    HKEY key = nullptr;
    EXPECT_EQ(RegOpenKeyEx(HKEY_CLASSES_ROOT, "A", 0, KEY_READ, &key), static_cast<LONG>(ERROR_BADDB));
    EXPECT_EQ(duvo::kernel::GetLastErrorText(),
              "the registry " + file +
                  " does not parse at line 3: a quoted text does not end; it is left as it is");
    // Changes are refused as well as reads. A change writes the file anew from what was read, so
    // going ahead would lose whatever did not parse.
    EXPECT_EQ(RegCreateKeyEx(HKEY_CLASSES_ROOT, "B", 0, nullptr, 0, KEY_WRITE, nullptr, &key, nullptr),
              static_cast<LONG>(ERROR_BADDB));
    EXPECT_EQ(RegDeleteKey(HKEY_CLASSES_ROOT, "A"), static_cast<LONG>(ERROR_BADDB));
    EXPECT_EQ(ReadFile(file), damaged);
}

TEST_F(Registry, AWriteThatFailsLeavesTheOldFileWhole) {
    RegCloseKey(Create("Ancien"));
    const std::string before = ReadFile(file);
    // A disk that is full: a file size limit below what the new file needs.
    const int status = InChild([&] {
        ::signal(SIGXFSZ, SIG_IGN);
        // The header line alone is 16 bytes, so the first key no longer fits. With SIGXFSZ
        // ignored, the write past the limit fails with an error and does not kill the process. The
        // hard limit is lowered too, which an ordinary process cannot undo, hence the child.
        const rlimit limit{16, 16};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        HKEY key = nullptr;
        return static_cast<int>(
            RegCreateKeyEx(HKEY_CLASSES_ROOT, "Nouveau", 0, nullptr, 0, KEY_WRITE, nullptr, &key, nullptr));
    });
    // ERROR_DISK_FULL is 112, which fits in the 8 bits of an exit status.
    EXPECT_EQ(status, static_cast<int>(ERROR_DISK_FULL));
    EXPECT_EQ(ReadFile(file), before);
    // The lock file stays beside the registry after a write, so it belongs in the list.
    EXPECT_EQ(Files(), (std::vector<std::string>{"registry", "registry.lock"})) << "no temporary file left";

    // A file in a folder that does not exist, or whose folder is a file.
    for (const std::string& elsewhere : {folder / "absent/registry", file + "/registry"}) {
        SCOPED_TRACE(elsewhere);
        // Takes effect at once, since the process has made no choice of its own that would hide
        // the variable.
        registry.Set(elsewhere.c_str());
        HKEY key = nullptr;
        EXPECT_EQ(RegCreateKeyEx(HKEY_CLASSES_ROOT, "A", 0, nullptr, 0, KEY_WRITE, nullptr, &key, nullptr),
                  static_cast<LONG>(ERROR_PATH_NOT_FOUND));
        // A file that cannot be found reads as a registry without keys, so the open fails for want
        // of the key, not of the folder.
        EXPECT_EQ(RegOpenKeyEx(HKEY_CLASSES_ROOT, "A", 0, KEY_READ, &key),
                  static_cast<LONG>(ERROR_FILE_NOT_FOUND))
            << "an empty registry to read";
    }
    EXPECT_EQ(ReadFile(file), before);
}

TEST_F(Registry, ReadsTheUserFileOverTheSystemFile) {
    const std::string user = folder / "user";
    const std::string system = folder / "system";
    const std::string systemText =
        "DUVO REGISTRY 1\n[HKEY_CLASSES_ROOT\\Shared]\n@=\"system\"\n\"Only\"=\"system\"\n"
        "[HKEY_CLASSES_ROOT\\Shared\\FromSystem]\n[HKEY_CLASSES_ROOT\\SystemOnly]\n";
    WriteFile(system, systemText);
    WriteFile(
        user,
        "DUVO REGISTRY 1\n[HKEY_CLASSES_ROOT\\Shared]\n@=\"user\"\n[HKEY_CLASSES_ROOT\\Shared\\FromUser]\n");
    // Files are read in the order listed, and the first one that has a value wins. Only the last
    // argument, the user's file, is written.
    duvo::kernel::SetRegistryFiles(duvo::kernel::RegistryFiles{{user, system}, user});

    EXPECT_EQ(Text("Shared", ""), "user");
    // The files are merged value by value, not key by key: Shared is in both, but a value the
    // user's file lacks still comes from the system's.
    EXPECT_EQ(Text("Shared", "Only"), "system");
    EXPECT_EQ(Text("SystemOnly", ""), "[2]") << "the key is there, without a value";
    HKEY shared = nullptr;
    ASSERT_EQ(RegOpenKeyEx(HKEY_CLASSES_ROOT, "Shared", 0, KEY_READ, &shared), ERROR_SUCCESS);
    std::vector<std::string> names;
    char name[32];
    for (DWORD k = 0;; ++k) {
        DWORD room = sizeof name;
        if (RegEnumKeyEx(shared, k, name, &room, nullptr, nullptr, nullptr, nullptr) != ERROR_SUCCESS) break;
        names.emplace_back(name);
    }
    // The subkeys of both files appear as one sorted list.
    EXPECT_EQ(names, (std::vector<std::string>{"FromSystem", "FromUser"}));
    EXPECT_EQ(SetText(shared, "New", "user"), ERROR_SUCCESS);
    RegCloseKey(shared);

    // The key exists only in the system file, which is never written, so the deletion is refused
    // and not reported as done.
    EXPECT_EQ(RegDeleteKey(HKEY_CLASSES_ROOT, "SystemOnly"), static_cast<LONG>(ERROR_ACCESS_DENIED));
    EXPECT_EQ(RegDeleteKey(HKEY_CLASSES_ROOT, "Shared\\FromUser"), ERROR_SUCCESS);
    EXPECT_EQ(ReadFile(system), systemText) << "only the user's file is written";
    // New was added and FromUser is gone. Nothing read from the system file, neither Only nor
    // FromSystem, was copied into the user's.
    EXPECT_EQ(ReadFile(user),
              "DUVO REGISTRY 1\n\n[HKEY_CLASSES_ROOT\\Shared]\n@=\"user\"\n\"New\"=\"user\"\n");
    duvo::kernel::SetRegistryFiles(std::nullopt);
}

TEST_F(Registry, ProcessesWritingAtOnceKeepEachOthersChanges) {
    constexpr int kWriters = 4;
    constexpr int kValues = 15;
    std::vector<pid_t> writers;
    for (int w = 0; w < kWriters; ++w) {
        const pid_t pid = ::fork();
        if (pid == 0) {
            const std::string path = "Writer" + std::to_string(w);
            HKEY key = nullptr;
            // Any result other than ERROR_SUCCESS, which is 0, counts as a failure. The child
            // leaves with 1 here or 2 below, so the two steps can be told apart.
            if (RegCreateKeyEx(HKEY_CLASSES_ROOT, path.c_str(), 0, nullptr, 0, KEY_WRITE, nullptr, &key,
                               nullptr)) {
                ::_exit(1);
            }
            for (int v = 0; v < kValues; ++v) {
                const std::string name = "V" + std::to_string(v);
                // Each value is unique: writer 3 stores 300 to 314, so a text that ended up under
                // another writer's key would show.
                if (SetText(key, name.c_str(), std::to_string(w * 100 + v)) != ERROR_SUCCESS) ::_exit(2);
            }
            ::_exit(0);
        }
        // Only the parent gets here, as every path through the child ends in _exit.
        writers.push_back(pid);
    }
    // All the writers must have finished before the 60 values are read back.
    for (const pid_t pid : writers) {
        int status = 0;
        ::waitpid(pid, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    for (int w = 0; w < kWriters; ++w) {
        const std::string path = "Writer" + std::to_string(w);
        for (int v = 0; v < kValues; ++v) {
            const std::string name = "V" + std::to_string(v);
            // If one process wrote back a file it had read before another's change, that change
            // would be lost and its value would read "[2]".
            EXPECT_EQ(Text(path.c_str(), name.c_str()), std::to_string(w * 100 + v)) << path << " " << name;
        }
    }
}

TEST_F(Registry, SeesWhatAnotherProcessChanged) {
    HKEY key = Create("Compteur");
    EXPECT_EQ(SetText(key, nullptr, "1"), ERROR_SUCCESS);
    // This process has now read the file with "1" in it, so the last check would fail if it
    // answered from what it had read before.
    EXPECT_EQ(Text("Compteur", ""), "1");
    // The child uses the handle it inherited through fork, and its write reaches the parent only
    // through the file.
    EXPECT_EQ(InChild([&] { return static_cast<int>(SetText(key, nullptr, "2")); }), 0);
    EXPECT_EQ(Text("Compteur", ""), "2");
    RegCloseKey(key);
}
