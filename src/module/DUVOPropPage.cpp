/*
 * Builds the property page from its dialog template and caption ids; no field is exchanged.
 */
#include "module/DUVOPropPage.h"

#include "resources/Resources.h"
#include "resources/Strings.h"

CDUVOPropPage::CDUVOPropPage()
    : COlePropertyPage(IDD_PROPPAGE_DUVO, IDS_DUVO_PPG_CAPTION, duvo::resources::FindResourceHandle()) {}

void CDUVOPropPage::DoDataExchange(CDataExchange* pDX) { DDP_PostProcessing(pDX); }
