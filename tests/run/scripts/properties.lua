-- The control's Properties verb, answered by the script: the property frame
-- with its one page "General", which shows its placeholder text only, and
-- OK; the control is as it was.
local out = ...
ctl.iniNbJours = 14
local seen = 0
form:ondialog(function(d)
    seen = seen + 1
    assert(d.title == "DUVO Control Properties", d.title)
    assert(#d.texts == 1, #d.texts)
    assert(d.texts[1] == "Place the controls that change the properties of DUVO Control on this page.", d.texts[1])
    local kinds = {}
    for _, c in ipairs(d.controls) do
        kinds[#kinds + 1] = c.kind .. (c.text ~= "" and (" " .. c.text) or "") .. (c.enabled and "" or " (disabled)")
    end
    local list = table.concat(kinds, ", ")
    assert(list == "tabs General, static " .. d.texts[1] .. ", button OK, button Cancel, button &Apply (disabled)",
           list)
    assert(d.controls[1].items[1] == "General" and #d.controls[1].items == 1)
    assert(d.default == 1)
    d:png(out)
    return "OK"
end)
form:properties()
assert(seen == 1)
assert(ctl.iniNbJours == 14, "the page changes nothing")

form:ondialog(function(d) seen = seen + 1 return "Cancel" end)
form:properties()
assert(seen == 2)
