/*
 * Turns plain test values into VARIANTs: each value becomes an owning ComVariant, and a second
 * list exposes them in the same order as the raw VARIANTs that span() hands out.
 */
#include "Arguments.h"

#include "platform/base/WinTypes.h"

using duvo::ole::ComVariant;

Arguments::Arguments(std::initializer_list<Value> values) {
    for (const Value& value : values) {
        if (const int* n = std::get_if<int>(&value)) {
            m_values.push_back(ComVariant::Long(*n));
        } else if (const double* d = std::get_if<double>(&value)) {
            m_values.push_back(ComVariant::Double(*d));
        } else if (const bool* b = std::get_if<bool>(&value)) {
            m_values.push_back(ComVariant::Bool(*b));
        } else {
            m_values.push_back(ComVariant::Utf8(std::get<const char*>(value)));
        }
    }
    // Filled only once m_values is complete, because these VARIANTs are borrowed from its
    // elements.
    for (const ComVariant& v : m_values) m_view.push_back(v.get());
}
