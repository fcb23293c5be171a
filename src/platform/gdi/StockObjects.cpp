/*
 * Holds one shared set of stock pens, brushes, font and bitmap, and gives out pointers into it.
 * Every function goes through Objects, which builds the whole set on the first call, so the
 * pointers stay the same for the life of the process and callers must not delete them.
 */
#include "platform/gdi/StockObjects.h"

#include <cstring>

#include "platform/gdi/GdiConstants.h"

namespace duvo::gdi {

namespace {

LOGFONT SystemLogFont() {
    LOGFONT lf;
    // A positive height asks for the whole cell, ascent plus descent, where a negative one would
    // ask for the em: 16 here is 13 + 3, at 14 pixels per em.
    lf.lfHeight = 16;
    lf.lfWeight = FW_BOLD;
    lf.lfCharSet = ANSI_CHARSET;
    lf.lfPitchAndFamily = VARIABLE_PITCH | FF_SWISS;
    std::strcpy(lf.lfFaceName, "System");
    return lf;
}

struct Stock {
    BrushObject white{RGB(255, 255, 255), false, true};
    BrushObject ltgray{RGB(192, 192, 192), false, true};
    BrushObject gray{RGB(128, 128, 128), false, true};
    BrushObject dkgray{RGB(64, 64, 64), false, true};
    BrushObject black{RGB(0, 0, 0), false, true};
    BrushObject null{RGB(0, 0, 0), true, true};
    PenObject whitePen{PS_SOLID, 0, RGB(255, 255, 255), true};
    PenObject blackPen{PS_SOLID, 0, RGB(0, 0, 0), true};
    PenObject nullPen{PS_NULL, 0, RGB(0, 0, 0), true};
    FontObject systemFont{SystemLogFont(), "Liberation Sans", true};
    BitmapObject bitmap{std::make_shared<Surface>(1, 1), true};
};

// Never destroyed, like the handles it gives out.
Stock& Objects() {
    // A function-local static, so the set is ready even when another file's static initialisation
    // asks for a stock object first.
    static auto* stock = new Stock;
    return *stock;
}

}  // namespace

GdiObject* StockObject(int index) {
    Stock& s = Objects();
    switch (index) {
        case WHITE_BRUSH:
            return &s.white;
        case LTGRAY_BRUSH:
            return &s.ltgray;
        case GRAY_BRUSH:
            return &s.gray;
        case DKGRAY_BRUSH:
            return &s.dkgray;
        case BLACK_BRUSH:
            return &s.black;
        case NULL_BRUSH:
            return &s.null;
        case WHITE_PEN:
            return &s.whitePen;
        case BLACK_PEN:
            return &s.blackPen;
        case NULL_PEN:
            return &s.nullPen;
        case SYSTEM_FONT:
            return &s.systemFont;
        // An index without an object here gives null, so the caller has to check the result.
        default:
            return nullptr;
    }
}

// The same objects that StockObject returns for these indexes, so comparing pointers works across
// both. The bitmap alone has no index and is reached only through DefaultBitmap.
PenObject* DefaultPen() { return &Objects().blackPen; }
BrushObject* DefaultBrush() { return &Objects().white; }
FontObject* DefaultFont() { return &Objects().systemFont; }
BitmapObject* DefaultBitmap() { return &Objects().bitmap; }

}  // namespace duvo::gdi
