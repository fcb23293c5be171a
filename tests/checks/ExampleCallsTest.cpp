// The examples' calls as a container sees them: each script runs against a
// stand-in of the control and of the form that hands every call, property
// put and paint to a checker, so a correct planning is seen to give no
// warning, and a faulty one its warning at the script's line.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>

#include "checks/HostChecker.h"
#include "lauxlib.h"
#include "lua.h"
#include "lualib.h"

namespace duvo::checks {
namespace {

class CheckedScript {
public:
    CheckedScript() : L(luaL_newstate()) {
        luaL_openlibs(L);
        Stand("ctl", &Control);
        Stand("form", &Form);
        const char* prelude =
            "function rgb(r, g, b) return r | (g << 8) | (b << 16) end\n"
            "ole = {on = function() end}\n"
            "print = function() end\n";
        EXPECT_EQ(luaL_dostring(L, prelude), LUA_OK);
    }
    CheckedScript(const CheckedScript&) = delete;
    CheckedScript& operator=(const CheckedScript&) = delete;
    ~CheckedScript() { lua_close(L); }

    // Runs the script under that name; "" when it ends normally.
    std::string Run(const std::string& name, const std::string& script) {
        if (luaL_loadbuffer(L, script.data(), script.size(), ("=" + name).c_str()) != LUA_OK ||
            lua_pcall(L, 0, 0, 0) != LUA_OK) {
            return lua_tostring(L, -1);
        }
        Keep(checker.Finished());
        return "";
    }

    HostChecker checker;
    HostChecker::Warnings warnings;
    std::map<std::string, int> calls;  // by member

private:
    // A global table whose every field is a function that f serves, named
    // after the field; a put to a field is served by f too, with the value.
    void Stand(const char* global, lua_CFunction f) {
        lua_newtable(L);
        lua_createtable(L, 0, 2);
        lua_pushlightuserdata(L, this);
        lua_pushcclosure(L, f, 1);
        lua_pushcclosure(L, &Field, 1);
        lua_setfield(L, -2, "__index");
        lua_pushlightuserdata(L, this);
        lua_pushcclosure(L, f, 1);
        lua_pushcclosure(L, &Put, 1);
        lua_setfield(L, -2, "__newindex");
        lua_setmetatable(L, -2);
        lua_setglobal(L, global);
    }

    // __index(t, name): f with the name as its second upvalue.
    static int Field(lua_State* L) {
        lua_getupvalue(L, lua_upvalueindex(1), 1);
        lua_pushvalue(L, 2);
        lua_pushcclosure(L, lua_tocfunction(L, lua_upvalueindex(1)), 2);
        return 1;
    }

    // __newindex(t, name, value): f(t, value) with the name.
    static int Put(lua_State* L) {
        lua_getupvalue(L, lua_upvalueindex(1), 1);
        lua_pushvalue(L, 2);
        lua_pushcclosure(L, lua_tocfunction(L, lua_upvalueindex(1)), 2);
        lua_pushvalue(L, 1);
        lua_pushvalue(L, 3);
        lua_call(L, 2, 0);
        return 0;
    }

    static CheckedScript& Self(lua_State* L) {
        return *static_cast<CheckedScript*>(lua_touserdata(L, lua_upvalueindex(1)));
    }
    static std::string Name(lua_State* L) { return lua_tostring(L, lua_upvalueindex(2)); }
    static ScriptPosition Where(lua_State* L) {
        lua_Debug ar;
        if (!lua_getstack(L, 1, &ar) || !lua_getinfo(L, "Sl", &ar)) return {};
        return {ar.short_src, ar.currentline};
    }

    // ctl.Name(self, ...): the call handed to the checker, its arguments as
    // the Lua binding makes them.
    static int Control(lua_State* L) {
        CheckedScript& self = Self(L);
        const std::string name = Name(L);
        std::vector<ole::ComVariant> args;
        for (int k = 2; k <= lua_gettop(L); ++k) {
            if (lua_isinteger(L, k)) {
                args.push_back(ole::ComVariant::Long(static_cast<LONG>(lua_tointeger(L, k))));
            } else if (lua_type(L, k) == LUA_TNUMBER) {
                args.push_back(ole::ComVariant::Double(lua_tonumber(L, k)));
            } else if (lua_isboolean(L, k)) {
                args.push_back(ole::ComVariant::Bool(lua_toboolean(L, k)));
            } else if (lua_type(L, k) == LUA_TSTRING) {
                args.push_back(ole::ComVariant::Utf8(lua_tostring(L, k)));
            } else {
                args.emplace_back();
            }
        }
        ++self.calls[name];
        self.Keep(self.checker.Call(Where(L), name, args));
        lua_pushnil(L);
        return 1;
    }

    // form:Name(...): a paint, input, or nothing the checker hears of.
    static int Form(lua_State* L) {
        CheckedScript& self = Self(L);
        const std::string name = Name(L);
        if (name == "paint" || name == "png" || name == "pdf") {
            self.Keep(self.checker.Painted());
        } else if (name == "press" || name == "release" || name == "click" || name == "move" ||
                   name == "dblclick" || name == "drag" || name == "key") {
            self.Keep(self.checker.InputSent(Where(L), name));
        }
        return 0;
    }

    void Keep(const HostChecker::Warnings& more) {
        warnings.insert(warnings.end(), more.begin(), more.end());
    }

    lua_State* L;
};

std::string Example(const std::string& name) {
    std::ifstream file(std::string(DUVO_EXAMPLES) + "/" + name, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

TEST(ExampleCalls, CorrectPlanningsGiveNoWarning) {
    struct Row {
        const char* script;
        int plages;  // AddPlage calls it makes
    };
    for (const Row& row : {Row{"atelier.lua", 19}, Row{"impression.lua", 6}}) {
        SCOPED_TRACE(row.script);
        CheckedScript script;
        const std::string text = Example(row.script);
        ASSERT_FALSE(text.empty());
        EXPECT_EQ(script.Run(row.script, text), "");
        EXPECT_EQ(script.calls["AddPlage"], row.plages);
        EXPECT_EQ(script.warnings, HostChecker::Warnings{});
    }
}

TEST(ExampleCalls, AFaultyPlanningWarnsAtItsLines) {
    CheckedScript script;
    EXPECT_EQ(script.Run("faute.lua",
                         "ctl.iniAfficheGroupe = false\n"
                         "ctl:AddItem(10, 'Jean', '', rgb(255, 255, 255))\n"
                         "form:click(200, 60)\n"
                         "ctl:AddPlage(1, 501, 'Escalier', '', 0, 0, 10, '2026-04-21', '20260425')\n"
                         "form:paint()\n"
                         "ctl:AddJour(502, '20260422', '', '')\n"),
              "");
    EXPECT_EQ(
        script.warnings,
        (HostChecker::Warnings{
            "faute.lua:3: click: the control has not painted yet: input sent before its first paint hits "
            "nothing",
            "faute.lua:4: AddPlage: DateDebut \"2026-04-21\" is not a date YYYYMMDD: the control reads "
            "20251204 (4 December 2025)",
            "faute.lua:6: AddJour: no bar 502 is there: the day entry is stored nowhere",
        }));
}

}  // namespace
}  // namespace duvo::checks
