-- A short session of a user's gestures on the chart, and the events the
-- host hears: stretching a bar by its handle, a drag given up with Escape, a
-- drag to another row, a bar created with the pointer and reported by Save,
-- creation given up with the right button, a group closed and opened again
-- by double clicks, a bar double-clicked, and Delete on two overlapping bars.
--
--   duvo-run examples/gestures.lua

ctl.iniPremierJour = "20050502"
ctl.iniNbJours = 14
ctl.iniLargeurMarge = 150

ctl:AddGroupe(1, "Menuiserie", "", rgb(220, 220, 220), rgb(255, 255, 255), rgb(128, 128, 128))
ctl:AddItem(10, "Jean Dupont", "", rgb(255, 255, 255), rgb(255, 255, 255), rgb(128, 128, 128), 1)
ctl:AddItem(20, "Sophie Martin", "", rgb(255, 255, 255), rgb(255, 255, 255), rgb(128, 128, 128), 1)
ctl:AddGroupe(2, "Couverture", "", rgb(220, 220, 220), rgb(255, 255, 255), rgb(128, 128, 128))
ctl:AddItem(30, "Luc Moreau", "", rgb(255, 240, 200), rgb(255, 255, 255), rgb(128, 128, 128), 2)
ctl:AddPlage(1, 501, "Escalier", "Commande 1047", rgb(196, 98, 16), 0, 10, "20050503", "20050505")
ctl:AddPlage(2, 70000, "Toiture", "Commande 1052", rgb(31, 97, 160), 0, 30, "20050509", "20050511")
ctl:AddPlage(3, 40000, "Charpente", "Commande 1053", rgb(40, 140, 60), 0, 30, "20050510", "20050512")
ctl:Refresh()
form:paint()

-- The rows: group 1 on row 1, its items on rows 2 and 3, group 2 on row 4,
-- its item on row 5. The day columns start after the item column, each
-- (800 - 150) / 14 rounded up = 47 pixels wide.
local L, E, H, W = 150, 50, 20, 47
local function day(k) return L + k * W + W // 2 end            -- middle of day column k (0: 2 May)
local function right(k) return L + (k + 1) * W - 1 end         -- on the right handle of a bar ending on day k
local function row(r) return E + 1 + (r - 1) * H + H // 2 end  -- middle of display row r

for _, name in ipairs({"MovePlage", "PlageSelec", "Save"}) do
    ole.on(ctl, name, function(...)
        local args = {}
        for i, v in ipairs({...}) do args[i] = tostring(v) end
        print(name .. "(" .. table.concat(args, ", ") .. ")")
    end)
end
ole.on(ctl, "DeletePlage", function(id)
    -- The event carries the low 16 bits of the bar's id.
    print("DeletePlage(" .. id .. ")")
end)

-- A press selects the bar of 3 to 5 May, a second one on it arms it; its
-- right handle is then dragged two columns on: the bar ends on 7 May. Every
-- gesture is followed by a pause longer than the double-click time.
print("-- stretch")
form:click(day(2), row(2))
form:wait(600)
form:press(right(3), row(2))
form:move(right(3) + 1, row(2))
form:move(right(3) + 1 + 2 * W, row(2))
form:release(right(3) + 1 + 2 * W, row(2))
form:wait(600)
form:run()

-- A drag given up with Escape: the bar stays where it was, and MovePlage
-- still reports it.
print("-- Escape")
form:press(day(2), row(2))
form:move(day(2) + 1, row(2))
form:move(day(5) + 1, row(2))
form:key("Escape")
form:release(day(5) + 1, row(2))
form:wait(600)
form:run()

-- With iniDeplacementY a drag may change rows: one row down, onto item 20.
print("-- to another row")
ctl.iniDeplacementY = true
form:paint()
form:press(day(2), row(2))
form:move(day(2) + 1, row(2))
form:move(day(2) + 1, row(3))
form:release(day(2) + 1, row(3))
form:wait(600)
form:run()

-- The host arms creation; a press on 6 May of item 20 makes a bar of that
-- day, the same gesture stretches it to 8 May. The next move ends the mode,
-- and Save reports every bar the user changed.
print("-- creation")
ctl:CreatePlage(900, "Nouvelle", "Ajout\u{E9}e \u{E0} la souris", rgb(150, 60, 150), 0, 20)
form:press(day(4), row(3))
form:move(day(4) + 1, row(3))
form:move(day(6) + 1, row(3))
form:release(day(6) + 1, row(3))
form:move(day(10), row(8))
form:wait(600)
form:run()
ctl:Save()

-- Creation armed again, then given up with the right button: the next left
-- press selects as usual.
print("-- creation given up")
ctl:CreatePlage(901, "Autre", "", rgb(150, 60, 150), 0, 20)
form:click(day(10), row(8), "right")
form:wait(600)
form:click(day(2), row(3))
form:wait(600)
form:run()
assert(ctl:GetPlage(901, nil) == nil, "no bar 901")

-- A double click on group 2's band closes it, a second one opens it again;
-- the cell of item 30 (right of its label) shows whether it is on row 5.
print("-- groups")
local function item30() return form:pixel(L - 10, row(5)) == rgb(255, 240, 200) end
form:dblclick(50, row(4))
form:wait(600)
form:run()
form:paint()
print("item 30 shown: " .. tostring(item30()))
form:dblclick(50, row(4))
form:wait(600)
form:run()
form:paint()
print("item 30 shown: " .. tostring(item30()))

-- A double click on a bar reports it.
print("-- double click")
form:dblclick(day(9), row(5))
form:wait(600)
form:run()

-- One press on 10 May selects both overlapping bars; Delete asks for both.
print("-- Delete")
form:click(day(8), row(5))
form:wait(600)
form:key("Delete")
form:run()
