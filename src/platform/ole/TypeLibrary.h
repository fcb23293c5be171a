// A type library: the description of a module's interfaces and classes, as a
// container reads it to learn what it can call and what events it hears.
// Immutable once built; shared by the type information objects that show it.
#pragma once

#include <string>
#include <vector>

#include "CoClassDesc.h"
#include "InterfaceDesc.h"

namespace duvo::ole {

struct TypeLibrary {
    std::string name;
    GUID libid = GUID_NULL;
    std::string help = {};
    std::string helpFile = {};
    WORD majorVersion = 1;
    WORD minorVersion = 0;
    LCID locale = 0;
    WORD flags = 0;                         // LIBFLAG_...
    std::vector<std::string> imports = {};  // libraries it imports types from, by file name
    std::vector<InterfaceDesc> interfaces = {};
    std::vector<CoClassDesc> coclasses = {};

    friend bool operator==(const TypeLibrary&, const TypeLibrary&) = default;

    // Types are numbered interfaces first, then classes, in their order.
    std::size_t TypeCount() const { return interfaces.size() + coclasses.size(); }
    // The index of the interface or class of that id, or TypeCount().
    std::size_t IndexOf(REFGUID guid) const;
    // The interface of that id, or null.
    const InterfaceDesc* FindInterface(REFIID iid) const;
};

}  // namespace duvo::ole
