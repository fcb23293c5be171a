/*
 * Draws through a device context onto an in-memory surface and filters the calls its recorder
 * kept.
 */
#include "support/Planche.h"

#include "platform/gdi/Png.h"
#include "support/PixelArt.h"

namespace duvo::test {

// The context is made from the surface, so surface must stay declared before dc.
Planche::Planche(int largeur, int hauteur, COLORREF fond)
    : surface(std::make_shared<gdi::Surface>(largeur, hauteur, fond)),
      dc(CDC::FromSurface(surface)),
      trace(std::make_shared<gdi::Recorder>()) {
    dc->SetRecorder(trace);
}

std::vector<std::string> Planche::Lignes(const std::string& prefix) const {
    std::vector<std::string> lignes;
    for (const std::string& l : trace->lines()) {
        // Matches at position 0 only; an empty prefix keeps every line.
        if (l.rfind(prefix, 0) == 0) lignes.push_back(l);
    }
    return lignes;
}

bool Planche::EcritPng(const std::string& name) const {
    return gdi::WritePng(*surface, OutputDir() + name + ".png");
}

}  // namespace duvo::test
