// The host's values as automation values and back (Value.h tells which
// automation types a value stands for).
#pragma once

#include <optional>

#include "platform/host/Value.h"
#include "platform/ole/ComVariant.h"

namespace duvo::host {

ole::ComVariant ToVariant(const Value& value);
// A byte array of the bytes; none (a null array) for no bytes.
ole::ComVariant ByteArray(const Bytes& bytes);
// The value v holds, read through a reference; nothing for a type no value
// stands for (an object, an array).
std::optional<Value> FromVariant(const VARIANT& v);

}  // namespace duvo::host
