// The arguments of one Invoke, owned: built in call order, stored in the
// reverse order DISPPARAMS wants, and freed when the holder goes (whatever
// the callee did to them).
#pragma once

#include <vector>

#include "ComVariant.h"
#include "IDispatch.h"

namespace duvo::ole {

class ComDispParams {
public:
    // Positional arguments; args[0] is the first.
    explicit ComDispParams(std::vector<ComVariant> args);
    // The value of a property put: one argument named DISPID_PROPERTYPUT.
    static ComDispParams ForPut(ComVariant value);

    ComDispParams(const ComDispParams&) = delete;
    ComDispParams& operator=(const ComDispParams&) = delete;
    ComDispParams(ComDispParams&& other) noexcept;
    ~ComDispParams();

    DISPPARAMS* get() { return &m_params; }

private:
    void Point();

    std::vector<VARIANT> m_args;  // reverse call order
    DISPID m_named = DISPID_PROPERTYPUT;
    DISPPARAMS m_params{};
};

}  // namespace duvo::ole
