-- The form's hands: buttons and modifier keys reach the control with every
-- press, the virtual clock moves only with the script, and the form resizes.
local downs = {}
ole.on(ctl, "MouseDown", function(button, shift, x, y)
    downs[#downs + 1] = string.format("%d %d %d %d", button, shift, x, y)
end)
form:paint()

form:click(300, 100)
form:wait(600)
form:press(310, 110, "right", "shift")
form:release(310, 110, "right")
form:wait(600)
form:click(320, 120, "left", "Ctrl+Shift")
form:wait(600)
form:keydown("Alt")
form:click(330, 130)
form:keyup("Alt")
assert(#downs == 0, "nothing is delivered before the queue runs")
form:run()
local expected = {"1 0 300 100", "2 1 310 110", "1 3 320 120", "1 4 330 130"}
assert(#downs == #expected, #downs)
for k, d in ipairs(expected) do assert(downs[k] == d, downs[k]) end

assert(form:time() == 1800, form:time())
form:wait(250)
assert(form:time() == 2050)
form:key("Escape")
form:key(0x2E)
form:key("f5")
form:dblclick(200, 200, "shift")
form:drag(150, 60, 400, 60, 5, "ctrl")
form:run()

form:resize(400, 300)
local w, h = form:size()
assert(w == 400 and h == 300)
form:paint()
assert(form:pixel(399, 299) ~= nil and form:pixel(400, 10) == nil and form:pixel(-1, 0) == nil)
assert(tostring(form) == "form 400x300")
form:png(arg[1])
