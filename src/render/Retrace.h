// For its lifetime, the bands of a control drawn on its window draw only in
// one part of it (CDUVOCtrl::m_rectRetrace; an empty part: all of it); the
// part before comes back whatever leaves the scope.
#pragma once

#include "model/DUVOCtrl.h"

class Retrace {
public:
    Retrace(CDUVOCtrl& ctrl, const CRect& r) : m_ctrl(ctrl), m_avant(ctrl.m_rectRetrace) {
        ctrl.m_rectRetrace = r;
    }
    ~Retrace() { m_ctrl.m_rectRetrace = m_avant; }
    Retrace(const Retrace&) = delete;
    Retrace& operator=(const Retrace&) = delete;

private:
    CDUVOCtrl& m_ctrl;
    CRect m_avant;
};
