// duvo-view's loop once the script is over: the user's input reaches the
// chart until its window is closed (the close box, the window manager's
// close, SIGINT or SIGTERM), or until an event handler of the script failed;
// the keys of the viewer's commands (Commands.h) run them instead.
#pragma once

#include <cstdio>

#include "container/FormContainer.h"
#include "lua.h"
#include "platform/window/ModalLoop.h"

namespace duvo::view {

class ViewLoop : public window::ModalLoop {
public:
    // The loop of form, whose script's state is L; the commands tell on out.
    ViewLoop(container::FormContainer& form, lua_State* L, std::FILE* out)
        : m_form(form), m_state(L), m_out(out) {}

    window::ModalAction OnMessage(const MSG& msg) override;
    bool KeepGoing() const override;

private:
    container::FormContainer& m_form;
    lua_State* m_state;
    std::FILE* m_out;
    bool m_closed = false;
};

}  // namespace duvo::view
