// The handle of a set of resources, through which the control's code loads a
// resource by its id (the module's own handle comes from
// FindResourceHandle, Resources.h). Dialogs find their templates, icons and
// strings through it too: it is their resource source.
#pragma once

#include <span>

#include "platform/base/WinTypes.h"
#include "platform/dialog/DialogTemplate.h"
#include "platform/dialog/Icon.h"
#include "platform/dialog/ResourceSource.h"
#include "resources/BitmapResource.h"
#include "resources/Strings.h"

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
                                      std::span<const DialogResource> dialogs = {},
                                      std::span<const StringResource> strings = {})
        : m_bitmaps(bitmaps), m_icons(icons), m_dialogs(dialogs), m_strings(strings) {}

    // The first bitmap carrying id, or null when none does.
    const BitmapResource* FindBitmap(UINT id) const;

    // Creates bitmap with the pixels of bitmap resource id. FALSE, with bitmap
    // unchanged, when no bitmap resource carries id, when it is not well formed
    // or when bitmap already holds an image.
    BOOL LoadBitmap(CBitmap& bitmap, UINT id) const;

    // The first dialog template, the first icon carrying id, or null.
    const dialog::DialogTemplate* FindDialog(UINT id) const override;
    HICON FindIcon(UINT id) const override;
    // The first string carrying id, or null.
    LPCTSTR FindString(UINT id) const override;

private:
    std::span<const BitmapResource> m_bitmaps;
    std::span<const dialog::IconResource> m_icons;
    std::span<const DialogResource> m_dialogs;
    std::span<const StringResource> m_strings;
};

}  // namespace duvo::resources
