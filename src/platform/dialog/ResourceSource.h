// Where dialogs find the resources they are made of: a module's dialog
// templates, icons and strings (a property page's caption), by id. A module's resource handle implements it
// (src/resources); the dialog layer only asks.
#pragma once

#include "platform/base/WinTypes.h"
#include "platform/dialog/Icon.h"

namespace duvo::dialog {

struct DialogTemplate;

class ResourceSource {
public:
    // Null when the source has no dialog, no icon of that id.
    virtual const DialogTemplate* FindDialog(UINT id) const = 0;
    virtual HICON FindIcon(UINT id) const = 0;
    // The string's Windows-1252 text, NUL-terminated; null when there is none.
    virtual LPCTSTR FindString(UINT id) const = 0;

protected:
    ~ResourceSource() = default;
};

}  // namespace duvo::dialog
