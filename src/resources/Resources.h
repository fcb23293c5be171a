// The module's bitmaps: their ids and the handle through which the control's
// code loads them. module/ResourceTable.cpp lists them, with every other
// resource, in the resource table the module exports.
//
// Bitmaps:
//   IDB_DUVO   1    16 x 15, the letters OCX in purple on grey: the control's
//                   toolbox image
//   IDB_PLUS   206  10 x 10 expand box of a collapsed group band
//   IDB_MOINS  207  10 x 10 expand box of an expanded group band
// Icons (IconResources.cpp):
//   IDI_DUVO   1    32 x 32 and 16 x 16, 16 colours: a sheet of the chart,
//                   shown by the About box
// Dialog templates (DialogResources.cpp), "MS Sans Serif" 8 points:
//   IDD_ABOUTBOX_DUVO  1    the About box: a modal popup with a title bar
//                           and close box, 260 x 60 units at (34, 22), title
//                           "About DUVO Control"; icon IDI_DUVO at (10, 10),
//                           "DUVO Control, Version 1.0" in a 170 x 8 static
//                           at (40, 10), the default button OK (IDOK) of
//                           32 x 14 at (221, 7)
//   IDD_PROPPAGE_DUVO  200  the property page: a child dialog of 250 x 62
//                           units holding one static of 229 x 16 at (7, 25)
//                           that tells where the controls of the properties
//                           would go
#pragma once

#include <span>

#include "platform/base/WinTypes.h"
#include "platform/dialog/DialogTemplate.h"
#include "platform/dialog/Icon.h"
#include "resources/BitmapResource.h"
#include "resources/ResourceHandle.h"

constexpr UINT IDB_DUVO = 1;
constexpr UINT IDB_PLUS = 206;
constexpr UINT IDB_MOINS = 207;
constexpr UINT IDI_DUVO = 1;
constexpr UINT IDD_ABOUTBOX_DUVO = 1;
constexpr UINT IDD_PROPPAGE_DUVO = 200;

namespace duvo::resources {

// Every resource of the module of each type, in id order.
std::span<const BitmapResource> ModuleBitmaps();
std::span<const dialog::IconResource> ModuleIcons();
std::span<const DialogResource> ModuleDialogs();

// The handle of the module that holds the control's resources: this one.
const ResourceHandle& FindResourceHandle();

}  // namespace duvo::resources
