/*
 * Creates solid brushes and converts between a CBrush and its handle, naming the brush kind at
 * each conversion; creation refuses to replace a handle that is already held.
 */
#include "platform/gdi/CBrush.h"

#include "platform/gdi/BrushObject.h"

using duvo::gdi::BrushObject;
using duvo::gdi::GdiObject;

BOOL CBrush::CreateSolidBrush(COLORREF crColor) {
    if (m_hObject) return FALSE;
    return AttachNew(new BrushObject(crColor, false));
}

CBrush::operator HBRUSH() const { return HandleOfKind(GdiObject::Kind::Brush); }

CBrush* CBrush::FromHandle(HBRUSH h) { return FromHandleOfKind<CBrush>(h, GdiObject::Kind::Brush); }

namespace duvo::gdi {
std::unique_ptr<CGdiObject> BrushObject::MakeWrapper() { return AsWrapper(std::make_unique<CBrush>()); }
}  // namespace duvo::gdi
