// The automation string: UTF-16 code units with their length stored just
// before the first one, and a NUL after the last (so a BSTR is also a
// NUL-terminated string when it holds no NUL). A null BSTR is the empty
// string for every reader. Each BSTR has one owner, who frees it with
// SysFreeString.
#pragma once

#include "platform/base/WinTypes.h"

using OLECHAR = char16_t;
using LPOLESTR = OLECHAR*;
using LPCOLESTR = const OLECHAR*;
using BSTR = OLECHAR*;

// A copy of the NUL-terminated text; null for a null text or when memory
// runs out.
BSTR SysAllocString(LPCOLESTR text);
// A string of `length` code units copied from text, or zero-filled when text
// is null; null when memory runs out.
BSTR SysAllocStringLen(LPCOLESTR text, UINT length);
// Frees a BSTR; a null one is ignored.
void SysFreeString(BSTR text);
// The number of code units, 0 for null.
UINT SysStringLen(BSTR text);
