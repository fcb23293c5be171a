// The control's property page, "General": dialog template
// IDD_PROPPAGE_DUVO, whose one static text tells a developer where the
// controls of the properties would go, and caption string
// IDS_DUVO_PPG_CAPTION. It binds no property: its data exchange only ends
// as every page's does (DDP_PostProcessing), so it shows and changes
// nothing. Its class factory (DUVOPropPageFactory.cpp) makes it for the
// property frame.
#pragma once

#include "platform/dialog/COlePropertyPage.h"

class CDUVOPropPage : public COlePropertyPage {
public:
    CDUVOPropPage();

protected:
    void DoDataExchange(CDataExchange* pDX) override;
};
