// The module object: one instance, made when the module loads.
#pragma once

#include "platform/control/COleControlModule.h"

class CDUVOApp : public COleControlModule {
public:
    // Both only call the base.
    BOOL InitInstance() override;
    int ExitInstance() override;
};

extern CDUVOApp theApp;
