-- Saving what the user changed: the user drags two bars, then the host calls
-- Save, and the control fires one Save event per bar the user changed. The
-- handler stores each bar, or refuses a bar moved onto a weekend by deleting
-- it from the chart there and then, while the control is still firing.
--
--   duvo-run --png enregistrement.png examples/enregistrement.lua

ctl.iniPremierJour = "20050502"
ctl.iniNbJours = 14
ctl.iniLargeurMarge = 150
ctl.iniAfficheGroupe = false

local BLANC = rgb(255, 255, 255)
ctl:AddItem(10, "Jean Dupont", "", BLANC)
ctl:AddItem(20, "Sophie Martin", "", BLANC)
ctl:AddItem(30, "Luc Bernard", "", BLANC)
ctl:AddPlage(1, 501, "Escalier", "Commande 1047", rgb(196, 98, 16), 0, 10, "20050503", "20050504")
ctl:AddPlage(2, 502, "Fen\u{EA}tres", "Commande 1050", rgb(31, 97, 160), 0, 20, "20050509", "20050511")
ctl:AddPlage(3, 503, "Portail", "Commande 1052", rgb(34, 120, 60), 0, 30, "20050502", "20050503")
ctl:Refresh()
form:paint()

-- The layout of an 800 x 500 form: day columns of 47 pixels after the item
-- column of 150, rows of 20 under the header of 50.
local function day(k) return 150 + k * 47 + 23 end
local function row(r) return 51 + (r - 1) * 20 + 10 end

-- The user: a click selects a bar; a press on the selected bar arms a drag,
-- which starts at the first move (a pixel away) and follows the pointer
-- until the release.
local function move(r, from, to)
    local x0, x1, y = day(from), day(to), row(r)
    form:click(x0, y)
    form:wait(600)
    form:press(x0, y)
    form:move(x0 + 1, y)
    form:move(x1 + 1, y)
    form:release(x1 + 1, y)
    form:wait(600)
end
move(1, 1, 2)  -- Escalier: 4 to 5 May
move(3, 0, 5)  -- Portail: 7 to 8 May, a weekend
form:run()

local function weekend(date)
    local t = os.time({year = tonumber(date:sub(1, 4)), month = tonumber(date:sub(5, 6)),
                       day = tonumber(date:sub(7, 8)), hour = 12})
    local wday = os.date("*t", t).wday
    return wday == 1 or wday == 7
end

local stored = {}
ole.on(ctl, "Save", function(id, item, lib, tip, debut, fin, fond, bord)
    if weekend(debut) then
        print(string.format("refused: %s (bar %d) cannot start on %s", lib, id, debut:sub(1, 8)))
        ctl:DeletePlage(id)
    else
        stored[#stored + 1] = string.format("%d;%d;%s;%s;%s", id, item, lib, debut:sub(1, 8), fin:sub(1, 8))
        print("stored: " .. stored[#stored])
    end
end)

assert(ctl:Save() == true)
assert(#stored == 1 and ctl:GetPlage(503, nil) == nil)
-- Nothing is left to save: the control forgets what it reported.
ctl:Save()
assert(#stored == 1)
form:paint()
