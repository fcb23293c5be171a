// The pointer names of the geometry types that drawing calls take.
#pragma once

#include "platform/base/CRect.h"

using LPPOINT = POINT*;
using LPSIZE = SIZE*;
using LPRECT = RECT*;
using LPCRECT = const RECT*;
