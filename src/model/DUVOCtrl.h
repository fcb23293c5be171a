// The planning chart control: one object per control instance on a form.
//
// The class is declared here once; each group of its members is defined in the
// folder that owns that behaviour:
//   model/DUVOCtrl.cpp            construction, persistence, control flags, Refresh
//   model/DUVOCtrlProperties.cpp  the change handlers of the fourteen properties
//   model/DUVOCtrlCalendar.cpp    holiday labels, Easter, month names
//   model/ModuleValues.h          the process-wide layout values g_...
//   model/DUVOCtrlPopulation.cpp  the methods that fill and empty the collections
//   model/DUVOCtrlEdit.cpp        ModifPlage and DeletePlage, the two that draw
//   model/DUVOCtrlExport.cpp      GetPlage and Save
//   model/DUVOCtrlFire.cpp        the typed helpers that fire the control's events
//   interaction/DUVOCtrlRecalcule.cpp  a bar's rectangle back to dates and row
//   interaction/DUVOCtrlCreate.cpp     the child windows made with the window
//   interaction/DUVOCtrlPress.cpp      the left press and the drag step
//   interaction/DUVOCtrlHover.cpp      pointer moves, tooltip relay, pointer shape
//   interaction/DUVOCtrlButtons.cpp    release, right press, double click, keys
//   interaction/DUVOCtrlScroll.cpp     the vertical scroll bar's notifications
//   render/DUVOCtrlPaint.cpp      OnDraw and its layout, the corner band
//   render/DUVOCtrlItems.cpp      TraceItem (the item column band) and TraceMiddle
//   render/DUVOCtrlEntete.cpp     TraceEntete, the header band
//   render/DUVOCtrlPlages.cpp     TracePlage, the grid band and its bars
//   module/DUVOCtrlDispatch.cpp   the dispatch table of _DDUVO
//   module/DUVOCtrlTypeLib.cpp    the type library DUVOLib
//   module/DUVOCtrlAboutBox.cpp   AboutBox
//   print/DUVOCtrlPrint.cpp       Print
//
// The working members: what one call leaves for a later one.
//
//   member              written by                     read by                   holds, after the writer
//   m_plageCourante     every call that visits bars:   the drag step (the        the last bar visited;
//                       population, query, export,     tracker it hit-tests),    after RecalculePlage
//                       bar pass, press, drag step,    GlissePlage (MovePlage's  the bar as written
//                       RecalculePlage, double click,  arguments, as             back
//                       Delete, OnSetCursor            RecalculePlage left them)
//   m_itemCourant,      AddItem, AddGroupe, AddJour,   -                         the last record the
//   m_groupeCourant,    AddPlage (its item scan), the                            call visited
//   m_jourCourant       item column, the bar pass,
//                       RecalculePlage, double click
//   m_nIndexPlage       bar pass, press, double        -                         the index of the last
//                       click, DeletePlage                                       drawn bar visited
//   m_tabPlagesTracees  bar pass (rebuilt), creation   press, double click,      the bars the last
//                       press (adds its bar),          DeletePlage               pass drew, as indices
//                       DeletePlage, VidePlage                                   into m_tabPlages
//   each bar's tracker  bar pass, RecalculePlage, the  every hit test, the       the bar's rectangle
//   rectangle           drag, AddPlage (empty)         drag step, g_rectPlage    on screen
//   m_nPlageActive,     press, VidePlage, DeletePlage  drag step, OnSetCursor    the bar of the last
//   m_bPlageActive      (the index only)                                         press, armed or not
//   m_bCreationPlage,   CreatePlage, creation press,   OnLButtonDown, drag       creation armed, its
//   m_bCreationEnCours  drag step, right press         step, OnSetCursor         bar placed
//   m_pDC               PresseSelection, while it      the looks it draws        the window's context
//                       runs
//   m_pDCExterne        OnDraw, while it runs          every band's target       a print's page, a
//                                                                                 container's context
//   m_rectZone,         OnDraw (its layout)            the bands, also called    the layout of the
//   m_nLargeurJour,                                    alone; the hit tests,     last paint
//   m_bScrollVisible,                                  RecalculePlage,
//   m_nNbLignesVisibles                                OnVScroll, next OnDraw
//   m_nNbLignesItems,   AddItem, AddGroupe (one        OnDraw (its layout),      the rows the last
//   m_nNbLignesGroupes  more), TraceItem (renumbered)  OnVScroll                 item column numbered
//   g_... values        constructor, OnDraw, press,    CPlageTracker::           model/ModuleValues.h
//                       OniniLargeurMargeChanged       AdjustRect
//
// Data members are public: the dispatch interface reads and writes the
// properties directly and then calls the property's change handler, and the
// drawing passes and input handlers work on the collections in place.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <span>
#include <vector>

#include "calendar/DateJulienne.h"
#include "model/DUVOIds.h"
#include "model/DatesPlages.h"
#include "model/Groupe.h"
#include "model/IndexParId.h"
#include "model/Item.h"
#include "model/Jour.h"
#include "model/Plage.h"
#include "model/TouchesPlages.h"
#include "model/VueFenetre.h"
#include "platform/base/CArray.h"
#include "platform/base/CRect.h"
#include "platform/base/CString.h"
#include "platform/base/WinTypes.h"
#include "platform/control/COleControl.h"
#include "platform/gdi/CFont.h"
#include "platform/ole/DispatchFromTable.h"
#include "platform/window/CScrollBar.h"
#include "platform/window/CToolTipCtrl.h"

class CDC;
struct EntreesMiseEnPage;

// The control is also the automation object its container holds: the
// dispatch interface _DDUVO served from DispatchMap(), the class described
// by DescribeTypeLib() (both in module/); the base serves the embedding
// interfaces, and the events of _DDUVOEvents on its connection point.
class CDUVOCtrl : public duvo::ole::DispatchFromTable<CDUVOCtrl, COleControl> {
public:
    // Persisted format version: major 1 in the high word, minor 0 in the low.
    static constexpr DWORD kVersion = MAKELONG(0, 1);

    CDUVOCtrl();
    ~CDUVOCtrl() override = default;

    // ---- Persistence and framework identity (DUVOCtrl.cpp)
    // Exchanges the version only, accepting any stored version, then the
    // base's own items. No property and no collection is persisted.
    void DoPropExchange(CPropExchange* pPX) override;
    void OnResetState() override;
    DWORD GetControlFlags() override;

    // ---- Automation (DUVOCtrl.cpp)
    // Invalidates the whole control with erase, then marks it modified.
    void Refresh();

    // ---- The About box (module/DUVOCtrlAboutBox.cpp): dialog template
    // IDD_ABOUTBOX_DUVO shown modally with no parent; returns when it closes.
    void AboutBox();

    // ---- Automation identity (module/DUVOCtrlDispatch.cpp,
    // module/DUVOCtrlTypeLib.cpp, module/DUVOCtrlIdentity.cpp).
    static const duvo::ole::DispatchTable<CDUVOCtrl>& DispatchMap();
    // DUVOLib as the dispatch and event tables describe it, _DDUVO,
    // _DDUVOEvents and the class DUVO: what the build writes as the module's
    // type library.
    static duvo::ole::TypeLibrary DescribeTypeLib();
    // The user type name string 1, the status 0x20191, the one property page,
    // CLSID_DUVO.
    UINT GetUserTypeNameID() override;
    DWORD GetMiscStatus() override;
    const CLSID* GetPropPageIDs(ULONG& cPropPages) override;
    HRESULT GetClassID(CLSID* pclsid) override;
    // DUVOLib 1.0 as the registry gives it (LoadRegTypeLib), kept in the
    // module's cache.
    HRESULT GetTypeLib(LCID lcid, ITypeLib** library) override;
    CTypeLibCache* GetTypeLibCache() override;

    // ---- Events (DUVOCtrlFire.cpp): the one way the control fires its own
    // events of _DDUVOEvents (model/DUVOEvents.h), each with the bar's
    // values converted to the event's argument types. The sinks' handlers
    // run, and may call back into the control, before the helper returns.
    // MovePlage: IdPlage, IdItem, DateDebut, DateFin.
    void FireMovePlage(const CPlage& plage);
    // DeletePlage: IdPlage as a 16-bit value, its low 16 bits taken signed
    // (70000 gives 4464, 40000 gives -25536).
    void FireDeletePlage(const CPlage& plage);
    // PlageSelec: IdPlage.
    void FirePlageSelec(const CPlage& plage);
    // Save: IdPlage, IdItem, LibPlage, LibInfoBulle, DateDebut, DateFin,
    // CouleurFond, CouleurBordure.
    void FireSave(const CPlage& plage);

    // ---- Calendar (DUVOCtrlCalendar.cpp); they read and change no state.
    // The holiday label of a date (first eight characters read), "Samedi",
    // "Dimanche" or empty.
    CString GetLibelleJour(CString date);
    CDateJulienne GetPaques(int year);
    // The French month name for 0 .. 12 (0 and 12 both December), else empty.
    CString GetLibelleMois(int index);

    // ---- Population (DUVOCtrlPopulation.cpp, DUVOCtrlEdit.cpp). Parameters
    // are typed as the dispatch interface passes them: long as LONG, colours
    // as LONG holding a COLORREF. Texts are taken by value because a caller
    // may pass a member of the very working copy the method overwrites.
    // The automation layer also serves AddItem with its first four
    // arguments; it then passes 0 for the three colours and the group.
    void AddItem(LONG IdItem, CString LibItem, CString LibInfoBulle, LONG Couleur, LONG CouleurBordure,
                 LONG CouleurBordure2, LONG IdGroupe);
    void AddGroupe(LONG IdGroupe, CString LibGroupe, CString LibInfoBulle, LONG Couleur, LONG CouleurBordure,
                   LONG CouleurBordure2);
    void AddPlage(LONG NumPlage, LONG IdPlage, CString LibPlage, CString LibInfoBulle, LONG CouleurFond,
                  LONG CouleurBordure, LONG IdItem, CString DateDebut, CString DateFin);
    void CreatePlage(LONG IdPlage, CString LibPlage, CString LibInfoBulle, LONG CouleurFond,
                     LONG CouleurBordure, LONG IdItem);
    void AddJour(LONG IdPlage, CString DatePlage, CString HeureDebut, CString HeureFin);
    // Each text equal to "-1" keeps the bar's value; the colours are always
    // replaced. Redraws the bars.
    void ModifPlage(LONG IdPlage, CString LibPlage, CString LibInfoBulle, LONG CouleurFond,
                    LONG CouleurBordure, CString DateDebut, CString DateFin);
    // Removes the first bar listed by the last bar pass that carries IdPlage,
    // then refreshes the whole control.
    void DeletePlage(LONG IdPlage);
    void VideItem();
    void VideGroupe();
    void VidePlage();
    void ImgAddPlage();
    // The index of the first bar carrying IdPlage, or -1. The working copy is
    // left as a scan in array order leaves it: holding that bar, or the last
    // bar when none carries the id.
    int TrouvePlage(LONG IdPlage);

    // ---- Query and export (DUVOCtrlExport.cpp).
    // Writes IdPlage, IdItem, CouleurFond and CouleurBordure of the first bar
    // carrying IdPlage into the first 16 bytes of block, each as a 32-bit
    // little-endian value. TRUE when written; a block shorter than 16 bytes,
    // or an id no bar carries, leaves it untouched and gives FALSE.
    BOOL GetPlage(LONG IdPlage, std::span<BYTE> block);
    // Fires one Save event per bar the user changed since the last Save, in
    // array order, and clears their mark. Always TRUE.
    BOOL Save();

    // ---- Rectangle to dates (interaction/DUVOCtrlRecalcule.cpp).
    // Turns rect (client pixels) into the days and row it covers and writes
    // them into bar i, with rect as its tracker rectangle and the bar marked
    // changed. Nothing happens for an i that designates no bar, a layout
    // without column width or row height, or a target row holding no item.
    void RecalculePlage(CRect R, int i);

    // ---- Grid and bars (render/): drawn at once by ModifPlage.
    void TracePlage();
    // The redraw of the grid and the item column after the rows moved from
    // position avant to the scroll bar's, made by moving the window's pixels
    // and drawing only the rows uncovered, when that gives the very pixels
    // of a full redraw (render/DUVOCtrlDefilement.cpp); false, with nothing
    // drawn, otherwise.
    bool RetraceDefilement(int avant);
    // The start of the window's paint after a double click opened or closed
    // a group. When the window shows the full redraw of the control as it
    // stood, that group's open state alone changed since, and the layout
    // avant (this paint's, with the rows of the previous pass) stays the
    // same with the rows the group adds or takes, moves the rows below the
    // group's band by the group's item rows and gives the strips of the
    // window left to draw, top to bottom, in parties (1 or 2). 0, with
    // nothing moved, otherwise (render/DUVOCtrlBascule.cpp).
    int PrepareBascule(const EntreesMiseEnPage& avant, std::array<CRect, 2>& parties);

    // ---- Paint (render/DUVOCtrlPaint.cpp). The bands, also automation
    // methods, paint with the layout of the last paint.
    void OnDraw(CDC* pdc, const CRect& rcBounds, const CRect& rcInvalid) override;
    // OnDraw's bands and layout, on the context of the OnDraw in progress
    // when externe, else on the window; the strips of the item column and
    // the grid drawn after a group's toggle (see PrepareBascule), or 0 when
    // all of them were drawn.
    int PeintBandes(const CRect& rcBounds, bool externe);
    void TraceCoin();
    void TraceItem();
    // What TraceItem writes (the rows of the items and groups, the two row
    // counters, m_itemCourant and m_groupeCourant), written without drawing.
    void NumeroteItems();
    // Whether the window already shows the item column as TraceItem would
    // draw it now (its inputs unchanged since its last pass there, and its
    // pixels certainly the window's own).
    bool ColonneMontree();
    // TraceItem, NumeroteItems, ColonneMontree and TraceMiddle, an automation method that
    // does nothing, are defined in render/DUVOCtrlItems.cpp.
    void TraceMiddle();
    void TraceEntete();
    // The context of the OnDraw in progress when it is not the window's (a
    // print's page, a container's context given to IViewObject2::Draw), the
    // bands' target while it lasts (render/BandTarget.h); not owned.
    CDC* m_pDCExterne = nullptr;

    // ---- Printing (print/DUVOCtrlPrint.cpp).
    // Asks for a printer with the print dialog and prints the chart on one
    // page, painted as into bounds of 500 x 500 printer units. FALSE when the
    // dialog is cancelled; TRUE otherwise, also when the printer refuses
    // the document (the user is told "StartDoc failed.").
    BOOL Print();

    // ---- Property change handlers (DUVOCtrlProperties.cpp), called after the
    // dispatch interface wrote the member. Each marks the control modified.
    void OniniCouleurFondChanged();
    void OniniNbJoursChanged();  // a value below 1 becomes 1
    void OniniHauteurItemChanged();
    void OniniHauteurEnteteChanged();
    void OniniLargeurMargeChanged();  // copies the value to g_nLargeurMarge at once
    void OniniPremierJourChanged();
    void OniniPlageFixeChanged();
    void OniniDeplacementYChanged();
    void OniniScrollChanged();
    void OniniAfficheJoursChanged();      // m_nNbBandesEntete: 3 when nonzero, else 2
    void OniniAffichageSemaineChanged();  // a value other than 1 or 2 becomes 1
    void OniniAfficheItemChanged();
    void OniniSelectionPlageChanged();
    void OniniAfficheGroupeChanged();

    // ---- Working copies: an operation copies a record here, works on it and
    // writes it back.
    CJour m_jourCourant;
    CItem m_itemCourant;
    CPlage m_plageCourante;
    int m_nIndexPlage = 0;  // index in m_tabPlages of the bar a pass over the drawn bars is at
    CGroupe m_groupeCourant;

    // ---- Collections, in the order added.
    CArray<CGroupe> m_tabGroupes;
    CArray<CItem> m_tabItems;
    CArray<CPlage> m_tabPlages;
    CArray<int> m_tabPlagesTracees;  // indices into m_tabPlages drawn by the last bar pass

    // ---- Positions by id (model/IndexParId.h), exact under every change of
    // the collections above; they answer the lookups with the tie-breaks of
    // a scan in order.
    // The first bar carrying an IdPlage: AddJour, ModifPlage, GetPlage.
    IndexParId<CPlage, &CPlage::IdPlage> m_indexPlages{m_tabPlages};
    // The last item carrying an IdItem: AddPlage.
    IndexParId<CItem, &CItem::IdItem> m_indexItems{m_tabItems};
    // The first listing of a bar in the drawn-bar list: DeletePlage.
    IndexParId<int, std::identity{}> m_indexTracees{m_tabPlagesTracees};
    // Which bars lie outside the displayed dates, for the bar pass
    // (model/DatesPlages.h).
    DatesPlages m_datesPlages;
    // What the window shows of the grid band and the item column.
    VueFenetre m_vue;
    // What a press tests of the listed bars (model/TouchesPlages.h).
    TouchesPlages m_touches;
    // While a scroll's or a group toggle's redraw draws (render/Retrace.h),
    // the part of the window the bands draw on; empty otherwise (they draw
    // on all of it).
    CRect m_rectRetrace;

    // ---- Bar creation with the pointer: the values CreatePlage stored.
    bool m_bCreationPlage = false;    // armed by CreatePlage
    bool m_bCreationEnCours = false;  // a bar created by a press is being stretched
    int m_nIdPlageCreation = 0;
    int m_nIdItemCreation = 0;
    CString m_strLibPlageCreation;
    CString m_strLibInfoBulleCreation;
    COLORREF m_nCouleurFondCreation = 0;
    COLORREF m_nCouleurBordureCreation = 0;

    // ---- Counters.
    int m_nNbPlages = 0;          // bars added since construction; never decreases
    int m_nNbLignesVisibles = 0;  // rows that fit under the header, set by each paint
    int m_nNbGroupes = 0;         // groups added since the last VideGroupe
    int m_nNbItems = 0;           // items added since the last VideItem
    int m_nNbLignesItems = 0;     // item rows shown
    int m_nNbLignesGroupes = 0;   // group rows shown

    // ---- Drawing resources, child windows, pointer state.
    CFont m_fontPlage;                // bold "Arial" of cell height 15 for bar labels
    CToolTipCtrl m_infoBulle;         // one tool per bar
    int m_nPlageActive = -1;          // index in m_tabPlages of the bar of the last press; -1 none
    bool m_bPlageActive = false;      // a selected bar was pressed and may be dragged
    bool m_bInfoBulleActive = false;  // sent to the tooltip control after each bar pass
    int m_nNbBandesEntete = 0;        // header bands: 3 with iniAfficheJours, else 2
    CDC* m_pDC = nullptr;             // the press handler's window device context, not owned
    CScrollBar m_scrollBar;
    CRect m_rectZone;  // bounds of the last paint; right edge 17 pixels left while scrolling

    // ---- The fourteen properties, in DISPID order (1 .. 14).
    LONG iniCouleurFond = 0;         // COLORREF of the background
    LONG iniNbJours = 0;             // number of day columns, at least 1
    LONG iniHauteurItem = 0;         // row height in pixels
    LONG iniHauteurEntete = 0;       // header height in pixels
    LONG iniLargeurMarge = 0;        // item column width in pixels
    CString iniPremierJour;          // first day shown, YYYYMMDD
    BOOL iniPlageFixe = FALSE;       // bars cannot be dragged
    BOOL iniDeplacementY = FALSE;    // a drag may move a bar to another row
    LONG iniScroll = 0;              // stored for the host only
    BOOL iniAfficheJours = FALSE;    // the header shows the day band
    SHORT iniAffichageSemaine = 0;   // week display mode, 1 or 2
    BOOL iniAfficheItem = FALSE;     // the paint draws the background and the item column
    BOOL iniSelectionPlage = FALSE;  // a press selects bars
    BOOL iniAfficheGroupe = FALSE;   // group bands are drawn

    // ---- Layout of the last paint.
    bool m_bScrollVisible = false;  // the scroll bar is shown
    int m_nLargeurJour = 0;         // day column width in pixels

protected:
    // ---- Window messages.
    // Creates the tooltip control and the scroll bar (interaction/DUVOCtrlCreate.cpp).
    int OnCreate(LPCREATESTRUCT lpCreateStruct) override;
    // Erases nothing: every band covers its rectangle (render/DUVOCtrlPaint.cpp).
    BOOL OnEraseBkgnd(CDC* pDC) override;

    // ---- Pointer, keys and scrolling (interaction/). Each handler ends with
    // the framework's own handling of its message (MouseDown for presses).
    // Press (DUVOCtrlPress.cpp): creates a bar in creation mode, else selects,
    // deselects and arms bars under point, drawing their looks at once.
    void OnLButtonDown(UINT nFlags, CPoint point) override;
    void PresseCreation(CPoint point);
    void PresseSelection(CPoint point);
    // The drag step of a pointer move (DUVOCtrlPress.cpp): the tracker's
    // modal drag of the created or armed bar under point, then its dates, its
    // row, MovePlage and a repaint; any other move ends creation mode.
    void EtapeGlissement(UINT nFlags, CPoint point);
    // The drag of bar index (a valid index of a bar with a tracker) from
    // point, and its ending steps.
    void GlissePlage(CPoint point, int index);
    // Hover (DUVOCtrlHover.cpp): the move goes to the tooltip control, then
    // to the drag step. The pointer shows creation mode, or what a press on
    // the active bar would do.
    void OnMouseMove(UINT nFlags, CPoint point) override;
    void RelaieInfoBulle(UINT message, WPARAM wParam, LPARAM lParam);
    BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message) override;
    // Buttons and keys (DUVOCtrlButtons.cpp): the right press ends creation
    // mode; a double click toggles a group or fires PlageSelec; Delete fires
    // DeletePlage for every selected bar.
    void OnLButtonUp(UINT nFlags, CPoint point) override;
    void OnRButtonDown(UINT nFlags, CPoint point) override;
    void OnLButtonDblClk(UINT nFlags, CPoint point) override;
    void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags) override;
    // Scrolling (DUVOCtrlScroll.cpp): the rows move, the grid and the item
    // column are redrawn at once.
    void OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar) override;
};
