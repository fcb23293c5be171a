/*
 * Turns each event the attached control fires into one line of text and writes it to the stream.
 * The connection built in the constructor calls a lambda for an event; the lambda passes it to
 * Line, which words each argument through ValueText, and that escapes strings with Quoted.
 */
#include "EventPrinter.h"

#include "platform/ole/ComBstr.h"
#include "platform/ole/ComVariant.h"

namespace duvo::script {
namespace {

// Escaping newlines keeps a text with several lines on one output line: the five characters say"x
// come out as "say\"x".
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
        // Types without a case of their own are worded by OLE's conversion and stay unquoted; what
        // it refuses to convert prints as a question mark.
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

EventPrinter::EventPrinter(std::FILE* out)
    : m_out(out),
      m_connection([this](const ole::InterfaceDesc& events, DISPID id, std::span<const VARIANT> args) {
          const std::string line = Line(events, id, args) + "\n";
          std::fputs(line.c_str(), m_out);
          // Flushed per event, so that a line is not held back in the buffer when the output is a
          // file or a pipe.
          std::fflush(m_out);
      }) {}

}  // namespace duvo::script
