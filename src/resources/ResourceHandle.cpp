/*
 * Finds resources by id with a linear search over the spans the handle was built with; LoadBitmap
 * goes on to create an image from what FindBitmap returns.
 */
#include "resources/ResourceHandle.h"

#include "platform/gdi/CBitmap.h"

namespace duvo::resources {

const BitmapResource* ResourceHandle::FindBitmap(UINT id) const {
    for (const BitmapResource& b : m_bitmaps) {
        if (b.id == id) return &b;
    }
    return nullptr;
}

BOOL ResourceHandle::LoadBitmap(CBitmap& bitmap, UINT id) const {
    const BitmapResource* resource = FindBitmap(id);
    // The null test must come first, as the next one uses resource. WellFormed() ensures that
    // Pixels() yields as many values as the size passed below.
    if (!resource || !resource->WellFormed() || bitmap.GetSafeHandle()) return FALSE;
    const std::vector<COLORREF> pixels = resource->Pixels();
    return bitmap.CreateFromPixels(resource->Width(), resource->Height(), pixels.data());
}

const dialog::DialogTemplate* ResourceHandle::FindDialog(UINT id) const {
    for (const DialogResource& d : m_dialogs) {
        if (d.id == id) return &d.dialog;
    }
    return nullptr;
}

HICON ResourceHandle::FindIcon(UINT id) const {
    for (const dialog::IconResource& icon : m_icons) {
        // The handle is the address of the table entry itself; nothing is created.
        if (icon.id == id) return &icon;
    }
    return nullptr;
}

LPCTSTR ResourceHandle::FindString(UINT id) const {
    for (const StringResource& s : m_strings) {
        if (s.id == id) return s.text.data();
    }
    return nullptr;
}

}  // namespace duvo::resources
