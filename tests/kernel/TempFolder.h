// A folder of its own under the test output folder (named after prefix),
// removed with its content when its holder goes. The tests of other folders
// include it as "kernel/TempFolder.h".
#pragma once

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace kernel_test {

struct TempFolder {
    explicit TempFolder(const std::string& prefix = "kernel") {
        const char* output = std::getenv("DUVO_TEST_OUTPUT");
        std::string pattern = std::string(output ? output : "/tmp") + "/" + prefix + "-XXXXXX";
        path = ::mkdtemp(pattern.data());
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    ~TempFolder() { std::filesystem::remove_all(path); }

    std::string operator/(const std::string& name) const { return path + "/" + name; }

    std::string path;
};

}  // namespace kernel_test
