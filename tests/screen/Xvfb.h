// An X server of the test's own: Xvfb on a display number it chooses itself
// (-displayfd), one 1024 x 768 screen of 24 bits, no listening on the
// network, stopped when the object goes.
#pragma once

#include <memory>
#include <string>

#include "screen/Process.h"

namespace duvo::test {

class Xvfb {
public:
    // A running server, or null with the reason in *reason when none can
    // start (no Xvfb on the machine, or it refuses to start).
    static std::unique_ptr<Xvfb> Start(std::string* reason);
    ~Xvfb();

    // ":N", for DISPLAY.
    const std::string& Display() const { return m_display; }

private:
    Xvfb() = default;

    std::unique_ptr<Process> m_server;
    std::string m_display;
};

}  // namespace duvo::test
