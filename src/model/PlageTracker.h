// The tracker every bar owns. Its rectangle is the bar's rectangle on screen
// as last drawn; what it adds to the rectangle tracker is the adjustment a
// drag calls at every pointer step: the bar snaps to whole day columns and,
// when allowed, whole rows, a stretched bar stays at least one column wide
// and inside the displayed days, and in creation mode every drag stretches
// the right edge from the creation column.
//
// The adjustment reads the layout only from the module-level values
// (model/ModuleValues.h), which the paint and the press handler keep current.
#pragma once

#include "platform/window/CRectTracker.h"

class CPlageTracker : public CRectTracker {
public:
    CPlageTracker() = default;
    CPlageTracker(const RECT* rect, UINT style) : CRectTracker(rect, style) {}

    void AdjustRect(int handle, RECT* rect) override;
    void OnChangedRect(const CRect& rectOld) override;
    // Only the handles in the middle of the left and right edges, whatever
    // the rectangle's size.
    UINT GetHandleMask() const override;
};
