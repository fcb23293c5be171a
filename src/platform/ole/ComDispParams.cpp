/*
 * Moves the arguments' VARIANTs into an owned array and keeps a DISPPARAMS pointing at it. Point
 * must run again whenever the array, the named-argument count or the holder's address changes.
 */
#include "ComDispParams.h"

namespace duvo::ole {

ComDispParams::ComDispParams(std::vector<ComVariant> args) {
    m_args.reserve(args.size());
    // Detach empties each source, so nothing is freed twice. Arguments a, b, c are stored as c, b,
    // a.
    for (auto it = args.rbegin(); it != args.rend(); ++it) m_args.push_back(it->Detach());
    Point();
}

ComDispParams ComDispParams::ForPut(ComVariant value) {
    std::vector<ComVariant> args;
    args.push_back(std::move(value));
    ComDispParams p(std::move(args));
    p.m_params.cNamedArgs = 1;
    p.Point();
    return p;
}

ComDispParams::ComDispParams(ComDispParams&& other) noexcept
    : m_args(std::move(other.m_args)), m_params(other.m_params) {
    other.m_args.clear();
    // The copied m_params may still point at other's m_named.
    Point();
}

ComDispParams::~ComDispParams() {
    for (VARIANT& v : m_args) VariantClear(&v);
}

void ComDispParams::Point() {
    m_params.rgvarg = m_args.empty() ? nullptr : m_args.data();
    m_params.cArgs = static_cast<UINT>(m_args.size());
    m_params.rgdispidNamedArgs = m_params.cNamedArgs ? &m_named : nullptr;
}

}  // namespace duvo::ole
