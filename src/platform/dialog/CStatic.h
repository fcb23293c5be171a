// The static control: a text or an icon that shows and takes no input.
//
// Text (SS_LEFT, SS_CENTER, SS_RIGHT) is set in the control's font, black
// on the face colour, broken into lines at spaces to fit the width, with
// '&' marking a mnemonic unless SS_NOPREFIX; a disabled static writes it
// embossed in grey. An icon (SS_ICON) shows its 32 x 32 image on the face
// colour, and the control takes the icon's size.
#pragma once

#include "platform/dialog/DialogControl.h"
#include "platform/dialog/DialogTemplate.h"
#include "platform/dialog/Icon.h"

class CStatic : public duvo::dialog::DialogControl {
public:
    // A child of pParentWnd at rect with the SS_ and WS_ styles of dwStyle.
    BOOL Create(LPCTSTR lpszText, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd,
                UINT nID = static_cast<UINT>(IDC_STATIC));

    // Shows hIcon (SS_ICON controls) and takes its size; returns the icon
    // shown before.
    HICON SetIcon(HICON hIcon);
    HICON GetIcon() const { return m_hIcon; }

    UINT OnGetDlgCode() override { return DLGC_STATIC; }
    duvo::dialog::ControlKind Kind() const override;

protected:
    void OnPaint() override;

private:
    bool IsIcon() const;

    HICON m_hIcon = nullptr;
};
