/*
 * Feeds a HostChecker with what happens during a run and prints the warnings it returns. Script
 * calls arrive through the Observe hook, events through the connection and paints through the
 * window system's callback, while input, the script's end and a new control are reported by direct
 * calls.
 */
#include "ScriptChecks.h"

#include <cstdio>

#include "lua/Automation.h"
#include "platform/window/WindowSystem.h"

namespace duvo::script {
namespace {

void Print(const checks::HostChecker::Warnings& warnings) {
    if (warnings.empty()) return;
    // What the script printed so far comes first.
    std::fflush(stdout);
    for (const std::string& line : warnings) std::fprintf(stderr, "%s\n", line.c_str());
}

}  // namespace

ScriptChecks::ScriptChecks(container::FormContainer& form, std::string path, std::string positionName,
                           checks::Strictness strictness)
    : m_form(form),
      m_path(std::move(path)),
      m_positionName(std::move(positionName)),
      m_checker(strictness),
      m_events([this](const ole::InterfaceDesc& events, DISPID id, std::span<const VARIANT> args) {
          // An event that the type information does not describe has no name to check by and is
          // passed over.
          if (const ole::MemberDesc* member = events.Find(id)) m_checker.Event(member->name, args);
      }) {
    m_events.Attach(form.Control());
    m_form.System().OnPresented([this](HWND presented) {
        // Other windows are presented too; only the form's own counts as a paint.
        if (presented == m_form.Form().GetSafeHwnd()) Print(m_checker.Painted());
    });
}

// The callback captures this, and the form outlives this object, so it must be removed here.
ScriptChecks::~ScriptChecks() { m_form.System().OnPresented(nullptr); }

void ScriptChecks::Observe(lua_State* L) {
    lua::ObserveCalls(L, [this](lua_State* caller, IDispatch* object, const std::string& member,
                                std::span<const VARIANT> args) {
        // Only the control's members are checked; other objects are the
        // script's own business.
        if (object != m_form.Control()) return;
        Print(m_checker.Call(Where(caller), member, args));
    });
}

void ScriptChecks::InputSent(lua_State* L, const char* action) {
    Print(m_checker.InputSent(Where(L), action));
}

void ScriptChecks::Finished() { Print(m_checker.Finished()); }

void ScriptChecks::ControlReplaced(IDispatch* control) {
    m_checker.ControlReplaced();
    m_events.Attach(control);
}

checks::ScriptPosition ScriptChecks::Where(lua_State* L) const {
    lua_Debug ar;
    for (int level = 1; lua_getstack(L, level, &ar); ++level) {
        lua_getinfo(L, "Sl", &ar);
        if (ar.currentline <= 0) continue;
        // Named as the script's errors name it: by its path, whole.
        const std::string file = ar.short_src;
        return {file == m_positionName ? m_path : file, ar.currentline};
    }
    return {m_path, 0};
}

}  // namespace duvo::script
