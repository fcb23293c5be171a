// The description of a creatable class: its id and the interfaces it
// implements, among them its default interface and its default event
// (source) interface.
#pragma once

#include <string>
#include <vector>

#include "Guid.h"
#include "TypeFlags.h"

namespace duvo::ole {

struct ImplementedInterface {
    IID iid;
    WORD flags = 0;  // IMPLTYPEFLAG_...

    friend bool operator==(const ImplementedInterface&, const ImplementedInterface&) = default;
};

struct CoClassDesc {
    std::string name;
    CLSID clsid = GUID_NULL;
    std::string help = {};
    WORD flags = 0;  // TYPEFLAG_...
    std::vector<ImplementedInterface> interfaces = {};

    friend bool operator==(const CoClassDesc&, const CoClassDesc&) = default;

    // The interface marked with exactly these IMPLTYPEFLAG_ bits, or IID_NULL:
    // IMPLTYPEFLAG_FDEFAULT | IMPLTYPEFLAG_FSOURCE gives the default events.
    IID Implemented(WORD implFlags) const;
};

}  // namespace duvo::ole
