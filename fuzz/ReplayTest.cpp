// Every input of the fuzzer's corpus and every past finding, played as a
// session under the sanitizers of the test build, without the fuzzing
// engine: a fault found once stays found. A session that goes wrong aborts
// the test with what went wrong (Session.h).
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <string>
#include <vector>

#include "Session.h"

namespace {

struct Input {
    std::string folder;  // corpus or findings
    std::filesystem::path path;
};

std::vector<Input> Inputs() {
    std::vector<Input> inputs;
    for (const char* folder : {"corpus", "findings"}) {
        const std::filesystem::path dir = std::filesystem::path(DUVO_FUZZ_DIR) / folder;
        if (!std::filesystem::is_directory(dir)) continue;
        for (const auto& entry : std::filesystem::directory_iterator(dir))
            if (entry.is_regular_file() && entry.path().filename().string()[0] != '.')
                inputs.push_back({folder, entry.path()});
    }
    std::sort(inputs.begin(), inputs.end(), [](const Input& a, const Input& b) { return a.path < b.path; });
    return inputs;
}

// How a test's listing shows its input: the file within the fuzzer's folder.
void PrintTo(const Input& input, std::ostream* out) {
    *out << input.folder << '/' << input.path.filename().string();
}

// Test names take letters, digits and underscores only.
std::string NameOf(const testing::TestParamInfo<Input>& info) {
    std::string name = info.param.folder + "_" + info.param.path.filename().string();
    std::replace_if(
        name.begin(), name.end(), [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
    return name;
}

class FuzzReplay : public testing::TestWithParam<Input> {};

}  // namespace

TEST_P(FuzzReplay, PlaysTheSessionThrough) {
    std::ifstream in(GetParam().path, std::ios::binary);
    ASSERT_TRUE(in) << "cannot read " << GetParam().path;
    const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                          std::istreambuf_iterator<char>());
    duvo::fuzz::RunSession(bytes.data(), bytes.size());
}

INSTANTIATE_TEST_SUITE_P(Inputs, FuzzReplay, testing::ValuesIn(Inputs()), NameOf);
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(FuzzReplay);
