-- What the control tells its host while the user works on the chart: a
-- click selects a bar, a double click reports it (PlageSelec), a drag moves
-- it (MovePlage), the Delete key asks for its deletion (DeletePlage), and
-- every press is also the stock MouseDown.
--
--   duvo-run --events examples/evenements.lua
--
-- --events prints every event as the control fires it; the handlers below
-- print what a host would make of them.

ctl.iniPremierJour = "20050502"
ctl.iniNbJours = 14
ctl.iniLargeurMarge = 150
ctl.iniAfficheGroupe = false

ctl:AddItem(10, "Jean Dupont", "", rgb(255, 255, 255))
ctl:AddItem(20, "Sophie Martin", "", rgb(255, 255, 255))
ctl:AddPlage(1, 501, "Escalier", "Commande 1047", rgb(196, 98, 16), 0, 10, "20050503", "20050505")
ctl:AddPlage(2, 502, "Fen\u{EA}tres", "Commande 1050", rgb(31, 97, 160), 0, 20, "20050509", "20050511")
ctl:Refresh()
form:paint()

-- Where things are on an 800 x 500 form: the day columns start after the
-- item column, each (800 - 150) / 14 rounded up = 47 pixels wide; the rows
-- start under the header, 20 pixels each.
local L, E, H, W = 150, 50, 20, 47
local function day(k) return L + k * W + W // 2 end      -- middle of day column k (0: 2 May)
local function row(r) return E + 1 + (r - 1) * H + H // 2 end  -- middle of display row r

ole.on(ctl, "PlageSelec", function(id)
    print("host: open the order of bar " .. id)
end)
ole.on(ctl, "MovePlage", function(id, item, debut, fin)
    print(string.format("host: bar %d now on item %d from %s to %s", id, item, debut:sub(1, 8), fin:sub(1, 8)))
end)
ole.on(ctl, "DeletePlage", function(id)
    print("host: delete bar " .. id)
    ctl:DeletePlage(id)
end)

-- A click selects the bar of 3 to 5 May; a pause longer than the
-- double-click time keeps the next click single.
form:click(day(2), row(1))
form:wait(600)
-- A double click on it reports it.
form:dblclick(day(2), row(1))
form:wait(600)
form:run()

-- A press on the selected bar arms a drag, which starts at the first move (a
-- pixel away); two columns to the right and letting go moves it to 5 to 7
-- May.
form:press(day(2), row(1))
form:move(day(2) + 1, row(1))
form:move(day(4) + 1, row(1))
form:release(day(4) + 1, row(1))
form:wait(600)
form:run()

-- Select the other bar and press Delete.
form:click(day(8), row(2))
form:wait(600)
form:key("Delete")
form:run()

assert(ctl:GetPlage(502, nil) == nil, "bar 502 is gone")
local id, item = string.unpack("<i4i4", ctl:GetPlage(501, nil))
print(string.format("bar %d is still there, on item %d", id, item))
