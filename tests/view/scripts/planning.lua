-- The screen tests' planning: two groups of twelve items (more rows than
-- fit, so the scroll bar shows), three bars, every column and row of a
-- known size on a form of 600 x 400: the margin 150 pixels, the header 40,
-- a row 20, 21 days from Monday 25 April 2005. The tests point at the bars
-- by these sizes.
ctl.iniPremierJour = "20050425"
ctl.iniNbJours = 21
ctl.iniLargeurMarge = 150
ctl.iniHauteurEntete = 40
ctl.iniHauteurItem = 20
ctl.iniDeplacementY = true

local BLANC = rgb(255, 255, 255)
local GRIS = rgb(128, 128, 128)
local groupes = {{1, "Menuiserie", rgb(222, 184, 135), "Poste "}, {2, "Usinage", rgb(176, 196, 222), "Machine "}}
for g, groupe in ipairs(groupes) do
    ctl:AddGroupe(groupe[1], groupe[2], "", groupe[3], BLANC, GRIS)
    for i = 1, 12 do
        ctl:AddItem(10 * ((g - 1) * 12 + i), groupe[4] .. i, "", BLANC, 0, 0, groupe[1])
    end
end
ctl:AddPlage(1, 501, "Escalier", "Commande 1047", rgb(196, 98, 16), 0, 20, "20050427", "20050430")
ctl:AddPlage(2, 502, "Livraison", "Quai 2", rgb(34, 120, 60), 0, 50, "20050503", "20050504")
ctl:AddPlage(3, 503, "Contr\u{F4}le", "", rgb(90, 90, 90), 0, 10, "20050429", "20050429")

-- With the argument "create", the host arms the creation of bar 900 on item
-- 20: the user's next press on an empty cell makes it.
if arg[1] == "create" then
    ctl:CreatePlage(900, "Nouvelle", "", rgb(150, 60, 150), 0, 20)
end
