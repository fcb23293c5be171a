// The control driven from a host script through the generic Lua binding, as
// the containers drive it: members found late by name, errors as the script
// sees them, and event handlers that call back into the firing control.
#include <gtest/gtest.h>

#include "CreatedControl.h"
#include "lauxlib.h"
#include "lua.h"
#include "lua/Automation.h"
#include "lualib.h"

using namespace automation_test;

namespace {

// Gives each test a new control and a new Lua state in which the control is the global ctl. The
// destructor's body runs before the members are destroyed, so closing the state there happens
// while the control still exists.
class LuaHost : public ::testing::Test {
protected:
    LuaHost() {
        // The standard libraries supply assert, error and string.unpack, which the scripts use.
        luaL_openlibs(L);
        duvo::lua::OpenAutomation(L);
        duvo::lua::PushObject(L, c.dispatch.get());
        lua_setglobal(L, "ctl");
    }
    // The state goes first: it disconnects the handlers from the control.
    ~LuaHost() override { lua_close(L); }

    // "" when the script ends normally, else its error message.
    std::string Run(const std::string& script) {
        // The @ makes Lua treat the chunk's name as a file name, so messages begin with
        // "host.lua:1:". A failed load skips the call; either failure leaves one error value on
        // the stack.
        if (luaL_loadbuffer(L, script.data(), script.size(), "@host.lua") != LUA_OK ||
            lua_pcall(L, 0, 0, 0) != LUA_OK) {
            // lua_tostring gives null for an error value such as a table. The text is copied
            // before the pop, after which Lua may collect the string.
            std::string message = lua_tostring(L, -1) ? lua_tostring(L, -1) : "a non-string error";
            lua_pop(L, 1);
            return message;
        }
        return "";
    }

    CreatedControl c;
    // Inside the fixture this name hides the helper L() for LONG arguments, so these tests pass
    // plain numbers straight to the control's methods.
    lua_State* L = luaL_newstate();
};

}  // namespace

TEST_F(LuaHost, FillsAndReadsTheControlByName) {
    // Setting iniNbJours to 0 reads back as 1, and a member is found in any case. GetPlage hands
    // its byte array back as a Lua string, which "<i4i4i4i4" splits into four little-endian 32-bit
    // numbers; for an id no bar carries it gives nil.
    EXPECT_EQ(Run(R"lua(
        assert(ctl.iniNbJours == 20 and ctl.iniPremierJour == "20050220")
        assert(ctl.iniAfficheJours == true and ctl.iniPlageFixe == false)
        ctl.iniNbJours = 0
        assert(ctl.iniNbJours == 1)
        ctl.inipremierjour = "20050425"
        assert(ole.dispid(ctl, "iniAfficheGroupe") == 14 and ole.dispid(ctl, "Refresh") == -550)
        ctl:AddGroupe(1, "Équipe A", "", 0xC0C0C0, 0, 0)
        ctl:AddItem(10, "Dupont", "Chef d'équipe", 0xFFFFFF)
        ctl:AddItem(20, "Four n°2 → atelier", "", 0xFFFFFF, 1, 2, 1)
        ctl:AddPlage(1, 501, "Pose", "Pose des portes", 0xFF8000, 0x80, 10, "20050426", "20050428")
        local block = ctl:GetPlage(501, nil)
        local id, item, fond, bord = string.unpack("<i4i4i4i4", block)
        assert(id == 501 and item == 10 and fond == 0xFF8000 and bord == 0x80, block)
        assert(ctl:GetPlage(999, nil) == nil)
        assert(ctl:Save() == true)
    )lua"),
              "");
    EXPECT_EQ(c.ctrl->iniPremierJour, "20050425");
    ASSERT_EQ(c.ctrl->m_tabItems.GetSize(), 2);
    // The script is UTF-8 and the control stores Windows-1252: the two bytes C3 89 become the
    // single byte C9.
    EXPECT_EQ(c.ctrl->m_tabGroupes[0].LibGroupe, "\xC9quipe A");
    EXPECT_EQ(c.ctrl->m_tabItems[0].LibInfoBulle, "Chef d'\xE9quipe");
    // AddItem was given four arguments here, so the group is 0; the second item passes it as the
    // seventh.
    EXPECT_EQ(c.ctrl->m_tabItems[0].IdGroupe, 0);
    // The arrow has no Windows-1252 character and becomes a question mark. The literal is split
    // because the 2 would otherwise be read as part of the hex escape.
    EXPECT_EQ(c.ctrl->m_tabItems[1].LibItem,
              "Four n\xB0"
              "2 ? atelier");
    EXPECT_EQ(c.ctrl->m_tabItems[1].IdGroupe, 1);
}

TEST_F(LuaHost, WrongCallsFailAtTheScriptsLineNamingTheMember) {
    struct Row {
        const char* script;
        const char* error;
    };
    // The count error names the four declared parameters, although AddItem takes up to seven. 2^40
    // does not fit 32 bits, and 70000 is above 32767, the limit of the I2 property.
    const Row rows[] = {
        {"ctl:AddItem(1, 'a')", "host.lua:1: AddItem: wrong number of parameters (expected 4, got 2)"},
        {"ctl:AddItem(1, 'a', 'b', 0, 0, 0, 0, 0)",
         "host.lua:1: AddItem: wrong number of parameters (expected 4, got 8)"},
        {"ctl:AddPlage('un', 1, 'a', 'b', 0, 0, 10, '20050301', '20050302')",
         "host.lua:1: AddPlage: type mismatch in argument 1"},
        {"ctl:AddGroupe(1, 'g', '', 0, 0, 2^40)", "host.lua:1: AddGroupe: overflow in argument 6"},
        {"ctl.iniNbJours = 'vingt'", "host.lua:1: iniNbJours: type mismatch in argument 1"},
        {"ctl.iniAffichageSemaine = 70000", "host.lua:1: iniAffichageSemaine: overflow in argument 1"},
        {"ctl:Imprime()", "host.lua:1: Imprime: unknown name"},
        {"ctl.iniNbJours = {}", "host.lua:1: iniNbJours: cannot assign a table"},
        {"ctl:GetPlage(1, 16)", "host.lua:1: GetPlage: type mismatch in argument 2"},
    };
    // Taken once, so every row is compared with the control as created: a refused call must leave
    // nothing half done.
    const std::string before = StateOf(*c.ctrl);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.script);
        EXPECT_EQ(Run(row.script), row.error);
        EXPECT_EQ(StateOf(*c.ctrl), before);
    }
}

TEST_F(LuaHost, ASaveHandlerDeletesTheBarItIsTold) {
    c.ctrl->AddItem(10, "Dupont", "", 0, 0, 0, 0);
    // Called directly, so the label is given in Windows-1252; the handler below sees the same text
    // as UTF-8.
    for (LONG id : {501, 502, 503}) c.ctrl->AddPlage(id - 500, id, "\xC9t\xE9", "", 0, 0, 10, "20050502", "");
    // Bars 501 and 503 changed by the user; all three drawn by the last pass.
    for (int i = 0; i < 3; ++i) c.ctrl->m_tabPlagesTracees.Add(i);
    // Indexes 0 and 2 are bars 501 and 503. Bar 502 has no mark, so it is not reported and is the
    // one left at the end.
    c.ctrl->m_tabPlages.ElementAt(0).Modifiee = true;
    c.ctrl->m_tabPlages.ElementAt(2).Modifiee = true;
    // Deleting 501 inside the handler moves 503 from index 2 to index 1, and Save must still reach
    // it.
    EXPECT_EQ(Run(R"lua(
        local saved = {}
        ole.on(ctl, "Save", function(id, item, lib, tip, debut, fin, fond, bord)
            assert(lib == "Été" and debut == "20050502" and fin == "")
            saved[#saved + 1] = id
            ctl:DeletePlage(id)
        end)
        assert(ctl:Save() == true)
        assert(#saved == 2 and saved[1] == 501 and saved[2] == 503)
        assert(ctl:GetPlage(501, nil) == nil and ctl:GetPlage(503, nil) == nil)
        assert(ctl:GetPlage(502, nil) ~= nil)
        ctl:Save()
        assert(#saved == 2, "nothing reported twice")
    )lua"),
              "");
    ASSERT_EQ(c.ctrl->m_tabPlages.GetSize(), 1);
    EXPECT_EQ(c.ctrl->m_tabPlages[0].IdPlage, 502);
}

TEST_F(LuaHost, AHandlersErrorFailsTheCallThatFired) {
    c.ctrl->AddPlage(1, 501, "", "", 0, 0, 10, "20050502", "");
    // The list of drawn bars stays empty here: the mark alone is enough for Save to report the
    // bar.
    c.ctrl->m_tabPlages.ElementAt(0).Modifiee = true;
    EXPECT_EQ(Run("ole.on(ctl, 'Save', function() error('refus') end)\n"
                  "ctl:Save()\n"),
              "host.lua:1: refus");
    EXPECT_FALSE(c.ctrl->m_tabPlages[0].Modifiee) << "the control went on and cleared the mark";
}
