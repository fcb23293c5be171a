// The words a container gives a failed IDispatch::Invoke, without the
// member's name: "wrong number of parameters (expected 3, got 2)", "type
// mismatch in argument 1", the exception's description, or the result in
// words.
#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "IDispatch.h"

namespace duvo::ole {

// hr the call's result, declared the parameter count of the method when its
// description tells it (none for a property or an undescribed member),
// argCount the arguments passed, argError the index Invoke reported (counted
// from the last argument, as DISPPARAMS holds them), exception what Invoke
// filled for DISP_E_EXCEPTION.
std::string DescribeCallFailure(HRESULT hr, std::optional<std::size_t> declared, UINT argCount, UINT argError,
                                const EXCEPINFO& exception);

}  // namespace duvo::ole
