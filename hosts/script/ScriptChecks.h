// The checks of what a host script hands the control (checks/HostChecker.h)
// during one run: the script's calls and property puts on the control once
// the control took them (one it refuses fails with its own error), the
// control's events, the
// input the script sends through the form, each paint of the form that
// reaches the window system's display (scripted or not), the end of the
// script and a control that takes the old one's place. Every warning goes to
// standard error at once, one line each:
//   atelier.lua:12: AddPlage: DateDebut "2026-04-21" is not a date YYYYMMDD: ...
// Nothing the script passes is changed; strict, a warning fails the run at
// its end (ExitStatus).
//
// Input is told as the script sends it, pointer actions only: a key has no
// place to hit, and one sent before a dialog opens is the dialog's. Queued
// input reaches the control before the paint the same run of the queue
// makes, so a press sent before any paint reached the form hits nothing.
#pragma once

#include <string>

#include "EventConnection.h"
#include "checks/HostChecker.h"
#include "container/FormContainer.h"
#include "lua.h"

namespace duvo::script {

class ScriptChecks {
public:
    // The checks of form's control, for the script at path, whose positions
    // Lua names positionName (a long path's end); the form must outlive them.
    ScriptChecks(container::FormContainer& form, std::string path, std::string positionName,
                 checks::Strictness strictness);
    ScriptChecks(const ScriptChecks&) = delete;
    ScriptChecks& operator=(const ScriptChecks&) = delete;
    ~ScriptChecks();

    // Checks the calls the scripts of L make on the control from now on
    // (OpenAutomation must have run in L).
    void Observe(lua_State* L);
    // The script of L sends input through the form: action is the form's
    // method ("press", "drag", "key" ...), called at the script's line.
    void InputSent(lua_State* L, const char* action);
    // The script's chunk has ended.
    void Finished();
    // control has taken the old one's place on the form.
    void ControlReplaced(IDispatch* control);

    // The run's exit status, from the script's (checks::HostChecker).
    int ExitStatus(int status) const { return m_checker.ExitStatus(status); }

private:
    // The script's line that is running in L: the innermost Lua function's.
    checks::ScriptPosition Where(lua_State* L) const;

    container::FormContainer& m_form;
    std::string m_path;
    std::string m_positionName;
    checks::HostChecker m_checker;
    EventConnection m_events;
};

}  // namespace duvo::script
