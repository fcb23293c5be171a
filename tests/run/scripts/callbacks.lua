-- Event handlers call back into the control while it fires: the Save handler
-- deletes the bar it is told of, a MovePlage handler changes the bar that
-- moved, and a handler may call Save again.
ctl.iniPremierJour = "20050502"
ctl.iniNbJours = 14
ctl.iniAfficheGroupe = false
ctl:AddItem(10, "Dupont", "", 0xFFFFFF)
ctl:AddItem(20, "Martin", "", 0xFFFFFF)
ctl:AddItem(30, "Bernard", "", 0xFFFFFF)
for r, id in ipairs({501, 502, 503}) do
    ctl:AddPlage(r, id, "Barre " .. id, "", 0x808000, 0, r * 10, "20050503", "20050504")
end
form:paint()

-- Day columns of ceil(700 / 14) = 50 pixels from x = 100, rows of 20 from 51.
local function move(r, days)
    local x, y = 100 + 50 + 25, 51 + (r - 1) * 20 + 10
    form:click(x, y)
    form:wait(600)
    form:press(x, y)
    form:move(x + 1, y)
    form:move(x + 1 + 50 * days, y)
    form:release(x + 1 + 50 * days, y)
    form:wait(600)
end

local moved = {}
ole.on(ctl, "MovePlage", function(id, item, debut, fin)
    moved[#moved + 1] = id
    ctl:ModifPlage(id, "D\u{E9}plac\u{E9}e", "-1", 0x008000, 0, "-1", "-1")
end)
move(1, 1)
move(2, 2)
move(3, 3)
form:run()
assert(#moved == 3, #moved)

local saved = {}
ole.on(ctl, "Save", function(id, item, lib, tip, debut, fin, fond)
    saved[#saved + 1] = string.format("%d %d %s %s %s %06X", id, item, lib, debut:sub(1, 8), fin:sub(1, 8), fond)
    if id == 501 then ctl:Save() end
    if id == 502 then ctl:DeletePlage(id) end
end)
assert(ctl:Save() == true)
local expected = {
    "501 10 D\u{E9}plac\u{E9}e 20050504 20050505 008000",
    "502 20 D\u{E9}plac\u{E9}e 20050505 20050506 008000",
    "503 30 D\u{E9}plac\u{E9}e 20050506 20050507 008000",
}
assert(#saved == 3, #saved)
for k = 1, 3 do assert(saved[k] == expected[k], saved[k]) end
assert(ctl:GetPlage(502, nil) == nil, "deleted inside the handler")
assert(ctl:GetPlage(501, nil) ~= nil and ctl:GetPlage(503, nil) ~= nil)
ctl:Save()
assert(#saved == 3, "nothing is reported twice")
