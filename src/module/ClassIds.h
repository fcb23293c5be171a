// Class and library ids of the module: the control class DUVO and the type
// library DUVOLib; the same values in the class factory, the type library
// and the class the control reports.
#pragma once

#include "platform/ole/Guid.h"

// {F7E6101F-3097-472C-B4FB-BC8F7B0BC86D}
inline constexpr CLSID CLSID_DUVO = {
    0xF7E6101F, 0x3097, 0x472C, {0xB4, 0xFB, 0xBC, 0x8F, 0x7B, 0x0B, 0xC8, 0x6D}};
// {3CC61ED0-7E1E-431C-9EB3-DAAEE2466561}
inline constexpr GUID LIBID_DUVOLib = {
    0x3CC61ED0, 0x7E1E, 0x431C, {0x9E, 0xB3, 0xDA, 0xAE, 0xE2, 0x46, 0x65, 0x61}};
