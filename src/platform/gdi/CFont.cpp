/*
 * Turns the different ways of describing a font into a LOGFONT and passes it to
 * CreateFontIndirect, where the FontObject is made and attached. No face is looked up at this
 * point: the description is realised at a device size when a context first needs it, in
 * DeviceContext::RealFont.
 */
#include "platform/gdi/CFont.h"

#include <cstdlib>
#include <cstring>

#include "platform/base/Cp1252.h"
#include "platform/gdi/CDC.h"
#include "platform/gdi/FontObject.h"
#include "platform/gdi/GdiConstants.h"

using duvo::gdi::FontObject;
using duvo::gdi::GdiObject;

BOOL CFont::CreateFont(int nHeight, int nWidth, int nEscapement, int nOrientation, int nWeight, BYTE bItalic,
                       BYTE bUnderline, BYTE cStrikeOut, BYTE nCharSet, BYTE nOutPrecision,
                       BYTE nClipPrecision, BYTE nQuality, BYTE nPitchAndFamily, LPCTSTR lpszFacename) {
    LOGFONT lf;
    lf.lfHeight = nHeight;
    lf.lfWidth = nWidth;
    lf.lfEscapement = nEscapement;
    lf.lfOrientation = nOrientation;
    lf.lfWeight = nWeight;
    lf.lfItalic = bItalic;
    lf.lfUnderline = bUnderline;
    lf.lfStrikeOut = cStrikeOut;
    lf.lfCharSet = nCharSet;
    lf.lfOutPrecision = nOutPrecision;
    lf.lfClipPrecision = nClipPrecision;
    lf.lfQuality = nQuality;
    lf.lfPitchAndFamily = nPitchAndFamily;
    // strncpy adds no terminator to a name that fills the limit; CreateFontIndirect sets the last
    // byte itself.
    if (lpszFacename) std::strncpy(lf.lfFaceName, lpszFacename, LF_FACESIZE - 1);
    return CreateFontIndirect(&lf);
}

// A CFont that already holds a handle is refused before anything is allocated. The name is
// terminated in a copy, which leaves the caller's const structure alone.
BOOL CFont::CreateFontIndirect(const LOGFONT* lpLogFont) {
    if (!lpLogFont || m_hObject) return FALSE;
    LOGFONT lf = *lpLogFont;
    lf.lfFaceName[LF_FACESIZE - 1] = '\0';
    return AttachNew(new FontObject(lf, duvo::cp1252::ToUtf8(lf.lfFaceName)));
}

// At 96 dpi a size of 110 gives 10560; adding 360 and dividing by 720 yields 15 pixels, so
// lfHeight becomes -15 in a one-to-one mapping. The sign of nPointSize has no effect.
BOOL CFont::CreatePointFont(int nPointSize, LPCTSTR lpszFaceName, CDC* pDC) {
    const std::int64_t dpi = pDC ? pDC->GetDeviceCaps(LOGPIXELSY) : 96;
    const std::int64_t tenths = std::int64_t{nPointSize} * dpi;
    // round half away from zero, as a MulDiv would
    const std::int64_t pixels = (tenths >= 0 ? tenths + 360 : tenths - 360) / 720;
    CSize size(0, static_cast<int>(std::min<std::int64_t>(std::llabs(pixels), INT32_MAX)));
    if (pDC) pDC->DPtoLP(&size);
    LOGFONT lf;
    // An inverted axis can make the converted height negative, so its sign is dropped before the
    // minus that marks an em height.
    lf.lfHeight = -std::abs(static_cast<int>(size.cy));
    lf.lfWeight = FW_NORMAL;
    if (lpszFaceName) std::strncpy(lf.lfFaceName, lpszFaceName, LF_FACESIZE - 1);
    return CreateFontIndirect(&lf);
}

int CFont::GetLogFont(LOGFONT* pLogFont) const {
    // The kind check is what makes the downcast below valid.
    const GdiObject* font = ObjectOfKind(GdiObject::Kind::Font);
    if (!pLogFont || !font) return 0;
    *pLogFont = static_cast<const FontObject*>(font)->logFont;
    return sizeof(LOGFONT);
}

CFont::operator HFONT() const { return HandleOfKind(GdiObject::Kind::Font); }

CFont* CFont::FromHandle(HFONT h) { return FromHandleOfKind<CFont>(h, GdiObject::Kind::Font); }

namespace duvo::gdi {
std::unique_ptr<CGdiObject> FontObject::MakeWrapper() { return AsWrapper(std::make_unique<CFont>()); }
}  // namespace duvo::gdi
