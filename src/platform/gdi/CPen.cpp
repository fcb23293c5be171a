/*
 * Creates pens from a masked and checked style and finds them again by handle. Width and colour
 * are stored as given; the width is scaled and limited only when DeviceContext realises the pen.
 */
#include "platform/gdi/CPen.h"

#include "platform/gdi/GdiConstants.h"
#include "platform/gdi/PenObject.h"

using duvo::gdi::GdiObject;
using duvo::gdi::PenObject;

BOOL CPen::CreatePen(int nPenStyle, int nWidth, COLORREF crColor) {
    const int style = nPenStyle & PS_STYLE_MASK;
    if (style > PS_INSIDEFRAME || m_hObject) return FALSE;
    return AttachNew(new PenObject(style, nWidth, crColor));
}

CPen::operator HPEN() const { return HandleOfKind(GdiObject::Kind::Pen); }

CPen* CPen::FromHandle(HPEN h) { return FromHandleOfKind<CPen>(h, GdiObject::Kind::Pen); }

namespace duvo::gdi {
std::unique_ptr<CGdiObject> PenObject::MakeWrapper() { return AsWrapper(std::make_unique<CPen>()); }
}  // namespace duvo::gdi
