// Interface ids of the control's dispatch interface (_DDUVO) and event
// interface (_DDUVOEvents); the same values everywhere they are used.
#pragma once

#include "platform/ole/Guid.h"

extern const IID IID_DDUVO;
extern const IID IID_DDUVOEvents;
