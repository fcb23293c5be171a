// The handle of a set of resources, through which the control's code loads a
// resource by its id (the module's own handle comes from
// FindResourceHandle, Resources.h).
#pragma once

#include <span>

#include "platform/base/WinTypes.h"
#include "resources/BitmapResource.h"

class CBitmap;

namespace duvo::resources {

class ResourceHandle {
public:
    explicit constexpr ResourceHandle(std::span<const BitmapResource> bitmaps) : m_bitmaps(bitmaps) {}

    // The first bitmap carrying id, or null when none does.
    const BitmapResource* FindBitmap(UINT id) const;

    // Creates bitmap with the pixels of bitmap resource id. FALSE, with bitmap
    // unchanged, when no bitmap resource carries id, when it is not well formed
    // or when bitmap already holds an image.
    BOOL LoadBitmap(CBitmap& bitmap, UINT id) const;

private:
    std::span<const BitmapResource> m_bitmaps;
};

}  // namespace duvo::resources
