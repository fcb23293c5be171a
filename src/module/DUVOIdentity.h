// What the module's classes report to a container and write in the
// registry, in one place: the ProgIDs, the control's miscellaneous status
// and registration flags, the type library's version.
#pragma once

#include "platform/base/WinTypes.h"
#include "platform/control/OleRegistration.h"
#include "platform/ole/OleMisc.h"

inline constexpr char kProgIdDUVO[] = "DUVO.DUVOCtrl.1";
inline constexpr char kProgIdDUVOPropPage[] = "DUVO.DUVOPropPage.1";

// 0x20191.
inline constexpr DWORD kMiscStatusDUVO = OLEMISC_ACTIVATEWHENVISIBLE | OLEMISC_SETCLIENTSITEFIRST |
                                         OLEMISC_INSIDEOUT | OLEMISC_CANTLINKINSIDE |
                                         OLEMISC_RECOMPOSEONRESIZE;
// Apartment threading, not insertable.
inline constexpr int kRegFlagsDUVO = afxRegApartmentThreading;

inline constexpr WORD kVerMajorDUVOLib = 1;
inline constexpr WORD kVerMinorDUVOLib = 0;
