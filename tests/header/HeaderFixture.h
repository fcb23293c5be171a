// Shared helpers of the header band tests: the default header, drawing it on
// a raster surface with a recorder, and the recorder lines it should write.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/base/CRect.h"
#include "platform/gdi/Surface.h"
#include "render/HeaderBand.h"

namespace duvo::render::test {

// The header of a control with the default properties painted at 600 × 400:
// first day Sunday 20 February 2005, 20 days, margin 100, header 50 with the
// day row (h = 16), column width 25.
HeaderBand Defauts();

struct Rendu {
    std::shared_ptr<gdi::Surface> surface;
    std::vector<std::string> lignes;  // the recorder's lines
};

// Draws band on a surface of taille pixels filled with fondFenetre, its
// drawing cut to clip.
Rendu Trace(const HeaderBand& band, CSize taille, CRect clip, COLORREF fondFenetre = RGB(255, 255, 255));
// The same with the clip of the band's own rectangle, as on screen.
Rendu TraceDansBande(const HeaderBand& band, CSize taille, COLORREF fondFenetre = RGB(255, 255, 255));

// Recorder lines of the band's calls. Texts are given as UTF-8, as the
// recorder writes them.
std::string Ligne(int x0, int y0, int x1, int y1);
std::string Libelle(CRect r, const std::string& texte, COLORREF fond = RGB(255, 255, 255));
std::string Cellule(CRect r, const std::string& texte, COLORREF fond = RGB(255, 255, 255));

}  // namespace duvo::render::test
