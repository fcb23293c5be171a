// A nested message loop: a drag or a dialog that keeps the user's input to
// itself until it ends (WindowSystem::RunModalLoop pumps it).
#pragma once

#include "platform/window/WindowTypes.h"

namespace duvo::window {

// How a modal loop ended: by its own decision, or because no input can come
// any more (the headless display's script is over), which the loop takes as
// a cancellation so that nothing waits for a person.
enum class ModalEnd { Ended, Cancelled };

// What a modal loop does with a message it is shown.
enum class ModalAction {
    Dispatch,  // let it reach its window as usual
    Consume,   // keep it: the window never sees it
    End,       // keep it and end the loop
};

class ModalLoop {
public:
    virtual ~ModalLoop() = default;
    // Called with every message the loop takes, before it is dispatched.
    virtual ModalAction OnMessage(const MSG& msg) = 0;
    // Asked before every step of the loop; false ends it.
    virtual bool KeepGoing() const { return true; }
};

}  // namespace duvo::window
