// A drawing board for the band tests: a surface with a device context over
// it (device coordinates are the surface's pixels) that records every call
// made on it.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/gdi/CDC.h"
#include "platform/gdi/Recorder.h"
#include "platform/gdi/Surface.h"

namespace duvo::test {

struct Planche {
    explicit Planche(int largeur = 600, int hauteur = 400, COLORREF fond = RGB(0x11, 0x22, 0x33));

    COLORREF At(int x, int y) const { return surface->GetColor(x, y); }
    // The recorded lines that start with prefix, in call order.
    std::vector<std::string> Lignes(const std::string& prefix) const;
    // Writes the surface to OutputDir() + name + ".png"; false when it cannot.
    bool EcritPng(const std::string& name) const;

    std::shared_ptr<gdi::Surface> surface;
    std::unique_ptr<CDC> dc;
    std::shared_ptr<gdi::Recorder> trace;
};

}  // namespace duvo::test
