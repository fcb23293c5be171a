/*
 * Prints a type library as interface definition text. PrintTypeLibrary writes the library's
 * attributes and imports, then each interface and each class as a block of its own, joined from
 * strings by the helpers above it. TypeName is shared by properties, results and parameters, and
 * classes look their interfaces up in the library to print names instead of GUIDs.
 */
#include "TypeLibraryPrinter.h"

#include <cstdio>

namespace duvo::ole {
namespace {

std::string Quoted(const std::string& text) {
    std::string out = "\"";
    for (char c : text) {
        // Quotes and backslashes get a backslash in front, so a help file path such as C:\a prints
        // as "C:\\a". Other characters, line breaks included, go out unchanged.
        if (c == '"' || c == '\\') out += '\\';
        out += c;
    }
    return out + '"';
}

// The GUID as interface definitions write it: no braces.
std::string Uuid(REFGUID guid) {
    const std::string braced = FormatGuid(guid);
    // Drops the first and last characters, the braces of FormatGuid.
    return braced.substr(1, braced.size() - 2);
}

// "[\n    a,\n    b\n]\n" at the given indentation.
std::string Attributes(const std::vector<std::string>& attributes, const std::string& indent) {
    std::string out = indent + "[\n";
    for (std::size_t k = 0; k < attributes.size(); ++k) {
        // The last attribute gets no comma. Callers pass at least the uuid, so the list is not
        // empty.
        out += indent + "    " + attributes[k] + (k + 1 < attributes.size() ? ",\n" : "\n");
    }
    return out + indent + "]\n";
}

std::string MemberAttributes(const MemberDesc& m) {
    std::string out = "[id(" + std::to_string(m.id) + ")";
    if (!m.help.empty()) out += ", helpstring(" + Quoted(m.help) + ")";
    return out + "] ";
}

// A type name given in the description wins over the one derived from the VARTYPE.
std::string ParamType(const ParamDesc& p) { return p.typeName.empty() ? TypeName(p.type) : p.typeName; }

std::string PrintInterface(const InterfaceDesc& i) {
    std::vector<std::string> attributes = {"uuid(" + Uuid(i.iid) + ")"};
    if (!i.help.empty()) attributes.push_back("helpstring(" + Quoted(i.help) + ")");
    if (i.flags & TYPEFLAG_FHIDDEN) attributes.push_back("hidden");
    std::string out = Attributes(attributes, "    ");
    out += "    dispinterface " + i.name + "\n    {\n";
    out += "    properties:\n";
    // Two passes over the members sort them under the two headings; within each, the order of the
    // description is kept.
    for (const MemberDesc& m : i.members) {
        if (m.kind == MemberKind::Property) {
            out += "        " + MemberAttributes(m) + TypeName(m.type) + " " + m.name + ";\n";
        }
    }
    out += "    methods:\n";
    for (const MemberDesc& m : i.members) {
        if (m.kind != MemberKind::Method) continue;
        out += "        " + MemberAttributes(m) + TypeName(m.type) + " " + m.name + "(";
        for (std::size_t k = 0; k < m.params.size(); ++k) {
            // The separator goes before each parameter but the first, so a method without
            // parameters prints "()".
            out += (k ? ", " : "") + ParamType(m.params[k]) + " " + m.params[k].name;
        }
        out += ");\n";
    }
    return out + "    };\n";
}

std::string PrintCoClass(const TypeLibrary& library, const CoClassDesc& c) {
    std::vector<std::string> attributes = {"uuid(" + Uuid(c.clsid) + ")"};
    if (!c.help.empty()) attributes.push_back("helpstring(" + Quoted(c.help) + ")");
    if (c.flags & TYPEFLAG_FCONTROL) attributes.push_back("control");
    if (c.flags & TYPEFLAG_FHIDDEN) attributes.push_back("hidden");
    // The reverse of the other flags: the attribute is printed when the bit is missing.
    if (!(c.flags & TYPEFLAG_FCANCREATE)) attributes.push_back("noncreatable");
    std::string out = Attributes(attributes, "    ");
    out += "    coclass " + c.name + "\n    {\n";
    for (const ImplementedInterface& impl : c.interfaces) {
        std::string flags;
        if (impl.flags & IMPLTYPEFLAG_FDEFAULT) flags = "default";
        // An interface with both bits prints as "[default, source]".
        if (impl.flags & IMPLTYPEFLAG_FSOURCE) flags += flags.empty() ? "source" : ", source";
        // An interface that the library does not describe itself gives null and is printed by its
        // GUID.
        const InterfaceDesc* i = library.FindInterface(impl.iid);
        out += "        " + (flags.empty() ? "" : "[" + flags + "] ") + "dispinterface " +
               (i ? i->name : FormatGuid(impl.iid)) + ";\n";
    }
    return out + "    };\n";
}

}  // namespace

// Takes off one modifier bit per call, the reference outermost: VT_BYREF | VT_ARRAY | VT_I4
// becomes "SAFEARRAY(long)*". Each call clears the bit it found, so the recursion ends.
std::string TypeName(VARTYPE type) {
    if (type & VT_BYREF) return TypeName(static_cast<VARTYPE>(type & ~VT_BYREF)) + "*";
    if (type & VT_ARRAY) return "SAFEARRAY(" + TypeName(static_cast<VARTYPE>(type & ~VT_ARRAY)) + ")";
    switch (type) {
        case VT_EMPTY:
            return "void";
        case VT_I2:
            return "short";
        case VT_I4:
            return "long";
        case VT_R8:
            return "double";
        case VT_BSTR:
            return "BSTR";
        case VT_DISPATCH:
            return "IDispatch*";
        case VT_BOOL:
            return "VARIANT_BOOL";
        case VT_VARIANT:
            return "VARIANT";
        case VT_UNKNOWN:
            return "IUnknown*";
        case VT_UI1:
            return "unsigned char";
        default:
            // Types without a name here still print, by number, so a missing case shows up in the
            // text.
            return "VARTYPE(" + std::to_string(type) + ")";
    }
}

std::string PrintTypeLibrary(const TypeLibrary& library) {
    char lcid[16];
    // At least four digits, so 0x409 prints as 0x0409; the longest value, 0xFFFFFFFF, takes 11 of
    // the 16 chars with its NUL.
    std::snprintf(lcid, sizeof lcid, "0x%04X", static_cast<unsigned>(library.locale));
    std::vector<std::string> attributes = {
        "uuid(" + Uuid(library.libid) + ")",
        "version(" + std::to_string(library.majorVersion) + "." + std::to_string(library.minorVersion) + ")",
    };
    if (!library.help.empty()) attributes.push_back("helpstring(" + Quoted(library.help) + ")");
    if (!library.helpFile.empty()) attributes.push_back("helpfile(" + Quoted(library.helpFile) + ")");
    attributes.push_back(std::string("lcid(") + lcid + ")");
    if (library.flags & LIBFLAG_FCONTROL) attributes.push_back("control");

    std::string out = Attributes(attributes, "");
    out += "library " + library.name + "\n{\n";
    for (const std::string& import : library.imports) out += "    importlib(" + Quoted(import) + ");\n";
    // The parentheses append the blank line to out first and the block after it.
    for (const InterfaceDesc& i : library.interfaces) (out += '\n') += PrintInterface(i);
    for (const CoClassDesc& c : library.coclasses) (out += '\n') += PrintCoClass(library, c);
    return out + "};\n";
}

}  // namespace duvo::ole
