-- The print dialog answered by the script's handler: what it sees of the
-- dialog, and an answer that chooses a destination by the start of its
-- line's text or by its position, with a name for the PDF file; or
-- "cancel". Every message box is answered OK. Prints what Print gave,
-- then a line for each dialog seen.
--
--   duvo-run printdialog.lua DESTINATION [FILE]
local destination, file = ...
local seen = {}
form:ondialog(function(d)
    if d.title ~= "Print" then
        seen[#seen + 1] = d.title .. ": " .. d.texts[1]
        return "OK"
    end
    local list, name
    for _, c in ipairs(d.controls) do
        if c.id == 1001 then list = c elseif c.id == 1002 then name = c end
    end
    assert(list.kind == "listbox" and list.selection == 1, "the default selected")
    assert(name.kind == "edit" and name.text == "")
    assert(d.focus == 1001 and d.default == 1)
    seen[#seen + 1] = "Print: " .. table.concat(list.items, ", ") ..
        (name.enabled and " (file name enabled)" or "")
    if destination == "cancel" then return "Cancel" end
    local line = math.tointeger(tonumber(destination))
    if not line then
        for _, item in ipairs(list.items) do
            if item:sub(1, #destination) == destination then line = item end
        end
    end
    return {values = {[1001] = line, [1002] = file}}
end)
ctl.iniAfficheGroupe = false
ctl:AddItem(1, "Jean Dupont", "", rgb(255, 255, 255))
ctl:AddPlage(1, 501, "Escalier", "", rgb(196, 98, 16), 0, 1, "20050221", "20050223")
form:paint()
print("Print: " .. tostring(ctl:Print()))
for _, line in ipairs(seen) do print(line) end
