// Print: the chart on one page of the printer the user picks, painted as into
// a window of 500 x 500 printer units at the top-left of the printable area,
// every band drawn straight onto the page.
#include "model/DUVOCtrl.h"
#include "platform/dialog/MessageBox.h"
#include "platform/gdi/CDC.h"
#include "platform/print/CPrintDialog.h"

namespace {

// The size the control declares its document information with: that of the
// structure with 32-bit pointers.
constexpr int kTailleDocInfo = 20;

}  // namespace

BOOL CDUVOCtrl::Print() {
    // 1. The print dialog: not for setup only, the default flags, no parent.
    CPrintDialog dlg(FALSE);
    if (dlg.DoModal() == IDCANCEL) return FALSE;
    // 2. A dialog that answered without a printer context prints nothing,
    // as a cancelled one.
    CDC* pDC = CDC::FromHandle(dlg.GetPrinterDC());
    if (!pDC) return FALSE;
    // 3.
    DOCINFO docInfo{};
    docInfo.cbSize = kTailleDocInfo;
    docInfo.lpszDocName = "Test";
    if (pDC->StartDoc(&docInfo) == -1) {
        pDC->AbortDoc();
        AfxMessageBox("StartDoc failed.", MB_OK);
        return TRUE;
    }
    // 4.
    pDC->StartPage();
    // 5. The page shows what a window of the print's size shows: the bands
    // draw unclipped on a printing surface, and the item column's rows, the
    // last day column and the bars running past it would reach down and
    // across the page; rows and days that do not fit are not printed. The
    // layout of this paint stays the control's until the window is painted
    // again.
    const CRect rectImpression(0, 0, 500, 500);
    pDC->IntersectClipRect(&rectImpression);
    OnDraw(pDC, rectImpression, rectImpression);
    // 6. The results of ending the page and the document are not looked at.
    pDC->EndPage();
    pDC->EndDoc();
    // The print moved the scroll bar and left its layout (bars' rectangles,
    // the module values) in place of the window's: the window is repainted
    // once the messages waiting before this request are handled, which gives
    // it its own layout back. A press that comes before that paint still
    // meets the print's layout.
    InvalidateControl();
    return TRUE;
}
