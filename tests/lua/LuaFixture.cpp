/*
 * Opens a Lua state for each test, publishes two planner objects in it and returns script failures
 * as text. The destructor closes the state unless CloseState already did.
 */
#include "LuaFixture.h"

#include "lualib.h"

LuaFixture::LuaFixture() : L(luaL_newstate()) {
    luaL_openlibs(L);
    duvo::lua::OpenAutomation(L);
    duvo::lua::PushObject(L, planner.get());
    lua_setglobal(L, "planner");
    duvo::lua::PushObject(L, other.get());
    lua_setglobal(L, "other");
}

LuaFixture::~LuaFixture() { CloseState(); }

void LuaFixture::CloseState() {
    // Setting L to null lets the destructor call this again after a test has done so.
    if (L) lua_close(L);
    L = nullptr;
}

std::string LuaFixture::Run(const std::string& script) {
    if (luaL_loadbuffer(L, script.data(), script.size(), "@script.lua") != LUA_OK ||
        lua_pcall(L, 0, 0, 0) != LUA_OK) {
        // A script may raise a value that is no string, such as a table, which gives "a table
        // error".
        std::string message = lua_type(L, -1) == LUA_TSTRING
                                  ? lua_tostring(L, -1)
                                  : std::string("a ") + luaL_typename(L, -1) + " error";
        lua_pop(L, 1);
        return message;
    }
    return "";
}

std::string LuaFixture::Global(const char* name) {
    lua_getglobal(L, name);
    std::string text = luaL_tolstring(L, -1, nullptr);
    // Two values go: the global and the text that luaL_tolstring pushed above it.
    lua_pop(L, 2);
    return text;
}
