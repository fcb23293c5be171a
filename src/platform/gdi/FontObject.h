// The object behind a font handle: the LOGFONT it was created with, and the
// family the font engine looks up for it (the face name, except for the
// stock system font, which names a fixed face).
#pragma once

#include <string>

#include "platform/gdi/GdiObject.h"
#include "platform/gdi/LOGFONT.h"

namespace duvo::gdi {

class FontObject : public GdiObject {
public:
    FontObject(const LOGFONT& logFont, std::string family, bool stock = false)
        : GdiObject(Kind::Font, stock), logFont(logFont), family(std::move(family)) {}

    const LOGFONT logFont;
    // UTF-8, as fontconfig takes it.
    const std::string family;

protected:
    std::unique_ptr<CGdiObject> MakeWrapper() override;
};

}  // namespace duvo::gdi
