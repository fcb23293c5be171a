// SAFEARRAY: a one-dimensional array of bytes (VT_UI1) with a lower bound,
// which carries binary blocks through automation. Its owner destroys it with
// SafeArrayDestroy; its data is reached between SafeArrayAccessData and
// SafeArrayUnaccessData, and a locked array cannot be destroyed.
#pragma once

#include "HResult.h"
#include "Variant.h"

struct SAFEARRAYBOUND {
    ULONG cElements;
    LONG lLbound;
};

struct SAFEARRAY {
    USHORT cDims;  // always 1
    USHORT fFeatures;
    ULONG cbElements;
    ULONG cLocks;
    void* pvData;
    SAFEARRAYBOUND rgsabound[1];
};

// A zero-filled array of count elements of type vt, indices lowerBound to
// lowerBound + count - 1; null for an element type other than VT_UI1 or when
// memory runs out.
SAFEARRAY* SafeArrayCreateVector(VARTYPE vt, LONG lowerBound, ULONG count);
// DISP_E_ARRAYISLOCKED while its data is accessed; a null array is ignored.
HRESULT SafeArrayDestroy(SAFEARRAY* array);
// A new array with the same bounds and elements in *copy (null for a null
// array).
HRESULT SafeArrayCopy(SAFEARRAY* array, SAFEARRAY** copy);
// Bounds of dimension 1 (the only one; another gives DISP_E_BADINDEX).
HRESULT SafeArrayGetLBound(SAFEARRAY* array, UINT dimension, LONG* bound);
HRESULT SafeArrayGetUBound(SAFEARRAY* array, UINT dimension, LONG* bound);
// Locks the array and gives the address of its first element.
HRESULT SafeArrayAccessData(SAFEARRAY* array, void** data);
// E_UNEXPECTED when the array is not locked.
HRESULT SafeArrayUnaccessData(SAFEARRAY* array);
