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

CPen::operator HPEN() const {
    return GdiObject::IsLive(m_hObject) && m_hObject->kind() == GdiObject::Kind::Pen
               ? static_cast<HPEN>(m_hObject)
               : nullptr;
}

CPen* CPen::FromHandle(HPEN h) {
    if (!GdiObject::IsLive(h) || h->kind() != GdiObject::Kind::Pen) return nullptr;
    if (auto* owner = dynamic_cast<CPen*>(h->owner)) return owner;
    return dynamic_cast<CPen*>(h->Wrapper());
}

namespace duvo::gdi {
std::unique_ptr<CGdiObject> PenObject::MakeWrapper() { return AsWrapper(std::make_unique<CPen>()); }
}  // namespace duvo::gdi
