/*
 * Makes, copies and frees byte arrays, and counts in cLocks the accesses that hold their data.
 * Each SafeArrayAccessData needs its own SafeArrayUnaccessData, since SafeArrayDestroy refuses
 * until the count is back to zero. Creating and copying both go through Allocate, so a copy starts
 * unlocked whatever the state of its source.
 */
#include "SafeArray.h"

#include <cstring>
#include <limits>
#include <new>

namespace {

// The array header and its data are two blocks; the data block is absent for
// an empty array.
SAFEARRAY* Allocate(LONG lowerBound, ULONG count) {
    // The last index is computed in the wider type, where it cannot overflow: lowerBound 5 and
    // count 3 give 7. An empty array ends one below its lower bound, so the smallest LONG with
    // count 0 is refused too.
    const auto last = static_cast<long long>(lowerBound) + static_cast<long long>(count) - 1;
    if (last > std::numeric_limits<LONG>::max() || last < std::numeric_limits<LONG>::min()) return nullptr;
    // The braces zero the fields not set below, so cLocks starts at 0 and an empty array has a
    // null pvData.
    auto* array = new (std::nothrow) SAFEARRAY{};
    if (!array) return nullptr;
    if (count > 0) {
        array->pvData = ::operator new(count, std::nothrow);
        if (!array->pvData) {
            delete array;
            return nullptr;
        }
        std::memset(array->pvData, 0, count);
    }
    array->cDims = 1;
    array->cbElements = 1;
    array->rgsabound[0] = {count, lowerBound};
    return array;
}

}  // namespace

SAFEARRAY* SafeArrayCreateVector(VARTYPE vt, LONG lowerBound, ULONG count) {
    if (vt != VT_UI1) return nullptr;
    return Allocate(lowerBound, count);
}

HRESULT SafeArrayDestroy(SAFEARRAY* array) {
    if (!array) return S_OK;
    if (array->cLocks > 0) return DISP_E_ARRAYISLOCKED;
    ::operator delete(array->pvData);
    delete array;
    return S_OK;
}

HRESULT SafeArrayCopy(SAFEARRAY* array, SAFEARRAY** copy) {
    if (!copy) return E_POINTER;
    *copy = nullptr;
    if (!array) return S_OK;
    const SAFEARRAYBOUND bound = array->rgsabound[0];
    SAFEARRAY* c = Allocate(bound.lLbound, bound.cElements);
    if (!c) return E_OUTOFMEMORY;
    // Elements are one byte each, so the count is also the size. An empty array has no data block
    // to copy from.
    if (bound.cElements > 0) std::memcpy(c->pvData, array->pvData, bound.cElements);
    *copy = c;
    return S_OK;
}

HRESULT SafeArrayGetLBound(SAFEARRAY* array, UINT dimension, LONG* bound) {
    if (!array || !bound) return E_INVALIDARG;
    if (dimension != 1) return DISP_E_BADINDEX;
    *bound = array->rgsabound[0].lLbound;
    return S_OK;
}

HRESULT SafeArrayGetUBound(SAFEARRAY* array, UINT dimension, LONG* bound) {
    if (!array || !bound) return E_INVALIDARG;
    if (dimension != 1) return DISP_E_BADINDEX;
    const SAFEARRAYBOUND b = array->rgsabound[0];
    *bound = static_cast<LONG>(static_cast<long long>(b.lLbound) + b.cElements - 1);
    // An empty array with lower bound 0 gives -1. Allocate has checked that the result fits a
    // LONG.
    return S_OK;
}

HRESULT SafeArrayAccessData(SAFEARRAY* array, void** data) {
    if (!array || !data) return E_INVALIDARG;
    // Accesses nest, and an empty array is locked as well though its address is null.
    ++array->cLocks;
    *data = array->pvData;
    return S_OK;
}

HRESULT SafeArrayUnaccessData(SAFEARRAY* array) {
    if (!array) return E_INVALIDARG;
    // cLocks is unsigned: taking one from zero would wrap to a huge count and SafeArrayDestroy
    // would keep refusing.
    if (array->cLocks == 0) return E_UNEXPECTED;
    --array->cLocks;
    return S_OK;
}
