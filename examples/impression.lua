-- A team's fortnight, printed: the planning of a small joinery workshop
-- from Monday 2 May to Sunday 15 May 2005, shown in its window and then
-- printed on one page with ctl:Print(), as a host does when its user asks
-- for a print.
--
--   duvo-run --print-to pdf:chart.pdf examples/impression.lua
--   duvo-run --print-to queue:Bureau examples/impression.lua
--
-- The chart is printed as into a square of 500 by 500 printer dots at the
-- top-left of the page: about 21 mm wide on a printer of 600 dots per inch,
-- 42 mm at 300 (pdf:chart.pdf@300). Without --print-to nobody answers the
-- print dialog: Escape is pressed in it, and ctl:Print() gives false.

ctl.iniPremierJour = "20050502"
ctl.iniNbJours = 14

local BLANC = rgb(255, 255, 255)
local GRIS = rgb(128, 128, 128)
local NOIR = rgb(0, 0, 0)

ctl:AddGroupe(1, "Atelier", "Menuiserie, b\u{E2}timent A", rgb(222, 184, 135), BLANC, GRIS)
ctl:AddGroupe(2, "Chantiers", "Pose chez les clients", rgb(176, 196, 222), BLANC, GRIS)

local items = {
    {101, "Jean Dupont", "Chef d'\u{E9}quipe", 1},
    {102, "Sophie Martin", "Menuisi\u{E8}re", 1},
    {103, "Luc Bernard", "Apprenti", 1},
    {201, "\u{C9}quipe Lef\u{E8}vre", "Pose", 2},
    {202, "\u{C9}quipe Moreau", "Pose", 2},
}
for _, i in ipairs(items) do
    ctl:AddItem(i[1], i[2], i[3], BLANC, BLANC, GRIS, i[4])
end

local plages = {
    {1, 1001, "Cuisine Roux", "Commande 1042", rgb(196, 98, 16), 101, "20050502", "20050504"},
    {2, 1002, "Escalier", "Commande 1047", rgb(196, 98, 16), 101, "20050509", "20050512"},
    {3, 1003, "Fen\u{EA}tres", "Commande 1050", rgb(196, 98, 16), 102, "20050503", "20050506"},
    {4, 1004, "Formation", "CFA", rgb(90, 90, 90), 103, "20050509", "20050513"},
    {5, 1005, "Dubois", "Pose de la cuisine", rgb(31, 97, 160), 201, "20050510", "20050512"},
    {6, 1006, "Garnier", "Pose des fen\u{EA}tres", rgb(31, 97, 160), 202, "20050502", "20050503"},
}
for _, p in ipairs(plages) do
    ctl:AddPlage(p[1], p[2], p[3], p[4], p[5], NOIR, p[6], p[7], p[8])
end

-- The window shows the planning, then the user prints it.
form:paint()
print("Print: " .. tostring(ctl:Print()))
