// One fuzzing session, as a container lives it: a form of a size the bytes
// choose with one control on it, made by the module's class factory; the
// host's reactions to each event (deleting, emptying, adding, repainting,
// saving while the control fires); and a bounded sequence of operations read
// from the bytes: automation calls of any member with any number and type of
// arguments, pointer and key input through the window system's queue, waits,
// paints, resizes of the control and the form, scroll codes and reloads of
// the property set into a fresh control. The control is reached only through
// automation and input; the model is read once, at the end, for its check.
//
// The model is checked (ModelCheck.h) after every operation and once more
// after the session's end: the queue run and a whole paint. An
// inconsistency, or an object of the module left alive once the container is
// gone, aborts the process with its description, so that the fuzzer keeps
// the input. Nothing carries over from one session to
// the next: the module-level layout values start as at load.
#pragma once

#include <cstddef>
#include <cstdint>

namespace duvo::fuzz {

void RunSession(const std::uint8_t* data, std::size_t size);

}  // namespace duvo::fuzz
