/*
 * Turns a byte string into one deterministic run against a live control. RunSession builds a
 * Session, whose constructor draws the form size and the event reactions before Play draws
 * operations, so the order of reads decides what each byte means. Operation picks a kind of
 * action; automation goes out through Call, pointer and key input through the container's
 * injector. Events fired by the control come back through the sink to OnEvent and React, which may
 * issue further Calls while the first is still running. Check follows each operation, and the
 * module's unload test comes only after the Session is destroyed.
 */
#include "Session.h"

#include <array>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "ByteSource.h"
#include "HostValues.h"
#include "ModelCheck.h"
#include "duvo-run/HeadlessContainer.h"
#include "model/DUVOCtrl.h"
#include "model/DUVOEvents.h"
#include "model/ModuleValues.h"
#include "module/ClassIds.h"
#include "module/Module.h"
#include "platform/ole/ClassObjectRegistration.h"
#include "platform/ole/ComDispParams.h"
#include "platform/ole/ComExcepInfo.h"
#include "platform/ole/FunctionSink.h"
#include "platform/ole/IClassFactory.h"
#include "platform/ole/IConnectionPoint.h"
#include "platform/window/VirtualKeys.h"

namespace duvo::fuzz {

namespace {

using ole::ComVariant;
using Button = window::InputEvent::Button;

// An upper bound on the length of a session; Play stops earlier when the bytes run out.
constexpr int kMaxOperations = 48;
// Reactions run in events fired by reactions, and no deeper: a Save handler
// that saves again would recurse for ever.
constexpr int kMaxReactionDepth = 2;

// Small forms paint fast (the paint is most of a session's time); one time
// in 16 a wide one, with room for hundreds of day columns of one pixel. The
// hostile-value table paints the usual 800 x 500.
constexpr int kFormWidths[] = {1, 2, 17, 60, 120, 200, 320};
constexpr int kFormHeights[] = {1, 2, 20, 51, 90, 150, 240};
constexpr int kWideWidth = 480, kWideHeight = 300;
// What a container may size the control to, independently of its form.
constexpr int kControlSides[] = {0, 1, 2, 17, 60, 120, 200, 320, 2000};

// DISPIDs of the dispatch interface.
constexpr DISPID kAddItem = 15, kVideItem = 16, kTraceItem = 17, kTraceMiddle = 18, kTraceEntete = 19,
                 kAddPlage = 20, kTracePlage = 21, kVidePlage = 22, kAddJour = 23, kImgAddPlage = 25,
                 kDeletePlage = 26, kCreatePlage = 27, kAddGroupe = 28, kVideGroupe = 29, kModifPlage = 30,
                 kSave = 31, kGetPlage = 32;
// Every member and a few that are none, for calls of any shape.
constexpr DISPID kAnyMember[] = {1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12,
                                 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24,
                                 25, 26, 27, 28, 29, 30, 31, 32, 33, 0,  -1, DISPID_REFRESH};
constexpr WORD kAnyFlags[] = {
    DISPATCH_METHOD, DISPATCH_PROPERTYGET, DISPATCH_PROPERTYPUT, DISPATCH_METHOD | DISPATCH_PROPERTYGET, 0,
    0xFFFF};
// The declared types of the properties 1 to 14.
constexpr VARTYPE kPropertyTypes[] = {VT_I4,   VT_I4, VT_I4,   VT_I4, VT_I4,   VT_BSTR, VT_BOOL,
                                      VT_BOOL, VT_I4, VT_BOOL, VT_I2, VT_BOOL, VT_BOOL, VT_BOOL};
constexpr UINT kKeys[] = {VK_DELETE, VK_ESCAPE, VK_RETURN, VK_UP,    VK_DOWN,   VK_PRIOR,   VK_NEXT,
                          VK_HOME,   VK_END,    VK_LEFT,   VK_RIGHT, VK_SHIFT,  VK_CONTROL, VK_MENU,
                          VK_F1,     VK_SPACE,  'A',       VK_TAB,   VK_INSERT, VK_BACK};
constexpr std::uint64_t kWaits[] = {0, 1, 10, 100, 499, 500, 501, 1000, 5000};

// What the host does inside an event's handler.
enum class Reaction {
    None,
    DeletePlage,
    VidePlage,
    VideItem,
    VideGroupe,
    AddPlage,
    Repaint,
    Refresh,
    ModifPlage,
    Save
};
// The count is derived from the last enumerator, so Save has to stay last: a reaction added after
// it would not be drawn.
constexpr int kReactions = static_cast<int>(Reaction::Save) + 1;
// The events, in the order of the reaction table.
constexpr DISPID kEvents[] = {DISPID_MOUSEDOWN, kEventMovePlage, kEventDeletePlage, kEventPlageSelec,
                              kEventSave};
constexpr int kReactionsPerEvent = 2;

// The module-level layout values as the module's load leaves them.
void ResetModuleValues() {
    // These are globals of the linked-in module and outlive a Session, so a value left by one
    // input would change how the next one plays and a finding could not be reproduced alone.
    g_rectPlage = RECT{};
    g_nLargeurJour = g_nLargeurMarge = g_nNbJoursVisibles = g_nHauteurItem = g_nHauteurEntete = 0;
    g_bDeplacementY = FALSE;
    g_bCreation = false;
    g_nXCreation = 0;
}

// Reads only by-value VT_I4 and VT_I2. An event without arguments, or with another type first,
// gives 0, which the reactions then use as their bar id.
LONG FirstLong(std::span<const VARIANT> args) {
    if (args.empty()) return 0;
    if (args[0].vt == VT_I4) return args[0].lVal;
    if (args[0].vt == VT_I2) return args[0].iVal;
    return 0;
}

[[noreturn]] void Abort(const std::string& problem) {
    std::fprintf(stderr, "duvo-fuzz: %s\n", problem.c_str());
    std::fflush(stderr);
    std::abort();
}

// The control's class factory from the module linked into the program.
ole::ComPtr<IClassFactory> ModuleClassFactory() {
    // The result code is dropped here; the constructor tests the registration made from this
    // factory instead.
    ole::ComPtr<IClassFactory> factory;
    DllGetClassObject(CLSID_DUVO, IID_IClassFactory, reinterpret_cast<void**>(factory.Out()));
    return factory;
}

// Owns the container, the event connection and the reaction table for one input. The ByteSource is
// only referenced and must outlive the session. Copying is disabled because the sink and the
// container callback capture this.
class Session {
public:
    // The class is registered by the m_served member initializer, before the body asks the
    // container for a control by class id. m_values starts without a control and gets one in
    // Connect.
    explicit Session(ByteSource& in) : m_in(in), m_values(in, nullptr) {
        if (m_served.Failed()) Abort("the linked-in module does not serve the control's class");
        ResetModuleValues();
        const CSize form = FormSize();
        m_container = std::make_unique<run::HeadlessContainer>(form.cx, form.cy, CLSID_DUVO);
        if (m_container->Failed()) Abort("no control: " + m_container->Error());
        // Draws all 5 x 2 reactions before the first operation, so the host answers a given event
        // in the same way for the whole session.
        for (auto& reactions : m_reactions)
            for (Reaction& r : reactions) r = static_cast<Reaction>(m_in.Below(kReactions));
        Connect(m_container->Control());
        // A reload replaces the control. The sink must leave the old one, and m_values must point
        // at the new one, before further operations run.
        m_container->OnControlChanged([this](IDispatch* control) {
            Disconnect();
            Connect(control);
        });
    }
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;
    // The connection point and sink references are released first, then the container, so that
    // nothing held here keeps a module object alive when RunSession asks whether the module can
    // unload.
    ~Session() {
        Disconnect();
        m_container.reset();
    }

    // Between two operations no message is being handled: the model is at
    // rest and is checked, and once more after the last paint.
    void Play() {
        for (int n = 0; n < kMaxOperations && !m_in.Empty(); ++n) {
            Operation();
            Check();
        }
        // Messages still queued by the last operations are handled before the final whole paint,
        // so the last check sees their effects too.
        m_container->Run();
        Paint();
        Check();
    }

private:
    // Used for the first control and for each replacement. A control without the event interface,
    // or one refusing the sink, ends the process, since the reactions could not run without it.
    void Connect(IDispatch* control) {
        m_values.SetControl(control);
        const auto container = ole::ComPtr<IDispatch>(control).As<IConnectionPointContainer>();
        if (!container || FAILED(container->FindConnectionPoint(IID_DDUVOEvents, m_point.Out())))
            Abort("the control has no event connection point");
        m_sink = ole::MakeCom<ole::FunctionSink>(
            [this](DISPID id, std::span<const VARIANT> args) { OnEvent(id, args); });
        if (FAILED(m_point->Advise(m_sink.get(), &m_cookie))) Abort("the control refuses an event sink");
    }
    // Clearing m_point makes a second call skip Unadvise, and m_cookie means something only while
    // m_point is set.
    void Disconnect() {
        if (m_point) m_point->Unadvise(m_cookie);
        m_point = nullptr;
        m_sink = nullptr;
    }

    // Runs both reactions of the matching event in table order. An event at depth 0 runs them at
    // depth 1, an event they cause runs its own at depth 2, and an event fired from there returns
    // at once because 2 >= 2.
    void OnEvent(DISPID id, std::span<const VARIANT> args) {
        if (m_depth >= kMaxReactionDepth) return;
        for (std::size_t e = 0; e < std::size(kEvents); ++e) {
            if (kEvents[e] != id) continue;
            ++m_depth;
            for (Reaction r : m_reactions[e]) React(r, FirstLong(args));
            --m_depth;
        }
    }

    // bar: the event's first argument (the bar's id for the bar events).
    void React(Reaction r, LONG bar) {
        switch (r) {
            case Reaction::None:
                return;
            case Reaction::DeletePlage:
                Call(kDeletePlage, {ComVariant::Long(bar)});
                return;
            case Reaction::VidePlage:
                Call(kVidePlage);
                return;
            case Reaction::VideItem:
                Call(kVideItem);
                return;
            case Reaction::VideGroupe:
                Call(kVideGroupe);
                return;
            case Reaction::AddPlage:
                // OnEvent has already raised m_depth, so the new bar's id is 91 from a direct
                // reaction and 92 from a nested one. The event's first argument goes in as the
                // second parameter.
                Call(kAddPlage,
                     {ComVariant::Long(90 + m_depth), ComVariant::Long(bar), ComVariant::Utf8("ajout"),
                      ComVariant::Utf8(""), ComVariant::Long(0x336699), ComVariant::Long(0),
                      ComVariant::Long(1), ComVariant::Utf8("20050221"), ComVariant::Utf8("20050223")});
                return;
            case Reaction::Repaint:
                Call(kTraceItem);
                Call(kTraceEntete);
                Call(kTracePlage);
                return;
            case Reaction::Refresh:
                Call(DISPID_REFRESH);
                return;
            case Reaction::ModifPlage:
                // Both texts carry the keep value "-1", so this reaction asks for a new colour,
                // number and dates only.
                Call(kModifPlage, {ComVariant::Long(bar), ComVariant::Utf8("-1"), ComVariant::Utf8("-1"),
                                   ComVariant::Long(0x123456), ComVariant::Long(2),
                                   ComVariant::Utf8("20050225"), ComVariant::Utf8("20050226")});
                return;
            case Reaction::Save:
                Call(kSave);
                return;
        }
    }

    // A late-bound call on the control of the moment; what it answers (an
    // error for a call of the wrong shape) is the host's business.
    void Call(DISPID id, std::vector<ComVariant> args = {}, WORD flags = DISPATCH_METHOD) {
        // The ComPtr holds a reference to the control for the whole Invoke, during which event
        // handlers may call back into this session.
        const ole::ComPtr<IDispatch> control(m_container->Control());
        // In automation a property put names its value argument, hence the separate form. It
        // applies to exactly one argument; a put with none or several, as AnyCall can draw, goes
        // out as an ordinary list.
        ole::ComDispParams params = flags == DISPATCH_PROPERTYPUT && args.size() == 1
                                        ? ole::ComDispParams::ForPut(std::move(args[0]))
                                        : ole::ComDispParams(std::move(args));
        ole::ComExcepInfo exception;
        VARIANT result;
        // Initialised first, so that VariantClear is valid even when Invoke fails without writing
        // a result.
        VariantInit(&result);
        UINT argError = 0;
        control->Invoke(id, IID_NULL, 0, flags, params.get(), &result, exception.get(), &argError);
        VariantClear(&result);
    }

    // A cross-cast from the automation interface to the window class, possible because the module
    // is linked into this program. It gives null when the object is no CWnd, which callers test.
    CWnd* Window() const { return dynamic_cast<CWnd*>(m_container->Control()); }

    CSize FormSize() {
        if (m_in.Byte() >= 240) return CSize(kWideWidth, kWideHeight);
        // Width is drawn in a statement of its own. As two constructor arguments in parentheses
        // the draws would have no fixed order, and the same bytes could give another form under
        // another compiler.
        const int width = m_in.Pick(kFormWidths);
        return CSize(width, m_in.Pick(kFormHeights));
    }

    // A point of the form, now and then far outside it.
    CPoint Point() {
        // Eight byte values in 256 give a far coordinate. The rest fall up to 16 pixels outside
        // either edge: for a side of 200 the remainder is 0 to 231 and the result -16 to 215.
        auto coordinate = [&](int side) -> LONG {
            static constexpr LONG kFar[] = {INT_MIN, -100000, 100000, INT_MAX};
            if (m_in.Byte() >= 248) return m_in.Pick(kFar);
            return static_cast<LONG>(m_in.U16() % static_cast<unsigned>(side + 32)) - 16;
        };
        // Separate statements again fix the order of the draws, x before y.
        const LONG x = coordinate(m_container->Width());
        const LONG y = coordinate(m_container->Height());
        return CPoint(x, y);
    }
    window::Keys Keys() {
        // Bytes below 192, three quarters of them, mean no modifier keys. Above that the low three
        // bits are the flags: 197 gives 5, and 200 gives 0.
        const std::uint8_t b = m_in.Byte();
        return static_cast<window::Keys>(b < 192 ? 0 : b & 7);
    }
    Button AnyButton() {
        // Left is listed twice so that it makes up half of the table.
        static constexpr Button kButtons[] = {Button::Left, Button::Left, Button::Right, Button::Middle};
        return m_in.Pick(kButtons);
    }

    void Paint() {
        // Invalidates the whole client area without erasing the background; the paint itself
        // happens when Run handles the queue.
        if (CWnd* window = Window()) window->Invalidate(FALSE);
        m_container->Run();
    }

    // Inspects the model directly instead of through automation, so checking fires no events and
    // draws no bytes.
    void Check() const {
        const auto* ctrl = dynamic_cast<const CDUVOCtrl*>(m_container->Control());
        if (!ctrl) Abort("the control is not a CDUVOCtrl");
        const std::string problem = CheckModel(*ctrl);
        if (!problem.empty()) Abort("model inconsistency: " + problem);
    }

    void Operation();
    void PopulationCall();
    void AnyCall();
    void Input();

    ByteSource& m_in;
    HostValues m_values;
    // The session's controls are made by the module linked in, served as the
    // program's class object while the session lasts, without the registry.
    ole::ClassObjectRegistration m_served{CLSID_DUVO, ModuleClassFactory()};
    std::unique_ptr<run::HeadlessContainer> m_container;
    ole::ComPtr<IConnectionPoint> m_point;
    ole::ComPtr<ole::FunctionSink> m_sink;
    DWORD m_cookie = 0;
    std::array<std::array<Reaction, kReactionsPerEvent>, std::size(kEvents)> m_reactions{};
    int m_depth = 0;  // of the reactions running
};

void Session::PopulationCall() {
    HostValues& v = m_values;
    auto L = [](LONG n) { return ComVariant::Long(n); };
    auto S = [](const std::string& text) { return ComVariant::Utf8(text); };
    // ModifPlage's keep value, often.
    auto K = [&](std::string text) { return S(m_in.Flip() ? "-1" : std::move(text)); };
    // Bars are drawn twice as often as the other calls, through cases 2 and 3. The argument lists
    // are in braces, which C++ evaluates from left to right, so the bytes keep their meaning
    // whatever the compiler; moving the draws into plain function arguments would lose that.
    switch (m_in.Below(9)) {
        case 0:
            Call(kAddGroupe,
                 {L(v.Id()), S(v.Text()), S(v.Text()), L(v.Colour()), L(v.Colour()), L(v.Colour())});
            return;
        case 1:
            if (m_in.Flip()) {
                Call(kAddItem, {L(v.Id()), S(v.Text()), S(v.Text()), L(v.Colour())});
            } else {
                Call(kAddItem, {L(v.Id()), S(v.Text()), S(v.Text()), L(v.Colour()), L(v.Colour()),
                                L(v.Colour()), L(v.Id())});
            }
            return;
        case 2:
        case 3: {
            // A range bar, or a day bar when a date is empty.
            const bool jours = m_in.Byte() < 64;
            // Both dates are empty together, for 64 byte values in 256, and then no date is drawn.
            // Otherwise the two are drawn separately and nothing here puts the start before the
            // end.
            Call(kAddPlage, {L(v.Id()), L(v.Id()), S(v.Text()), S(v.Text()), L(v.Colour()), L(v.Number()),
                             L(v.Id()), S(jours ? "" : v.Date()), S(jours ? "" : v.Date())});
            return;
        }
        case 4:
            Call(kAddJour, {L(v.Id()), S(v.Date()), S(v.Hour()), S(v.Hour())});
            return;
        case 5:
            // K receives its text already drawn and flips afterwards, so the text's bytes are used
            // up even when "-1" takes its place.
            Call(kModifPlage, {L(v.Id()), K(v.Text()), K(v.Text()), L(v.Colour()), L(v.Number()), K(v.Date()),
                               K(v.Date())});
            return;
        case 6:
            Call(kDeletePlage, {L(v.Id())});
            return;
        case 7: {
            static constexpr DISPID kVide[] = {kVidePlage, kVideItem, kVideGroupe};
            Call(m_in.Pick(kVide));
            return;
        }
        default:
            Call(kCreatePlage,
                 {L(v.Id()), S(v.Text()), S(v.Text()), L(v.Colour()), L(v.Number()), L(v.Id())});
            return;
    }
}

void Session::AnyCall() {
    // Declared outside the switch so that whatever Of and Any place in it lives until the Call has
    // returned.
    Referenced refs;
    switch (m_in.Below(5)) {
        case 0: {
            // The id runs from 1 to 14 and the type table from 0 to 13, hence id - 1: a draw of 5
            // gives property 6 and entry 5, VT_BSTR. A property added to one range needs the other
            // extended.
            const DISPID id = 1 + static_cast<DISPID>(m_in.Below(14));
            Call(id, {m_values.Of(kPropertyTypes[id - 1], refs)}, DISPATCH_PROPERTYPUT);
            return;
        }
        case 1:
            // The range goes two past the 14 properties, so the methods 15 and 16 are also called
            // with the property-get flag.
            Call(1 + static_cast<DISPID>(m_in.Below(16)), {}, DISPATCH_PROPERTYGET);
            return;
        case 2: {
            static constexpr DISPID kDraws[] = {kTraceItem,     kTraceEntete, kTracePlage, kTraceMiddle,
                                                DISPID_REFRESH, kImgAddPlage, kSave};
            Call(m_in.Pick(kDraws));
            return;
        }
        case 3: {
            std::vector<ComVariant> args;
            args.push_back(ComVariant::Long(m_values.Id()));
            args.push_back(m_values.Any(refs));
            Call(kGetPlage, std::move(args));
            return;
        }
        default: {
            const DISPID id = m_in.Pick(kAnyMember);
            const WORD flags = m_in.Pick(kAnyFlags);
            std::vector<ComVariant> args;
            // Between 0 and 10 arguments, regardless of what the chosen member takes.
            for (unsigned n = m_in.Below(11); n > 0; --n) args.push_back(m_values.Any(refs));
            Call(id, std::move(args), flags);
            return;
        }
    }
}

void Session::Input() {
    window::InputInjector& hands = m_container->Hands();
    const unsigned action = m_in.Below(8);
    if (action <= 4) {
        // Only press, release and click draw a button. Move and double click take none, so no byte
        // is spent on it.
        const Button button = action >= 1 && action <= 3 ? AnyButton() : Button::Left;
        const CPoint point = Point();
        const window::Keys keys = Keys();
        switch (action) {
            case 0:
                hands.Move(point, keys);
                return;
            case 1:
                hands.Press(button, point, keys);
                return;
            case 2:
                hands.Release(button, point, keys);
                return;
            case 3:
                hands.Click(button, point, keys);
                return;
            default:
                hands.DoubleClick(point, keys);
                return;
        }
    }
    switch (action) {
        case 5: {
            // A press, a first move of one pixel (which starts the drag of an
            // armed bar), the way to the target and the release there.
            const CPoint from = Point();
            const CPoint to = Point();
            const window::Keys keys = Keys();
            hands.Press(Button::Left, from, keys);
            // At INT_MAX the one-pixel step goes left, because adding 1 would overflow a signed
            // integer.
            hands.Move(CPoint(from.x < INT_MAX ? from.x + 1 : from.x - 1, from.y), keys);
            // Each coordinate is halved before the sum, as INT_MAX + INT_MAX would overflow. From
            // 101 to 50 the midpoint is 50 + 25 = 75. Half of the drags skip this stop.
            if (m_in.Flip()) hands.Move(CPoint(from.x / 2 + to.x / 2, from.y / 2 + to.y / 2), keys);
            hands.Move(to, keys);
            hands.Release(Button::Left, to, keys);
            return;
        }
        case 6: {
            // One time in 16 the key is a code from 1 to 255 instead of one from the table; 0 is
            // not drawn.
            const UINT key = m_in.Byte() < 240 ? m_in.Pick(kKeys) : 1 + m_in.Below(255);
            switch (m_in.Below(3)) {
                case 0:
                    hands.KeyDown(key, Keys());
                    return;
                case 1:
                    hands.KeyUp(key, Keys());
                    return;
                default:
                    hands.KeyPress(key, Keys());
                    return;
            }
        }
        default:
            hands.Wait(m_in.Pick(kWaits));
            return;
    }
}

void Session::Operation() {
    // Repeated case labels are weights: out of nine draws, three populate the control, two are
    // input, and each other kind has one.
    switch (m_in.Below(9)) {
        case 0:
        case 1:
        case 2:
            PopulationCall();
            return;
        case 3:
            AnyCall();
            return;
        case 4:
        case 5:
            Input();
            return;
        case 6:
            if (m_in.Flip()) {
                m_container->Run();
            } else {
                Paint();
            }
            return;
        case 7:
            switch (m_in.Below(4)) {
                case 0: {
                    // The container sizes its control, the form staying.
                    const int width = m_in.Pick(kControlSides);
                    const int height = m_in.Pick(kControlSides);
                    // Only the control's window changes here, so it may become larger or smaller
                    // than the form, or have no area at all.
                    if (CWnd* window = Window()) window->MoveWindow(0, 0, width, height);
                    return;
                }
                case 1: {
                    const CSize size = FormSize();
                    m_container->Resize(size.cx, size.cy);
                    return;
                }
                default: {
                    // A scroll code as the scroll bar sends it, any position.
                    const unsigned code = m_in.Below(10);
                    const unsigned position = m_in.U16();
                    // The message is posted, so it waits in the queue until a later step runs it.
                    // The code is in the low word and the position in the high word: code 3 at
                    // position 200 gives 0x00C80003.
                    if (CWnd* window = Window()) window->PostMessage(WM_VSCROLL, MAKELONG(code, position), 0);
                    return;
                }
            }
        default: {
            // The property set saved and loaded into a fresh control, now
            // and then damaged on the way.
            std::vector<BYTE> state = m_container->SaveState();
            // The emptiness test comes first because there is no index to draw in an empty state.
            // One state in eight then has a single byte changed by XOR; a drawn 0 leaves it as it
            // was.
            if (!state.empty() && m_in.Byte() >= 224) {
                const unsigned at = m_in.Below(static_cast<unsigned>(state.size()));
                state[at] ^= m_in.Byte();
            }
            std::string error;
            // A refused state is an accepted outcome, so the error text is not looked at. When a
            // new control takes over, the OnControlChanged callback reconnects the sink.
            m_container->LoadState(state, &error);
            return;
        }
    }
}

}  // namespace

// The inner block destroys the session, with its container, sink and class registration, before
// the module is asked whether it can unload. Asked inside the block, it would still count objects
// in use.
void RunSession(const std::uint8_t* data, std::size_t size) {
    {
        ByteSource in(data, size);
        Session session(in);
        session.Play();
    }
    if (DllCanUnloadNow() != S_OK) Abort("an object of the module outlives its container");
}

}  // namespace duvo::fuzz
