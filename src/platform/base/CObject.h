// The framework's root class. Classes derive from it for a common base with a
// virtual destructor; it carries no run-time class information and no
// serialization.
#pragma once

class CObject {
public:
    virtual ~CObject() = default;
};
