// The values a host hands a control and gets back: properties, method
// arguments and results, event arguments. An automation value of the
// control's is one of these, by its type: nothing (VT_EMPTY, a method
// without a result), a boolean (VT_BOOL), a 32-bit integer (VT_I4, VT_I2,
// VT_UI1: a `long` of the control's, a colour as 0x00BBGGRR, an id), a
// double (VT_R8), a text (VT_BSTR) in UTF-8, or a block of bytes (a byte
// array, VT_ARRAY|VT_UI1, as GetPlage fills). The control keeps its texts in
// Windows-1252: a character with no form there comes back as '?'. Dates are
// texts of digits ("20050503"), as the control takes them.
//
// As<T> reads a value as T, the way the typed helpers of Control do:
//   std::int32_t (or long, int) from an integer or a boolean, double from a
//   double or an integer, bool from a boolean or an integer (not 0),
//   std::string from a text, Bytes from a block; anything else throws Error
//   ("type mismatch").
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

namespace duvo::host {

using Bytes = std::vector<std::uint8_t>;
using Value = std::variant<std::monostate, bool, std::int32_t, double, std::string, Bytes>;

// What every failed call of the host API throws: its message says what and
// why, as "AddItem: wrong number of parameters (expected 4, got 2)".
class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// "nothing", "true", "-12", "0.5", "\"text\"", "16 bytes": a value as a
// person reads it.
std::string Describe(const Value& value);

template <class T>
T As(const Value& value) {
    if constexpr (std::is_same_v<T, Value>) {
        return value;
    } else if constexpr (std::is_same_v<T, bool>) {
        if (const bool* b = std::get_if<bool>(&value)) return *b;
        if (const std::int32_t* i = std::get_if<std::int32_t>(&value)) return *i != 0;
    } else if constexpr (std::is_integral_v<T>) {
        if (const std::int32_t* i = std::get_if<std::int32_t>(&value)) return static_cast<T>(*i);
        if (const bool* b = std::get_if<bool>(&value)) return static_cast<T>(*b ? 1 : 0);
    } else if constexpr (std::is_floating_point_v<T>) {
        if (const double* d = std::get_if<double>(&value)) return static_cast<T>(*d);
        if (const std::int32_t* i = std::get_if<std::int32_t>(&value)) return static_cast<T>(*i);
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (const std::string* s = std::get_if<std::string>(&value)) return *s;
    } else if constexpr (std::is_same_v<T, Bytes>) {
        if (const Bytes* b = std::get_if<Bytes>(&value)) return *b;
    } else {
        static_assert(std::is_void_v<T>, "As<T>: T is no type a control's value reads as");
    }
    throw Error("type mismatch: " + Describe(value));
}

// A value of any argument a host passes: integers that fit 32 bits, floating
// point, booleans, texts, blocks of bytes.
template <class T>
Value ToValue(T&& v) {
    using D = std::decay_t<T>;
    if constexpr (std::is_same_v<D, Value>) {
        return std::forward<T>(v);
    } else if constexpr (std::is_same_v<D, bool> || std::is_same_v<D, Bytes>) {
        return Value(std::forward<T>(v));
    } else if constexpr (std::is_integral_v<D>) {
        if (!std::in_range<std::int32_t>(v)) throw Error("value out of range: " + std::to_string(v));
        return Value(static_cast<std::int32_t>(v));
    } else if constexpr (std::is_floating_point_v<D>) {
        return Value(static_cast<double>(v));
    } else if constexpr (std::is_constructible_v<std::string, T>) {
        return Value(std::string(std::forward<T>(v)));
    } else {
        static_assert(std::is_void_v<D>, "ToValue: no value of a control is of that type");
    }
}

}  // namespace duvo::host
