// The handle of a set of resources, through which the control's code loads a
// resource by its id (the module's own handle comes from
// FindResourceHandle, Resources.h). Dialogs find their templates and icons
// through it too: it is their resource source.
#pragma once

#include <span>

#include "platform/base/WinTypes.h"
#include "platform/dialog/DialogTemplate.h"
#include "platform/dialog/Icon.h"
#include "platform/dialog/ResourceSource.h"
#include "resources/BitmapResource.h"

class CBitmap;

namespace duvo::resources {

// A dialog template with its resource id.
struct DialogResource {
    UINT id = 0;
    dialog::DialogTemplate dialog;
};

class ResourceHandle final : public dialog::ResourceSource {
public:
    constexpr explicit ResourceHandle(std::span<const BitmapResource> bitmaps,
                                      std::span<const dialog::IconResource> icons = {},
                                      std::span<const DialogResource> dialogs = {})
        : m_bitmaps(bitmaps), m_icons(icons), m_dialogs(dialogs) {}

    // The first bitmap carrying id, or null when none does.
    const BitmapResource* FindBitmap(UINT id) const;

    // Creates bitmap with the pixels of bitmap resource id. FALSE, with bitmap
    // unchanged, when no bitmap resource carries id, when it is not well formed
    // or when bitmap already holds an image.
    BOOL LoadBitmap(CBitmap& bitmap, UINT id) const;

    // The first dialog template, the first icon carrying id, or null.
    const dialog::DialogTemplate* FindDialog(UINT id) const override;
    HICON FindIcon(UINT id) const override;

private:
    std::span<const BitmapResource> m_bitmaps;
    std::span<const dialog::IconResource> m_icons;
    std::span<const DialogResource> m_dialogs;
};

}  // namespace duvo::resources
