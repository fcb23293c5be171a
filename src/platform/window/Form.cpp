/*
 * Ties a top-level window to its raster, its resize callback and its paint pass; what reaches into
 * the window node first checks that it is live, so a destroyed form reads as empty and ignores the
 * rest.
 */
#include "platform/window/Form.h"

#include "platform/gdi/Png.h"
#include "platform/gdi/Surface.h"
#include "platform/window/WindowNode.h"

namespace duvo::window {

// Negative sides become 0: -5 x 400 makes a 0 x 400 form.
Form::Form(WindowSystem& system, int cx, int cy, COLORREF background, CPoint position) : m_system(system) {
    CreateForm(system, CRect(position, CSize(std::max(cx, 0), std::max(cy, 0))), WS_VISIBLE | WS_THICKFRAME);
    SetBackgroundColor(background);
}

const gdi::Surface& Form::GetSurface() const {
    // Shared by every form without a raster, so the returned reference never dangles.
    static const gdi::Surface none;
    return WindowNode::IsLive(m_hWnd) && m_hWnd->surface ? *m_hWnd->surface : none;
}

bool Form::WritePng(const std::string& path, std::string* error) const {
    return gdi::WritePng(GetSurface(), path, error);
}

void Form::RecordEveryWindow(std::shared_ptr<gdi::Recorder> recorder) {
    if (WindowNode::IsLive(m_hWnd)) m_hWnd->formRecorder = std::move(recorder);
}

void Form::OnSize(UINT nType, int cx, int cy) {
    CWnd::OnSize(nType, cx, cy);
    // The size itself, not WM_SIZE's 16-bit halves.
    CRect client;
    GetClientRect(&client);
    if (m_onResize) m_onResize(client.Size());
}

void Form::PaintNow() {
    if (WindowNode::IsLive(m_hWnd)) m_system.PaintPass(*m_hWnd);
}

}  // namespace duvo::window
