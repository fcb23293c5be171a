/*
 * Builds the default header band, draws a band on a fresh raster surface and formats the recorder
 * lines the tests expect. TraceDansBande goes through Trace with the band's own area as the clip.
 * Ligne, Libelle and Cellule must match the recorder's wording to the character, since the tests
 * compare whole strings.
 */
#include "header/HeaderFixture.h"

#include "platform/gdi/CDC.h"
#include "platform/gdi/Recorder.h"
#include "support/Planche.h"

namespace duvo::render::test {

namespace {

std::string Rect(CRect r) {
    return std::to_string(r.left) + "," + std::to_string(r.top) + "," + std::to_string(r.right) + "," +
           std::to_string(r.bottom);
}

std::string Texte(CRect r, const std::string& texte, const char* police, COLORREF fond) {
    return "DrawText " + Rect(r) + " \"" + texte +
           "\" flags=CENTER|VCENTER|SINGLELINE|NOPREFIX font=" + police +
           " color=#000000 bk=" + gdi::Recorder::Color(fond) + " bkmode=opaque";
}

}  // namespace

HeaderBand Defauts() {
    HeaderBand band;
    band.nLargeurMarge = 100;
    band.nHauteurEntete = 50;
    band.nNbBandesEntete = 3;
    band.nLargeurJour = 25;
    band.nNbJours = 20;
    // The margin plus the days: 100 + 20 × 25.
    band.nDroite = 600;
    band.premierJour = "20050220";
    band.bAfficheJours = true;
    band.nAffichageSemaine = 1;
    band.couleurFond = RGB(255, 255, 255);
    return band;
}

Rendu Trace(const HeaderBand& band, CSize taille, CRect clip, COLORREF fondFenetre) {
    const duvo::test::Planche planche(taille.cx, taille.cy, fondFenetre);
    // Set before Draw, because the clip cuts the pixels and also limits which columns the band
    // draws, and so which calls are recorded.
    planche.dc->IntersectClipRect(&clip);
    band.Draw(*planche.dc);
    return {planche.surface, planche.trace->lines()};
}

Rendu TraceDansBande(const HeaderBand& band, CSize taille, COLORREF fondFenetre) {
    return Trace(band, taille, band.Area(), fondFenetre);
}

std::string Ligne(int x0, int y0, int x1, int y1) {
    return "LineTo " + std::to_string(x0) + "," + std::to_string(y0) + " " + std::to_string(x1) + "," +
           std::to_string(y1) + " pen=insideframe,1,#000000";
}

// Labels and cells differ in font alone; Texte fixes the flags, text colour and opaque mode for
// both.
std::string Libelle(CRect r, const std::string& texte, COLORREF fond) {
    return Texte(r, texte, "\"Verdana\",13,700,0", fond);
}

std::string Cellule(CRect r, const std::string& texte, COLORREF fond) {
    return Texte(r, texte, "\"Arial\",-12,400,0", fond);
}

}  // namespace duvo::render::test
