// What the viewer offers its user beside the chart, by keys:
//
//   key          command      what it does
//   Ctrl+P       Print        the control's Print method: its print dialog,
//                             then the print; "printed" or "not printed"
//   Alt+Enter    Properties   the control's Properties verb: its property frame
//   F1           About        the control's About box (AboutBox)
//
// The control is reached through its interfaces only: Print and AboutBox
// through its automation object, the verb through the site.
#pragma once

#include <cstdio>
#include <optional>

#include "container/FormContainer.h"
#include "platform/window/WindowTypes.h"

namespace duvo::view {

enum class Command { Print, Properties, About };

// The command a key message stands for, with the modifier keys held now; none
// for any other message.
std::optional<Command> CommandOf(const MSG& msg);

// Runs command on form's control (modal: its dialog shows until its user
// closes it); what it tells goes to out.
void Run(Command command, container::FormContainer& form, std::FILE* out);

}  // namespace duvo::view
