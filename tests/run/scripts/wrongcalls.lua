-- Wrong calls fail with the standard errors, name the member and the
-- argument, and leave the control as it was.
ctl.iniNbJours = 12
ctl.iniAfficheGroupe = false
ctl:AddItem(10, "Dupont", "", 0)
ctl:AddPlage(1, 501, "Pose", "", 0xFF, 0, 10, "20050221", "20050222")

local calls = {
    {function() ctl:AddItem(1, "a", "b") end, "AddItem: wrong number of parameters (expected 4, got 3)"},
    {function() ctl:AddItem(1, "a", "b", 0, 0, 0, 0, 0) end,
     "AddItem: wrong number of parameters (expected 4, got 8)"},
    {function() ctl:AddPlage(1, 2, "a", "b", 0, 0, 10, "20050221") end,
     "AddPlage: wrong number of parameters (expected 9, got 8)"},
    {function() ctl:VidePlage(1) end, "VidePlage: wrong number of parameters (expected 0, got 1)"},
    {function() ctl:AddPlage("un", 2, "a", "b", 0, 0, 10, "x", "y") end, "AddPlage: type mismatch in argument 1"},
    {function() ctl:AddPlage(1, 2, ctl, "b", 0, 0, 10, "x", "y") end, "AddPlage: type mismatch in argument 3"},
    {function() ctl:ModifPlage(501, "a", "b", 2^33, 0, "x", "y") end, "ModifPlage: overflow in argument 4"},
    {function() ctl:GetPlage(501, 16) end, "GetPlage: type mismatch in argument 2"},
    {function() ctl:DeletePlage({}) end, "DeletePlage: cannot pass a table as argument 1"},
    {function() ctl.iniNbJours = "douze" end, "iniNbJours: type mismatch in argument 1"},
    {function() ctl.iniAffichageSemaine = 1 << 20 end, "iniAffichageSemaine: overflow in argument 1"},
    {function() ctl.iniPremierJour = ctl end, "iniPremierJour: type mismatch in argument 1"},
    {function() ctl.iniNbJours = print end, "iniNbJours: cannot assign a function"},
    {function() return ctl.Imprime end, "Imprime: unknown name"},
    {function() ctl.AddItem = 1 end, "AddItem: member not found"},
}
for k, c in ipairs(calls) do
    local ok, message = pcall(c[1])
    assert(not ok, "call " .. k .. " failed")
    assert(message:find(c[2], 1, true), "call " .. k .. ": " .. message)
end

assert(ctl.iniNbJours == 12 and ctl.iniAffichageSemaine == 1 and ctl.iniPremierJour == "20050220")
local id, item, fond = string.unpack("<i4i4i4", ctl:GetPlage(501, nil))
assert(id == 501 and item == 10 and fond == 0xFF, "the bar is as it was")
assert(ctl:GetPlage(1, nil) == nil and ctl:GetPlage(2, nil) == nil, "no bar was added")
