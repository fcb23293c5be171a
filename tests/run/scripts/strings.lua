-- Texts are UTF-8 in scripts and Windows-1252 in the control: accents and the
-- other characters of that code page come back as they went, every other
-- character comes back as one "?".
local cases = {
    {"\u{C9}quipe d'\u{E9}t\u{E9}", "\u{C9}quipe d'\u{E9}t\u{E9}"},
    {"\u{20AC} \u{152}uvre \u{2019}", "\u{20AC} \u{152}uvre \u{2019}"},
    {"a \u{2192} b", "a ? b"},
    {"\u{65E5}\u{672C} \u{1F600}", "?? ?"},
}
for _, c in ipairs(cases) do
    ctl.iniPremierJour = c[1]
    assert(ctl.iniPremierJour == c[2], ctl.iniPremierJour)
end

ctl.iniPremierJour = "20050502"
ctl.iniAfficheGroupe = false
ctl:AddItem(10, "\u{C9}quipe Lef\u{E8}vre", "", 0xFFFFFF)
ctl:AddItem(20, "Four \u{2192} n\u{B0}2", "", 0xFFFFFF)
ctl:AddPlage(1, 501, "Fen\u{EA}tres \u{2713}", "", 0x800000, 0, 10, "20050503", "20050506")
form:paint()
form:trace(arg[1])
