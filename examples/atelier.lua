-- The planning of a joinery and metal workshop over three weeks, from Monday
-- 25 April to Sunday 15 May 2005: teams and machines by group, orders as bars
-- from one date to another, machine bookings and deliveries as days with
-- their hours. The weekends, 1 May, Ascension on 5 May and 8 May show in the
-- grid.
--
--   duvo-run --png atelier.png examples/atelier.lua
--
-- The script is what a host application does when it opens its planning
-- window: set the properties, fill the groups, items and bars, answer the
-- control's events, and redraw.

ctl.iniPremierJour = "20050425"
ctl.iniNbJours = 21
ctl.iniLargeurMarge = 150
ctl.iniHauteurItem = 22
ctl.iniHauteurEntete = 54
ctl.iniDeplacementY = true

-- Colours of the workshop's board, one per kind of work.
local FOND = rgb(255, 255, 255)
local CADRE_CLAIR = rgb(255, 255, 255)
local CADRE_SOMBRE = rgb(128, 128, 128)
local FABRICATION = rgb(196, 98, 16)
local POSE = rgb(31, 97, 160)
local USINAGE = rgb(110, 60, 150)
local MAINTENANCE = rgb(178, 34, 34)
local LIVRAISON = rgb(34, 120, 60)
local CONTROLE = rgb(90, 90, 90)
local BORDURE = rgb(0, 0, 0)

-- Groups: the teams, the machines, assembly and shipping.
local groupes = {
    {1, "Menuiserie", "Atelier bois, b\u{E2}timent A", rgb(222, 184, 135)},
    {2, "Usinage", "Parc machines, b\u{E2}timent B", rgb(176, 196, 222)},
    {3, "Montage", "Montage et soudure", rgb(200, 220, 180)},
    {4, "Exp\u{E9}dition", "Qualit\u{E9} et quai", rgb(230, 210, 150)},
}
for _, g in ipairs(groupes) do
    ctl:AddGroupe(g[1], g[2], g[3], g[4], CADRE_CLAIR, CADRE_SOMBRE)
end

-- Items: id, label, tooltip, group.
local items = {
    {101, "Jean Dupont", "Chef d'\u{E9}quipe menuiserie", 1},
    {102, "Sophie Martin", "Menuisi\u{E8}re", 1},
    {103, "Luc Bernard", "Apprenti", 1},
    {201, "Tour CN 1", "Tour \u{E0} commande num\u{E9}rique", 2},
    {202, "Fraiseuse 5 axes", "Centre d'usinage", 2},
    {203, "Presse plieuse", "Presse 100 t", 2},
    {301, "\u{C9}quipe Lef\u{E8}vre", "Montage chantier", 3},
    {302, "\u{C9}quipe Moreau", "Montage atelier", 3},
    {303, "Poste de soudure", "Soudure MIG", 3},
    {401, "Contr\u{F4}le qualit\u{E9}", "Mme Petit", 4},
    {402, "Quai d'exp\u{E9}dition", "Quai 2", 4},
    {403, "Camion 19 t", "AB-123-CD", 4},
}
for _, i in ipairs(items) do
    ctl:AddItem(i[1], i[2], i[3], FOND, CADRE_CLAIR, CADRE_SOMBRE, i[4])
end

-- Bars from one date to another: number, id, label, tooltip, colour, item,
-- first and last day.
local plages = {
    {1, 1001, "Cuisine Roux", "Commande 1042 : cuisine ch\u{EA}ne massif", FABRICATION, 101, "20050425", "20050429"},
    {2, 1002, "Escalier", "Commande 1047 : escalier quart tournant", FABRICATION, 101, "20050503", "20050510"},
    {3, 1003, "Fen\u{EA}tres", "Commande 1050 : 12 fen\u{EA}tres PVC", FABRICATION, 102, "20050426", "20050504"},
    {4, 1004, "Biblioth\u{E8}que", "Commande 1053", FABRICATION, 102, "20050509", "20050513"},
    {5, 1005, "Formation", "CFA, semaine d'\u{E9}cole", CONTROLE, 103, "20050502", "20050506"},
    {6, 1006, "Pon\u{E7}age", "Aide sur la commande 1042", FABRICATION, 103, "20050427", "20050429"},
    {7, 1007, "Axes 1047", "Usinage des axes", USINAGE, 201, "20050425", "20050427"},
    {8, 1008, "R\u{E9}vision", "Maintenance annuelle", MAINTENANCE, 201, "20050509", "20050510"},
    {9, 1009, "Moules", "Moules pour Dubois SA", USINAGE, 202, "20050426", "20050503"},
    {10, 1010, "Pliage t\u{F4}les", "Habillages de fa\u{E7}ade", USINAGE, 203, "20050502", "20050504"},
    {11, 1011, "Chantier Dubois", "Pose de la cuisine \u{E0} Lyon", POSE, 301, "20050502", "20050504"},
    {12, 1012, "Chantier Garnier", "Pose des fen\u{EA}tres", POSE, 301, "20050510", "20050513"},
    {13, 1013, "Portail", "Portail coulissant", POSE, 302, "20050425", "20050429"},
    {14, 1014, "Garde-corps", "Garde-corps inox", POSE, 303, "20050503", "20050506"},
    {15, 1015, "Audit", "Audit client", CONTROLE, 401, "20050511", "20050512"},
}
for _, p in ipairs(plages) do
    ctl:AddPlage(p[1], p[2], p[3], p[4], p[5], BORDURE, p[6], p[7], p[8])
end

-- Bars of single days with their hours: a booking of the press on two
-- mornings, the inspections, and the truck's rounds.
local jours = {
    {16, 1016, "", "R\u{E9}servation presse", USINAGE, 203, {
        {"20050426", "07:30", "12:00"}, {"20050428", "07:30", "12:00"}, {"20050510", "13:00", "17:30"}}},
    {17, 1017, "", "Contr\u{F4}les avant livraison", CONTROLE, 401, {
        {"20050429", "08:00", "12:00"}, {"20050504", "08:00", "17:00"}, {"20050506", "14:00", "18:00"}}},
    {18, 1018, "", "Livraisons", LIVRAISON, 403, {
        {"20050427", "06:00", "14:00"}, {"20050429", "06:00", "20:00"}, {"20050503", "08:00", "16:00"},
        {"20050506", "", ""}, {"20050511", "06:00", "12:00"}, {"20050513", "10:00", "18:00"}}},
    {19, 1019, "", "Enl\u{E8}vements transporteur", LIVRAISON, 402, {
        {"20050428", "09:00", "11:00"}, {"20050504", "", ""}, {"20050512", "14:00", "16:00"}}},
}
for _, p in ipairs(jours) do
    local premier = p[7][1][1]
    ctl:AddPlage(p[1], p[2], p[3], p[4], p[5], BORDURE, p[6], premier, "")
    for _, j in ipairs(p[7]) do
        ctl:AddJour(p[2], j[1], j[2], j[3])
    end
end

-- The host keeps the last word on deletions: the Delete key only asks, and
-- the handler deletes.
ole.on(ctl, "DeletePlage", function(id)
    ctl:DeletePlage(id)
end)
ole.on(ctl, "MovePlage", function(id, item, debut, fin)
    print(string.format("bar %d moved to item %d, %s to %s", id, item, debut:sub(1, 8), fin:sub(1, 8)))
end)

ctl:Refresh()
form:paint()
