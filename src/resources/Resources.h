// The module's bitmaps: their ids and the handle through which the control's
// code loads them. module/ResourceTable.cpp lists them, with every other
// resource, in the resource table the module exports.
//
// Bitmaps:
//   IDB_DUVO   1    16 x 15, the letters OCX in purple on grey: the control's
//                   toolbox image
//   IDB_PLUS   206  10 x 10 expand box of a collapsed group band
//   IDB_MOINS  207  10 x 10 expand box of an expanded group band
#pragma once

#include <span>

#include "platform/base/WinTypes.h"
#include "resources/BitmapResource.h"
#include "resources/ResourceHandle.h"

constexpr UINT IDB_DUVO = 1;
constexpr UINT IDB_PLUS = 206;
constexpr UINT IDB_MOINS = 207;

namespace duvo::resources {

// Every bitmap resource of the module, in id order.
std::span<const BitmapResource> ModuleBitmaps();

// The handle of the module that holds the control's resources: this one.
const ResourceHandle& FindResourceHandle();

}  // namespace duvo::resources
