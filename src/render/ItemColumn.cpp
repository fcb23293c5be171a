#include "render/ItemColumn.h"

#include <algorithm>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "model/GridGeometry.h"
#include "platform/base/IntegerArithmetic.h"
#include "platform/gdi/CBitmap.h"
#include "platform/gdi/CBrush.h"
#include "platform/gdi/CDC.h"
#include "platform/gdi/CPen.h"
#include "platform/gdi/GdiConstants.h"
#include "render/ReachableArea.h"
#include "resources/Resources.h"

namespace duvo::render {

namespace {

using i64 = std::int64_t;

constexpr COLORREF kNoir = RGB(0, 0, 0);
constexpr int kRetraitLibelle = 2;  // labels start 2 pixels from the column's left edge
constexpr int kBoiteX = 4;          // the expand box sits 4 pixels from the left edge,
constexpr int kBoiteDemi = 5;       // its top H / 2 - 5 below the band's top
constexpr int kBoiteCote = 10;      // and it is 10 x 10

// Row counters [first, end) worth drawing.
struct RowRange {
    i64 first = 0;
    i64 end = 0;
    bool Contains(i64 r) const { return r >= first && r < end; }
};

// The rows' geometry. Row counter r (0-based) is display row r + 1; its cell
// starts on the row's top line, one pixel above the top of the row's inside
// (YLigne), so that the frame's top edge lies on the grid's row line:
// (0, E + r*H - s, L, E + (r + 1)*H - s) with s = p*H.
class Rows {
public:
    Rows(const ItemColumnLayout& layout, const CRect& visible) : m_visible(visible) {
        m_g.L = layout.largeurMarge;
        m_g.E = layout.hauteurEntete;
        m_g.H = layout.hauteurItem;
        m_g.p = layout.positionScroll;
    }

    Pixels Top(i64 r) const { return m_g.YLigne(r + 1) - 1; }
    Pixels Height() const { return m_g.H; }
    CRect Cell(i64 r) const { return CRect(0, EnCoordonnee(Top(r)), m_g.L, EnCoordonnee(Top(r) + m_g.H)); }

    // The rows whose pixels from Top(r) + lo to Top(r) + hi - 1, over columns
    // left to right - 1, meet the visible rectangle. A row height of 0 or
    // below gives no row at all: the cells have no pixels (what would remain
    // of a band is its expand box alone, piled up at one place or running up
    // out of the column), so nothing of them is drawn, and no loop runs over
    // rows that cannot be seen.
    RowRange Visible(i64 lo, i64 hi, i64 left, i64 right) const {
        const i64 H = m_g.H;
        if (H <= 0 || m_visible.IsRectEmpty() || right <= m_visible.left || left >= m_visible.right)
            return {};
        // Top(r) + hi > visible.top     <=>  r*H > visible.top - E + s - hi
        // Top(r) + lo < visible.bottom  <=>  r*H < visible.bottom - E + s - lo
        // exact in 64 bits: |s| < 2^62 and the rest within 2^33.
        const i64 base = i64{m_g.p} * H - m_g.E;
        return {FloorDiv(m_visible.top + base - hi, H) + 1, CeilDiv(m_visible.bottom + base - lo, H)};
    }
    // The item cells worth drawing.
    RowRange Cells() const { return Visible(0, m_g.H, 0, m_g.L); }
    // The group bands worth drawing: their cell and their box, which leaves
    // the band for rows lower than the box.
    RowRange Bands() const {
        const i64 boxTop = m_g.H / 2 - kBoiteDemi;
        return Visible(std::min<i64>(0, boxTop), std::max<i64>(m_g.H, boxTop + kBoiteCote), 0,
                       std::max<i64>(m_g.L, kBoiteX + kBoiteCote));
    }

private:
    GeometrieGrille m_g;
    CRect m_visible;
};

// One cell: the rectangle outlined by the black pen and filled with fill, the
// three-dimensional frame drawn over its outline, then the label, single line
// and vertically centred, 2 pixels from the left edge and clipped to the cell.
void DrawCell(CDC& dc, const CRect& cell, COLORREF fill, COLORREF topLeft, COLORREF bottomRight,
              const CString& label, UINT align) {
    CBrush brush(fill);
    CBrush* previous = dc.SelectObject(&brush);
    dc.Rectangle(&cell);
    if (previous) dc.SelectObject(previous);
    dc.Draw3dRect(&cell, topLeft, bottomRight);
    CRect text(kRetraitLibelle, cell.top, cell.right, cell.bottom);
    dc.DrawText(label, &text, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | align);
}

void DrawItem(CDC& dc, const CRect& cell, const CItem& item) {
    DrawCell(dc, cell, item.Couleur, item.CouleurBordure, item.CouleurBordure2, item.LibItem, DT_LEFT);
}

// Every item its own row, in array order.
void TraceSansGroupes(CDC& dc, const Rows& rows, ItemColumnRecords& rec) {
    const int n = rec.items.GetSize();
    const RowRange cells = rows.Cells();
    for (i64 r = std::max<i64>(cells.first, 0); r < std::min<i64>(cells.end, n); ++r) {
        DrawItem(dc, rows.Cell(r), rec.items[static_cast<int>(r)]);
    }
    for (int i = 0; i < n; ++i) rec.items.ElementAt(i).Ligne = i + 1;
    // Without items the counters become 0 as well: the column then shows no
    // row, and a scroll range counting rows of an earlier pass would let the
    // user scroll through rows that are gone.
    rec.nbLignesItems = n;
    rec.nbLignesGroupes = 0;
    if (n > 0) rec.itemCourant = rec.items[n - 1];
}

// The expand boxes and the memory surface they are copied from.
class Boites {
public:
    explicit Boites(CDC& dc) {
        const resources::ResourceHandle& module = resources::FindResourceHandle();
        module.LoadBitmap(m_plus, IDB_PLUS);
        module.LoadBitmap(m_moins, IDB_MOINS);
        m_memoire.CreateCompatibleDC(&dc);
    }
    ~Boites() {
        if (m_initiale) m_memoire.SelectObject(m_initiale);
    }
    Boites(const Boites&) = delete;
    Boites& operator=(const Boites&) = delete;

    // The minus box for an expanded group, the plus box for a collapsed one,
    // at its own size with its top-left corner at (x, y).
    void Copie(CDC& dc, bool ouvert, int x, int y) {
        CBitmap& image = ouvert ? m_moins : m_plus;
        BITMAP bm;
        if (!image.GetBitmap(&bm)) return;
        CBitmap* avant = m_memoire.SelectObject(&image);
        if (!avant) return;
        if (!m_initiale) m_initiale = avant;
        dc.BitBlt(x, y, bm.bmWidth, bm.bmHeight, &m_memoire, 0, 0, SRCCOPY);
    }

private:
    CBitmap m_plus;
    CBitmap m_moins;
    CDC m_memoire;
    CBitmap* m_initiale = nullptr;  // the bitmap the memory surface was made with
};

// The items of one group id, in array order, and the last group carrying
// that id (the one that decides their rows).
struct Membres {
    std::vector<int> items;
    bool vu = false;        // a group carries the id
    bool ouvert = false;    // that last group is expanded
    i64 premiereLigne = 0;  // row counter of its first item
};

// Each group its band, followed while it is expanded by the rows of its items.
void TraceAvecGroupes(CDC& dc, const Rows& rows, ItemColumnRecords& rec) {
    rec.nbLignesGroupes = 0;
    rec.nbLignesItems = 0;
    Boites boites(dc);

    // One scan of the items instead of one per group: the numbering stays
    // linear in the records, and only the rows that can be seen are drawn.
    std::unordered_map<int, Membres> parGroupe;
    for (int i = 0; i < rec.items.GetSize(); ++i) parGroupe[rec.items[i].IdGroupe].items.push_back(i);

    const RowRange bands = rows.Bands(), cells = rows.Cells();
    i64 r = 0, nbGroupes = 0, nbItems = 0;
    int dernierItem = -1, dernierGroupe = -1;
    for (int g = 0; g < rec.groupes.GetSize(); ++g) {
        CGroupe& groupe = rec.groupes.ElementAt(g);
        if (bands.Contains(r)) {
            const CRect cell = rows.Cell(r);
            DrawCell(dc, cell, groupe.Couleur, groupe.CouleurBordure, groupe.CouleurBordure2,
                     groupe.LibGroupe, DT_RIGHT);
            boites.Copie(dc, groupe.Ouvert, kBoiteX,
                         EnCoordonnee(rows.Top(r) + rows.Height() / 2 - kBoiteDemi));
        }
        // Rows and counters past the int range (groups sharing an id repeat
        // their items once per group) stay at its largest value.
        groupe.Ligne = SaturateTo<int>(r + 1);
        ++nbGroupes;
        ++r;
        dernierGroupe = g;

        const auto found = parGroupe.find(groupe.IdGroupe);
        if (found == parGroupe.end()) continue;
        Membres& membres = found->second;
        const i64 n = static_cast<i64>(membres.items.size());
        membres.vu = true;
        membres.ouvert = groupe.Ouvert;
        membres.premiereLigne = r;
        dernierItem = membres.items.back();
        if (!groupe.Ouvert) continue;
        for (i64 row = std::max(cells.first, r); row < std::min(cells.end, r + n); ++row) {
            DrawItem(dc, rows.Cell(row), rec.items[membres.items[static_cast<size_t>(row - r)]]);
        }
        r += n;
        nbItems += n;
    }

    // An item whose IdGroupe matches several groups takes its row from the
    // last of them (0 when that one is collapsed). An item whose group does
    // not exist gets row 0, as the items of a collapsed group: a row number
    // kept from an earlier pass may since belong to another record, and the
    // item's bars would be drawn on that record's row.
    for (const auto& [id, membres] : parGroupe) {
        for (size_t k = 0; k < membres.items.size(); ++k) {
            rec.items.ElementAt(membres.items[k]).Ligne =
                membres.vu && membres.ouvert
                    ? SaturateTo<int>(membres.premiereLigne + static_cast<i64>(k) + 1)
                    : 0;
        }
    }
    rec.nbLignesGroupes = SaturateTo<int>(nbGroupes);
    rec.nbLignesItems = SaturateTo<int>(nbItems);
    if (dernierItem >= 0) rec.itemCourant = rec.items[dernierItem];
    if (dernierGroupe >= 0) rec.groupeCourant = rec.groupes[dernierGroupe];
}

}  // namespace

CRect ItemColumnArea(const ItemColumnLayout& layout) {
    return CRect(0, EnCoordonnee(Pixels{layout.hauteurEntete} + 1), layout.largeurMarge, layout.bas);
}

void TraceItemColumn(CDC& dc, const ItemColumnLayout& layout, ItemColumnRecords records) {
    const CRect area = ItemColumnArea(layout);
    dc.FillSolidRect(&area, layout.couleurFond);
    dc.SetBkMode(TRANSPARENT);
    // What can be seen: what drawing on dc can reach (the band's image on
    // screen), and on screen only the band.
    CRect visible = AireAtteinte(dc);
    if (!dc.IsPrinting()) visible.IntersectRect(visible, area);
    const Rows rows(layout, visible);

    // The cells are outlined with the black one-pixel pen; a fresh surface
    // holds it, and selecting it keeps a printing surface that another band
    // left with a different pen drawing the same outlines.
    CPen pen(PS_SOLID, 1, kNoir);
    CPen* previous = dc.SelectObject(&pen);
    if (layout.afficheGroupe) {
        TraceAvecGroupes(dc, rows, records);
    } else {
        TraceSansGroupes(dc, rows, records);
    }
    if (previous) dc.SelectObject(previous);
}

}  // namespace duvo::render
