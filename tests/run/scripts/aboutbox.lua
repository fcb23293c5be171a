-- The About box, answered by the script: what the handler sees of it, its
-- picture, and OK; then the same with an answer by table, and a handler
-- that lets the script's keys work the dialog.
local out = ...
local seen = 0
form:ondialog(function(d)
    seen = seen + 1
    assert(d.title == "About DUVO Control", d.title)
    assert(d.width == 455 and d.height == 105, d.width .. "x" .. d.height)
    assert(d.units.x == 7 and d.units.y == 14)
    assert(d.default == 1 and d.focus == 1)
    assert(#d.texts == 1 and d.texts[1] == "DUVO Control, Version 1.0", d.texts[1])
    assert(#d.controls == 3)
    local icon, text, ok = d.controls[1], d.controls[2], d.controls[3]
    -- The icon at (10, 10) dialog units, 32 pixels square.
    assert(icon.kind == "icon" and icon.x == (10 * d.units.x + 2) // 4 and icon.y == (10 * d.units.y + 4) // 8)
    assert(icon.width == 32 and icon.height == 32)
    assert(text.kind == "static" and text.x == 70 and text.width == 298 and text.height == 14)
    assert(ok.kind == "button" and ok.id == 1 and ok.text == "OK" and ok.default and ok.focused and ok.enabled)
    assert(ok.items == nil and ok.selection == nil)
    d:png(out)
    return "ok"
end)
ctl:AboutBox()
assert(seen == 1)

form:ondialog(function(d) seen = seen + 1 return {button = 1} end)
ctl:AboutBox()
form:ondialog(function(d) seen = seen + 1 return {} end)
ctl:AboutBox()
assert(seen == 3, "an empty answer presses the default button")

-- nil: the dialog takes the script's keys, here Enter.
form:ondialog(function(d) seen = seen + 1 end)
form:key("Enter")
ctl:AboutBox()
assert(seen == 4)
