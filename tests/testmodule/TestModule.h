// What the tests know of the test module (TestModule.cpp): its resource ids.
#pragma once

namespace test_module {

inline constexpr unsigned kIdsName = 1;   // "Module d'essai"
inline constexpr unsigned kIdsEmpty = 2;  // ""

}  // namespace test_module
