-- The persisted property set holds the version only: a control loaded from
-- it starts from the defaults with empty collections, whatever the host had
-- set, and takes the old control's place on the form.
local defaults = {
    iniCouleurFond = 0xFFFFFF, iniNbJours = 20, iniHauteurItem = 20, iniHauteurEntete = 50,
    iniLargeurMarge = 100, iniPremierJour = "20050220", iniPlageFixe = false, iniDeplacementY = false,
    iniScroll = 0, iniAfficheJours = true, iniAffichageSemaine = 1, iniAfficheItem = true,
    iniSelectionPlage = true, iniAfficheGroupe = true,
}
local changed = {
    iniCouleurFond = 0x00FF00, iniNbJours = 7, iniHauteurItem = 30, iniHauteurEntete = 60,
    iniLargeurMarge = 200, iniPremierJour = "20050501", iniPlageFixe = true, iniDeplacementY = true,
    iniScroll = 4, iniAfficheJours = false, iniAffichageSemaine = 2, iniAfficheItem = false,
    iniSelectionPlage = false, iniAfficheGroupe = false,
}
for name, value in pairs(changed) do ctl[name] = value end
ctl:AddItem(10, "Dupont", "", 0)
ctl:AddPlage(1, 501, "Pose", "", 0xFF, 0, 10, "20050501", "20050503")
form:paint()
local before = ctl

local state = form:save()
assert(type(state) == "string" and #state > 0)
local fresh = form:load(state)
assert(rawequal(fresh, ctl) and not rawequal(fresh, before), "ctl is the new control")
for name, value in pairs(defaults) do
    assert(ctl[name] == value, name .. " = " .. tostring(ctl[name]))
end
assert(ctl:GetPlage(501, nil) == nil, "no bar came back")
assert(before.iniNbJours == 7, "the old control is left as it was")

-- The new control is the one on the form, and it paints: the default
-- background under the header, where the old one had green.
form:paint()
assert(form:pixel(50, 300) == 0xFFFFFF)

-- Bytes that are no property set leave the control in place.
local ok, message = pcall(form.load, form, "not a property set")
assert(not ok and message:find("load: not a saved property set", 1, true))
assert(rawequal(ctl, fresh))
