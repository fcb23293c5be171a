#include "EventPrinter.h"

#include "platform/ole/ComBstr.h"
#include "platform/ole/ComVariant.h"
#include "platform/ole/IProvideClassInfo.h"
#include "platform/ole/ITypeLib.h"

namespace duvo::script {
namespace {

// The class's default event interface, or an empty description.
ole::InterfaceDesc EventsOf(IDispatch* control) {
    const auto info = ole::ComPtr<IDispatch>(control).As<IProvideClassInfo>();
    ole::ComPtr<ITypeInfo> type;
    ole::ComPtr<ITypeLib> library;
    UINT index = 0;
    if (!info || FAILED(info->GetClassInfo(type.Out())) || !type->GetCoClassDesc() ||
        FAILED(type->GetContainingTypeLib(library.Out(), &index))) {
        return {};
    }
    const IID events = type->GetCoClassDesc()->Implemented(IMPLTYPEFLAG_FDEFAULT | IMPLTYPEFLAG_FSOURCE);
    const ole::InterfaceDesc* desc = library->GetLibrary().FindInterface(events);
    return desc ? *desc : ole::InterfaceDesc{};
}

std::string Quoted(const std::string& utf8) {
    std::string out = "\"";
    for (char c : utf8) {
        switch (c) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\n':
                out += "\\n";
                break;
            default:
                out += c;
        }
    }
    return out + '"';
}

std::string ValueText(const VARIANT& v) {
    switch (v.vt) {
        case VT_I2:
            return std::to_string(v.iVal);
        case VT_I4:
            return std::to_string(v.lVal);
        case VT_UI1:
            return std::to_string(v.bVal);
        case VT_BOOL:
            return v.boolVal ? "true" : "false";
        case VT_BSTR:
            return Quoted(ole::BstrToUtf8(v.bstrVal));
        case VT_EMPTY:
            return "nil";
        default: {
            ole::ComVariant text;
            if (SUCCEEDED(VariantChangeType(&text.get(), &v, 0, VT_BSTR))) {
                return ole::BstrToUtf8(text.get().bstrVal);
            }
            return "?";
        }
    }
}

}  // namespace

std::string EventPrinter::Line(const ole::InterfaceDesc& events, DISPID id, std::span<const VARIANT> args) {
    const ole::MemberDesc* member = events.Find(id);
    std::string line = member ? member->name : "event " + std::to_string(id);
    line += "(";
    for (std::size_t k = 0; k < args.size(); ++k) line += (k ? ", " : "") + ValueText(args[k]);
    return line + ")";
}

bool EventPrinter::Attach(IDispatch* control) {
    Detach();
    m_events = EventsOf(control);
    const auto container = ole::ComPtr<IDispatch>(control).As<IConnectionPointContainer>();
    if (!container || FAILED(container->FindConnectionPoint(m_events.iid, m_point.Out()))) return false;
    m_sink = ole::MakeCom<ole::FunctionSink>([this](DISPID id, std::span<const VARIANT> args) {
        const std::string line = Line(m_events, id, args) + "\n";
        std::fputs(line.c_str(), m_out);
        std::fflush(m_out);
    });
    if (FAILED(m_point->Advise(m_sink.get(), &m_cookie))) {
        m_point = nullptr;
        return false;
    }
    return true;
}

void EventPrinter::Detach() {
    if (m_point) m_point->Unadvise(m_cookie);
    m_point = nullptr;
    m_sink = nullptr;
}

}  // namespace duvo::script
