/*
 * Turns result codes into short English phrases for messages. DescribeHResult maps the code alone,
 * through a switch with a hexadecimal fallback, and DescribeFailure builds on it by adding the
 * text that the failing call left in the thread's last error.
 */
#include "HResult.h"

#include <cstdio>

#include "platform/kernel/LastError.h"

namespace duvo::ole {

std::string DescribeHResult(HRESULT hr) {
    // Case labels must have distinct values, so two names for one code cannot both appear.
    // SELFREG_E_TYPELIB and SELFREG_E_CLASS equal CONNECT_E_NOCONNECTION and
    // CONNECT_E_ADVISELIMIT, and adding them here would not compile.
    switch (hr) {
        case S_OK:
            return "success";
        // A positive code, so SUCCEEDED holds for it; the wording keeps it apart from S_OK.
        case S_FALSE:
            return "success (false)";
        case E_NOTIMPL:
            return "not implemented";
        case E_NOINTERFACE:
            return "interface not supported";
        case E_POINTER:
            return "invalid pointer";
        case E_FAIL:
            return "unspecified failure";
        case E_UNEXPECTED:
            return "unexpected failure";
        case E_OUTOFMEMORY:
            return "out of memory";
        case E_INVALIDARG:
            return "invalid argument";
        case STG_E_INVALIDFUNCTION:
            return "invalid stream operation";
        case STG_E_MEDIUMFULL:
            return "the stream cannot grow";
        case OLE_E_NOT_INPLACEACTIVE:
            return "the object is not active in place";
        case DV_E_LINDEX:
            return "invalid part of the object";
        case DV_E_DVASPECT:
            return "the object has no such aspect";
        case CLASS_E_NOAGGREGATION:
            return "class does not support aggregation";
        case CLASS_E_CLASSNOTAVAILABLE:
            return "class not available";
        case DISP_E_UNKNOWNINTERFACE:
            return "unknown interface";
        case DISP_E_MEMBERNOTFOUND:
            return "member not found";
        case DISP_E_PARAMNOTFOUND:
            return "parameter not found";
        case DISP_E_TYPEMISMATCH:
            return "type mismatch";
        case DISP_E_UNKNOWNNAME:
            return "unknown name";
        case DISP_E_NONAMEDARGS:
            return "named arguments not supported";
        case DISP_E_BADVARTYPE:
            return "bad variant type";
        case DISP_E_EXCEPTION:
            return "exception";
        case DISP_E_OVERFLOW:
            return "overflow";
        case DISP_E_BADINDEX:
            return "bad index";
        case DISP_E_ARRAYISLOCKED:
            return "array is locked";
        case DISP_E_BADPARAMCOUNT:
            return "wrong number of parameters";
        case TYPE_E_ELEMENTNOTFOUND:
            return "element not found";
        case TYPE_E_REGISTRYACCESS:
            return "cannot use the registry";
        case TYPE_E_LIBNOTREGISTERED:
            return "library not registered";
        case TYPE_E_CANTLOADLIBRARY:
            return "cannot load the type library";
        case TYPE_E_INVDATAREAD:
            return "damaged type library";
        case TYPE_E_UNSUPFORMAT:
            return "not a type library of a known format";
        case REGDB_E_READREGDB:
            return "cannot read the registry";
        case REGDB_E_CLASSNOTREG:
            return "class not registered";
        case CO_E_CLASSSTRING:
            return "no class of that name";
        case CO_E_DLLNOTFOUND:
            return "the class's module cannot be loaded";
        case CO_E_ERRORINDLL:
            return "the class's module has no class factories";
        case CO_E_OBJNOTREG:
            return "no class object registered so";
        case CONNECT_E_NOCONNECTION:
            return "no such connection";
        case CONNECT_E_ADVISELIMIT:
            return "connection limit reached";
        case CONNECT_E_CANNOTCONNECT:
            return "cannot connect";
        default:
            break;
    }
    // The text takes 16 characters and a NUL, so 24 bytes are enough for any code.
    char buf[24];
    // The cast to unsigned gives %X the type it expects and keeps the bit pattern of a negative
    // code: 0x80070005 prints as "error 0x80070005".
    std::snprintf(buf, sizeof buf, "error 0x%08X", static_cast<unsigned>(hr));
    return buf;
}

// Call it right after the failure and on the same thread, before another call can replace the last
// error. The added text does not depend on hr, so a reason left by an earlier call would be
// appended just the same. With no text set, the result is the plain phrase, without a colon.
std::string DescribeFailure(HRESULT hr) {
    std::string words = DescribeHResult(hr);
    if (!kernel::GetLastErrorText().empty()) words += ": " + kernel::GetLastErrorText();
    return words;
}

}  // namespace duvo::ole
