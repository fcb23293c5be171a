// Class and library ids of the module: the control class DUVO, its property
// page class and the type library DUVOLib; the same values in the class
// factories, the registration, the type library, the class the control
// reports and its property page list.
#pragma once

#include "platform/ole/Guid.h"

// {F7E6101F-3097-472C-B4FB-BC8F7B0BC86D}
inline constexpr CLSID CLSID_DUVO = {
    0xF7E6101F, 0x3097, 0x472C, {0xB4, 0xFB, 0xBC, 0x8F, 0x7B, 0x0B, 0xC8, 0x6D}};
// {BCF78183-0A45-48C4-9942-4CF6307167CA}
inline constexpr CLSID CLSID_DUVOPropPage = {
    0xBCF78183, 0x0A45, 0x48C4, {0x99, 0x42, 0x4C, 0xF6, 0x30, 0x71, 0x67, 0xCA}};
// {3CC61ED0-7E1E-431C-9EB3-DAAEE2466561}
inline constexpr GUID LIBID_DUVOLib = {
    0x3CC61ED0, 0x7E1E, 0x431C, {0x9E, 0xB3, 0xDA, 0xAE, 0xE2, 0x46, 0x65, 0x61}};
