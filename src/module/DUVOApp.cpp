#include "module/DUVOApp.h"

#include "module/Module.h"

CDUVOApp theApp;
// The module starts once theApp is made, and ends before it goes.
const duvo::control::ModuleInit theAppInit(theApp, DllGetResourceTable());

BOOL CDUVOApp::InitInstance() { return COleControlModule::InitInstance(); }

int CDUVOApp::ExitInstance() { return COleControlModule::ExitInstance(); }
