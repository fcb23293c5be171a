// An EXCEPINFO whose strings are freed when the holder goes.
#pragma once

#include "IDispatch.h"

namespace duvo::ole {

// Owns the strings a callee puts into the EXCEPINFO passed through get(). Clear frees them and
// zeroes the structure, so it can be repeated or followed by another call, and the destructor's
// Clear then frees nothing twice.
class ComExcepInfo {
public:
    ComExcepInfo() = default;
    ComExcepInfo(const ComExcepInfo&) = delete;
    ComExcepInfo& operator=(const ComExcepInfo&) = delete;
    ~ComExcepInfo() { Clear(); }

    EXCEPINFO* get() { return &m_info; }
    const EXCEPINFO& operator*() const { return m_info; }
    const EXCEPINFO* operator->() const { return &m_info; }
    void Clear() {
        SysFreeString(m_info.bstrSource);
        SysFreeString(m_info.bstrDescription);
        SysFreeString(m_info.bstrHelpFile);
        m_info = EXCEPINFO{};
    }

private:
    EXCEPINFO m_info{};
};

}  // namespace duvo::ole
