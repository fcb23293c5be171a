// What a host script sees of its container, besides the control `ctl`: the
// form `form`, whose methods paint it, read it, script input on it and keep
// the control's state, and the helper `rgb`.
//
//   form:paint()                 repaints the control whole now (the trace
//                                of this paint is kept for form:trace)
//   form:png(file)               writes the form as a PNG
//   form:trace(file)             writes the drawing calls of the last paint
//   form:pdf(file)               repaints the control whole (as paint) and
//                                writes that paint as a one-page PDF
//   form:pixel(x, y)             the colour there (0xBBGGRR), nil outside
//   form:size()                  width, height
//   form:resize(w, h)            new size of the form and the control
//   form:move(x, y [, keys])     scripts a pointer move (buttons pressed and
//                                not released are held)
//   form:press(x, y [, button [, keys]])     button "left" (default),
//   form:release(x, y [, button [, keys]])   "right" or "middle"
//   form:click(x, y [, button [, keys]])
//   form:dblclick(x, y [, keys])
//   form:drag(x0, y0, x1, y1 [, steps [, keys]])  left press, moves, release
//   form:keydown(key [, keys]), form:keyup(key [, keys]), form:key(key [, keys])
//                                key: a virtual key code or a name ("Delete",
//                                "Escape", "Up", "PageDown", "F5", "A" ...)
//   form:wait(ms)                scripts a pause: the next action comes later
//   form:run()                   delivers everything scripted, in order;
//                                the control's handlers and events run now
//   form:time()                  the display's clock in milliseconds (the
//                                headless one is virtual, moved by waits)
//   form:save()                  the control's persisted property set
//   form:load(state)             a fresh control loaded from state replaces
//                                the old one; it becomes `ctl` and is returned
//   form:properties()            the control's Properties verb: its property
//                                frame, modal, answered by form:ondialog
//   form:ondialog(handler)       the function that answers the dialogs the
//                                control opens (DialogResponder.h); nil
//                                removes it
//   rgb(r, g, b)                 the colour value of r, g, b (0 .. 255 each)
//
// On a screen (duvo-view) the user's hands give the input: the methods that
// script it (move, press, release, click, dblclick, drag, keydown, keyup,
// key, wait) fail the script there, saying so.
//
// keys: modifier keys held, "shift", "ctrl", "alt" or several joined by "+".
// Coordinates are the form's pixels, which are the control's. Every method
// that paints or reads the form (paint, png, pixel, resize, time, save,
// load) runs what is scripted first. Event handlers' errors surface at the
// line of the method that ran them.
#pragma once

#include "container/FormContainer.h"
#include "lua.h"
#include "platform/window/InputInjector.h"

namespace duvo::script {

class ScriptChecks;

// Sets the globals `form` (over container, whose input hands script, null
// on a screen, each action told to checks; all must outlive L's use of
// them) and `rgb` in L. Like any push, it may raise a Lua memory error.
void OpenForm(lua_State* L, container::FormContainer& container, window::InputInjector* hands,
              ScriptChecks& checks);

}  // namespace duvo::script
