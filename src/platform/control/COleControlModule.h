// The module object of a control module: one global instance per module,
// made when the module loads. ModuleInit, a global object defined after it
// in the same file, plays the part of the system's start and end of a
// library: it gives the module its handle and runs InitInstance once the
// module object is made, and ExitInstance before it goes.
//
//   CPlannerApp theApp;
//   const duvo::control::ModuleInit theAppInit(theApp, DllGetResourceTable());
#pragma once

#include "platform/control/AfxModuleState.h"

class COleControlModule {
public:
    // One per module (asserted).
    explicit COleControlModule(AFX_MODULE_STATE* state = AfxGetStaticModuleState());
    virtual ~COleControlModule();
    COleControlModule(const COleControlModule&) = delete;
    COleControlModule& operator=(const COleControlModule&) = delete;

    // The module starts: FALSE refuses, and the module then serves no class.
    // The base accepts.
    virtual BOOL InitInstance();
    // The module ends; the result is the module's exit code, 0 from the base.
    virtual int ExitInstance();

private:
    AFX_MODULE_STATE* m_state;
};

namespace duvo::control {

class ModuleInit {
public:
    ModuleInit(COleControlModule& app, HINSTANCE instance,
               AFX_MODULE_STATE* state = AfxGetStaticModuleState());
    ~ModuleInit();
    ModuleInit(const ModuleInit&) = delete;
    ModuleInit& operator=(const ModuleInit&) = delete;

private:
    COleControlModule& m_app;
    bool m_started;
};

}  // namespace duvo::control
