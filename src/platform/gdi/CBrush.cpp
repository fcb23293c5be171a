#include "platform/gdi/CBrush.h"

#include "platform/gdi/BrushObject.h"

using duvo::gdi::BrushObject;
using duvo::gdi::GdiObject;

BOOL CBrush::CreateSolidBrush(COLORREF crColor) {
    if (m_hObject) return FALSE;
    return AttachNew(new BrushObject(crColor, false));
}

CBrush::operator HBRUSH() const {
    return GdiObject::IsLive(m_hObject) && m_hObject->kind() == GdiObject::Kind::Brush
               ? static_cast<HBRUSH>(m_hObject)
               : nullptr;
}

CBrush* CBrush::FromHandle(HBRUSH h) {
    if (!GdiObject::IsLive(h) || h->kind() != GdiObject::Kind::Brush) return nullptr;
    if (auto* owner = dynamic_cast<CBrush*>(h->owner)) return owner;
    return dynamic_cast<CBrush*>(h->Wrapper());
}

namespace duvo::gdi {
std::unique_ptr<CGdiObject> BrushObject::MakeWrapper() { return AsWrapper(std::make_unique<CBrush>()); }
}  // namespace duvo::gdi
