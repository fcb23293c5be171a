// The vertical scroll bar: the user's presses on its arrows, on its track
// and on its thumb, the wheel over the chart or over the bar (and the codes
// only a keyboard or a host sends) move the rows, and the grid and the item
// column are redrawn at once.
#include <gtest/gtest.h>

#include "platform/gdi/CDC.h"
#include "support/Planning.h"

using namespace duvo::test;

namespace {

// 30 items on 18 visible rows: the scroll bar shows, its range is 0 to 13,
// and the scroll handler's limit is 30 - 18 = 12.
struct Defilement : Planning {
    Defilement() : Planning(30) {}

    enum class Geste {
        FlecheHaut,
        FlecheBas,
        PisteHaut,
        PisteBas,
        PouceEnBas,
        MoletteVersLeHaut,  // a notch of the wheel away from the user, over the grid
        MoletteVersLeBas,   // a notch towards the user, over the scroll bar
        Debut,
        Fin
    };

    // The gesture on the scroll bar (in its own client coordinates), or the
    // code sent through the control's queue.
    void Fait(Geste geste) {
        duvo::window::InputInjector barre(display, ctrl.m_scrollBar);
        const auto centre = [](const CRect& r) { return r.CenterPoint(); };
        switch (geste) {
            case Geste::FlecheHaut:
                barre.Click(Button::Left, centre(ctrl.m_scrollBar.UpArrowRect()));
                break;
            case Geste::FlecheBas:
                barre.Click(Button::Left, centre(ctrl.m_scrollBar.DownArrowRect()));
                break;
            case Geste::PisteHaut:
                barre.Click(Button::Left, CPoint(8, ctrl.m_scrollBar.ThumbRect().top - 2));
                break;
            case Geste::PisteBas:
                barre.Click(Button::Left, CPoint(8, ctrl.m_scrollBar.ThumbRect().bottom + 2));
                break;
            case Geste::PouceEnBas:
                barre.Drag(Button::Left, centre(ctrl.m_scrollBar.ThumbRect()),
                           CPoint(8, ctrl.m_scrollBar.TrackRect().bottom + 40), 4);
                break;
            case Geste::MoletteVersLeHaut:
                mains.Wheel(CPoint(300, 200), 1);
                break;
            case Geste::MoletteVersLeBas:
                barre.Wheel(CPoint(8, 100), -1);
                break;
            case Geste::Debut:
                Envoie(SB_TOP);
                break;
            case Geste::Fin:
                Envoie(SB_BOTTOM);
                break;
        }
        Pause();
        Joue();
    }

    void Envoie(UINT code) {
        ctrl.PostMessage(WM_VSCROLL, MAKELONG(static_cast<WORD>(code), 0),
                         reinterpret_cast<LPARAM>(ctrl.m_scrollBar.GetSafeHwnd()));
    }
};

}  // namespace

TEST(CDUVOCtrlScroll, EachGestureMovesTheRowsByItsCode) {
    using Geste = Defilement::Geste;
    struct Row {
        const char* note;
        int depart;
        Geste geste;
        int position;
    };
    const Row rows[] = {
        {"line down", 0, Geste::FlecheBas, 1},
        {"line down stops at the limit", 12, Geste::FlecheBas, 12},
        {"line up", 5, Geste::FlecheHaut, 4},
        {"line up stops at the top", 0, Geste::FlecheHaut, 0},

        {"page up from 10", 10, Geste::PisteHaut, 3},
        {"page up from 5 goes to the top", 5, Geste::PisteHaut, 0},
        {"page down from the top", 0, Geste::PisteBas, 7},
        {"page down from 3 before the limit goes to it", 9, Geste::PisteBas, 12},

        {"the thumb reaches the range's last position", 2, Geste::PouceEnBas, 13},

        {"a notch of the wheel: three lines up", 5, Geste::MoletteVersLeHaut, 2},
        {"three lines up stop at the top", 1, Geste::MoletteVersLeHaut, 0},
        {"a notch down over the scroll bar", 4, Geste::MoletteVersLeBas, 7},
        {"three lines down stop at the limit", 11, Geste::MoletteVersLeBas, 12},

        {"top", 9, Geste::Debut, 0},
        {"bottom", 2, Geste::Fin, 12},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.note);
        Defilement d;
        ASSERT_TRUE(d.ctrl.m_scrollBar.IsWindowVisible());
        d.ctrl.m_scrollBar.SetScrollPos(row.depart);
        d.Fait(row.geste);
        EXPECT_EQ(d.ctrl.m_scrollBar.GetScrollPos(), row.position);
    }
}

// The grid and the item column are drawn again at once, with the new
// position; the header is not.
TEST(CDUVOCtrlScroll, RedrawsTheGridAndTheItemColumnButNotTheHeader) {
    Defilement d;
    d.AjoutePlage(501, 30, "20050222", "20050224", kBleu);
    d.Peint();
    const CPoint avant = DansBarre(2, 4, 3);
    ASSERT_EQ(d.At(avant.x, avant.y), kBleu);
    CDC* dc = d.ctrl.GetDC();
    dc->SetPixel(300, 10, kRouge);
    d.ctrl.ReleaseDC(dc);

    d.Fait(Defilement::Geste::FlecheBas);
    const CPoint apres = DansBarre(2, 4, 2);
    EXPECT_EQ(d.At(apres.x, apres.y), kBleu) << "the bar one row up";
    EXPECT_NE(d.At(avant.x, avant.y), kBleu);
    EXPECT_EQ(d.At(50, 60), RGB(255, 245, 200)) << "the second item on the first row";
    EXPECT_EQ(d.At(300, 10), kRouge) << "the header is left as it was";
}
