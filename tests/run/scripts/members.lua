-- Every property and method of the control, reached by name with its DISPID;
-- the properties read their defaults with their types.
local properties = {
    {"iniCouleurFond", 1, 0xFFFFFF}, {"iniNbJours", 2, 20}, {"iniHauteurItem", 3, 20},
    {"iniHauteurEntete", 4, 50}, {"iniLargeurMarge", 5, 100}, {"iniPremierJour", 6, "20050220"},
    {"iniPlageFixe", 7, false}, {"iniDeplacementY", 8, false}, {"iniScroll", 9, 0},
    {"iniAfficheJours", 10, true}, {"iniAffichageSemaine", 11, 1}, {"iniAfficheItem", 12, true},
    {"iniSelectionPlage", 13, true}, {"iniAfficheGroupe", 14, true},
}
for _, p in ipairs(properties) do
    local name, id, default = p[1], p[2], p[3]
    assert(ole.dispid(ctl, name) == id, name)
    assert(ole.dispid(ctl, name:upper()) == id, name .. " in capitals")
    local value = ctl[name]
    assert(value == default and math.type(value) == math.type(default), name .. " = " .. tostring(value))
end

local methods = {
    AddItem = 15, Refresh = -550, VideItem = 16, TraceItem = 17, TraceMiddle = 18, TraceEntete = 19,
    AddPlage = 20, TracePlage = 21, VidePlage = 22, AddJour = 23, ImgAddPlage = 25, DeletePlage = 26,
    CreatePlage = 27, AddGroupe = 28, VideGroupe = 29, ModifPlage = 30, Save = 31, GetPlage = 32,
    AboutBox = -552,
}
for name, id in pairs(methods) do
    assert(ole.dispid(ctl, name) == id, name)
    assert(type(ctl[name]) == "function", name .. " is a method")
end

-- A write runs the property's change handler.
ctl.iniNbJours = -3
assert(ctl.iniNbJours == 1)
ctl.iniAffichageSemaine = 5
assert(ctl.iniAffichageSemaine == 1)
ctl.iniNbJours = "14"
assert(ctl.iniNbJours == 14)
ctl.iniPlageFixe = 1
assert(ctl.iniPlageFixe == true)

-- AddItem with the four parameters it declares and with all seven.
ctl.iniAfficheGroupe = false
ctl:AddGroupe(1, "Atelier", "", rgb(200, 200, 200), 0, 0)
ctl:AddItem(10, "Quatre", "", rgb(255, 255, 255))
ctl:AddItem(20, "Sept", "", rgb(255, 255, 255), rgb(255, 0, 0), rgb(0, 0, 255), 1)
ctl:AddPlage(1, 501, "Pose", "", rgb(0, 128, 0), rgb(0, 0, 0), 20, "20050221", "20050223")
ctl:AddPlage(2, 502, "Visite", "", rgb(0, 0, 200), 0, 10, "20050222", "")
ctl:AddJour(502, "20050222", "08:00", "12:00")
ctl:CreatePlage(9, "Neuve", "", 0, 0, 10)
ctl:ModifPlage(501, "-1", "-1", rgb(0, 100, 0), 0, "-1", "20050224")
ctl:ImgAddPlage()
ctl:Refresh()
form:paint()
for _, m in ipairs({"TraceItem", "TraceMiddle", "TraceEntete", "TracePlage"}) do
    assert(select("#", ctl[m](ctl)) == 0, m .. " returns nothing")
end
assert(ctl:Save() == true)

local id, item, fond, bord = string.unpack("<i4i4i4i4", ctl:GetPlage(501, nil))
assert(id == 501 and item == 20 and fond == rgb(0, 100, 0) and bord == 0)
-- A longer block keeps what follows the sixteen bytes.
local block = ctl:GetPlage(502, string.rep("x", 20))
assert(#block == 20 and block:sub(17) == "xxxx" and string.unpack("<i4", block, 5) == 10)
assert(ctl:GetPlage(999, "abc") == "abc", "no bar: the block as it was")

form:trace(arg[1])
ctl:DeletePlage(502)
assert(ctl:GetPlage(502, nil) == nil)
ctl:VidePlage()
assert(ctl:GetPlage(501, nil) == nil)
ctl:VideItem()
ctl:VideGroupe()
