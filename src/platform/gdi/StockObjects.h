// The stock objects: created on first use, never deleted.
//
// The system font, the font of every fresh device context, is Liberation Sans
// Bold with a 16-pixel cell (ascent 13, descent 3, at 14 pixels per em): a
// bold sans of the classic system font's height and ascent. Its LOGFONT names
// the face "System"; the font engine maps that stock font, and only it, to
// Liberation Sans (a font created with the face name "System" goes through
// fontconfig like any other name).
#pragma once

#include "platform/gdi/BitmapObject.h"
#include "platform/gdi/BrushObject.h"
#include "platform/gdi/FontObject.h"
#include "platform/gdi/PenObject.h"

namespace duvo::gdi {

// The stock object of a *_BRUSH, *_PEN or SYSTEM_FONT index, or null.
GdiObject* StockObject(int index);

// The defaults of a fresh device context.
PenObject* DefaultPen();      // BLACK_PEN
BrushObject* DefaultBrush();  // WHITE_BRUSH
FontObject* DefaultFont();    // SYSTEM_FONT
// The one-pixel white bitmap a fresh memory context holds.
BitmapObject* DefaultBitmap();

}  // namespace duvo::gdi
