// A Lua state with the automation binding, two planners as the globals
// `planner` and `other`, and a way to run a script as "script.lua".
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "lauxlib.h"
#include "lua.h"
#include "lua/Automation.h"
#include "ole/FakePlanner.h"

class LuaFixture : public ::testing::Test {
protected:
    LuaFixture();
    ~LuaFixture() override;

    // Runs script; "" when it ends normally, else its error message.
    std::string Run(const std::string& script);
    // The global's value as a text ("nil" for nil).
    std::string Global(const char* name);
    void CloseState();

    duvo::ole::ComPtr<fake::FakePlanner> planner = duvo::ole::MakeCom<fake::FakePlanner>();
    duvo::ole::ComPtr<fake::FakePlanner> other = duvo::ole::MakeCom<fake::FakePlanner>();
    lua_State* L = nullptr;
};
