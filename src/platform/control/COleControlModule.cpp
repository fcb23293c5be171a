/*
 * Publishes the module object in its module state for as long as it lives, and ties InitInstance
 * and ExitInstance to the lifetime of a ModuleInit.
 */
#include "platform/control/COleControlModule.h"

#include <cassert>

COleControlModule::COleControlModule(AFX_MODULE_STATE* state) : m_state(state) {
    assert(!m_state->m_pCurrentWinApp && "COleControlModule: one module object per module");
    m_state->m_pCurrentWinApp = this;
}

COleControlModule::~COleControlModule() { m_state->m_pCurrentWinApp = nullptr; }

BOOL COleControlModule::InitInstance() { return TRUE; }

int COleControlModule::ExitInstance() { return 0; }

namespace duvo::control {

ModuleInit::ModuleInit(COleControlModule& app, HINSTANCE instance, AFX_MODULE_STATE* state) : m_app(app) {
    // Set before InitInstance, so that an override can already use it.
    state->m_hCurrentInstanceHandle = instance;
    m_started = app.InitInstance() != FALSE;
    state->m_bInitFailed = !m_started;
}

ModuleInit::~ModuleInit() {
    // A start that was refused gets no ExitInstance.
    if (m_started) m_app.ExitInstance();
}

}  // namespace duvo::control
