/*
 * Hosts the control in a container made from the module linked into the program and drives it
 * through IDispatch and injected input. An event sink turns what the control fires into lines of
 * text, and failed calls add theirs to the same list, so the order of things is kept. Heard runs
 * the container, returns the lines gathered and empties the list; Gestures uses it after each
 * gesture to tell their events apart. The sink also answers a deletion request by deleting the
 * bar, as an application would.
 */
#include "HostileHost.h"

#include <stdexcept>

#include "model/DUVOCtrl.h"
#include "model/DUVOEvents.h"
#include "module/ClassIds.h"
#include "module/Module.h"
#include "platform/ole/ComDispParams.h"
#include "platform/ole/ComExcepInfo.h"
#include "platform/ole/IClassFactory.h"
#include "platform/window/VirtualKeys.h"
#include "support/EventNames.h"

namespace hostile {

namespace {

using duvo::ole::ComVariant;
using Button = duvo::window::InputEvent::Button;

// The control's class factory from the module linked into the program.
duvo::ole::ComPtr<IClassFactory> ModuleClassFactory() {
    // The module's entry point is called directly, so no registry entry is needed to find the
    // class.
    duvo::ole::ComPtr<IClassFactory> factory;
    DllGetClassObject(CLSID_DUVO, IID_IClassFactory, reinterpret_cast<void**>(factory.Out()));
    return factory;
}

ComVariant L(LONG v) { return ComVariant::Long(v); }
ComVariant S(const char* utf8) { return ComVariant::Utf8(utf8); }

// Covers three variant types; a value of another type is logged as a question mark instead of
// failing.
std::string Text(const VARIANT& v) {
    if (v.vt == VT_I4) return std::to_string(v.lVal);
    if (v.vt == VT_I2) return std::to_string(v.iVal);
    if (v.vt == VT_BSTR) return duvo::ole::BstrToUtf8(v.bstrVal);
    return "?";
}

// The positions of the gestures: inside bar 501 in the default layout, and
// one day column to the right of it.
const CPoint kSurLaPlage(200, 80);
const CPoint kUnJourPlusLoin(235, 80);
constexpr std::uint64_t kPause = 600;  // longer than a double click

}  // namespace

// The container creates CLSID_DUVO, which m_served offers with the linked module's factory. A
// throw from this constructor skips the destructor, so Unadvise runs only after Advise has
// succeeded.
Host::Host(int width, int height)
    : m_served(CLSID_DUVO, ModuleClassFactory()), m_container(width, height, CLSID_DUVO) {
    if (m_container.Failed()) throw std::runtime_error(m_container.Error());
    const auto points = duvo::ole::ComPtr<IDispatch>(m_container.Control()).As<IConnectionPointContainer>();
    if (!points || FAILED(points->FindConnectionPoint(IID_DDUVOEvents, m_point.Out())))
        throw std::runtime_error("no event connection point");
    m_sink = duvo::ole::MakeCom<duvo::ole::FunctionSink>([this](DISPID id, std::span<const VARIANT> args) {
        // Logged by name alone, so the text does not depend on the button or the position.
        if (id == DISPID_MOUSEDOWN) {
            m_events.push_back(EventName(id));
            return;
        }
        std::string line = EventName(id);
        for (const VARIANT& v : args) line += " " + Text(v);
        // Recorded before the deletion below, so that whatever the nested call adds comes after
        // the event that caused it.
        m_events.push_back(line);
        // The host deletes what the user asked to delete.
        if (id == kEventDeletePlage && !args.empty())
            Call("DeletePlage", {L(args[0].vt == VT_I2 ? args[0].iVal : args[0].lVal)});
    });
    if (FAILED(m_point->Advise(m_sink.get(), &m_cookie))) throw std::runtime_error("no event sink");
}

// The sink's lambda holds this, so the connection has to end before the Host is gone.
Host::~Host() { m_point->Unadvise(m_cookie); }

DISPID Host::IdOf(const char* name) const {
    // Widens byte by byte, which is right for ASCII names and not for UTF-8 beyond them.
    const std::u16string wide(name, name + std::char_traits<char>::length(name));
    LPOLESTR names[] = {const_cast<LPOLESTR>(wide.c_str())};
    // Stays DISPID_UNKNOWN if the lookup leaves it unset.
    DISPID id = DISPID_UNKNOWN;
    m_container.Control()->GetIDsOfNames(IID_NULL, names, 1, 0, &id);
    return id;
}

// A refusal becomes a line among the events rather than an exception, so a run goes on and Heard
// shows where it happened.
void Host::Put(const char* name, ComVariant value) {
    duvo::ole::ComDispParams params = duvo::ole::ComDispParams::ForPut(std::move(value));
    duvo::ole::ComExcepInfo exception;
    if (FAILED(m_container.Control()->Invoke(IdOf(name), IID_NULL, 0, DISPATCH_PROPERTYPUT, params.get(),
                                             nullptr, exception.get(), nullptr)))
        m_events.push_back(std::string(name) + " failed");
}

void Host::Call(const char* name, std::vector<ComVariant> args) {
    duvo::ole::ComDispParams params(std::move(args));
    duvo::ole::ComExcepInfo exception;
    VARIANT result;
    // Set to empty first, because VariantClear below reads the type even when the call failed and
    // stored no result.
    VariantInit(&result);
    if (FAILED(m_container.Control()->Invoke(IdOf(name), IID_NULL, 0, DISPATCH_METHOD, params.get(), &result,
                                             exception.get(), nullptr)))
        m_events.push_back(std::string(name) + " failed");
    VariantClear(&result);
}

// The order follows the references: bar 501 names item 10 and bar 502 item 11, and AddJour names
// bar 502. That bar is given no dates of its own, just the morning of 23 February.
void Host::Plan() {
    Call("AddGroupe", {L(1), S("Atelier"), S(""), L(0xC0C0C0), L(0xFFFFFF), L(0x404040)});
    Call("AddItem", {L(10), S("Dupont"), S(""), L(0xFFFFFF), L(0xFFFFFF), L(0x808080), L(1)});
    Call("AddItem", {L(11), S("Martin"), S(""), L(0xFFFFFF), L(0xFFFFFF), L(0x808080), L(1)});
    Call("AddPlage", {L(1), L(501), S("Pose"), S("Commande 1047"), L(0x1062C4), L(0), L(10), S("20050222"),
                      S("20050224")});
    Call("AddPlage", {L(2), L(502), S("Jours"), S(""), L(0x2E8B57), L(0), L(11), S(""), S("")});
    Call("AddJour", {L(502), S("20050223"), S("08:00"), S("12:00")});
}

// The first Run works off what is pending, the invalidation then marks the whole window, and the
// second Run lets the painting happen.
void Host::Paint() {
    m_container.Run();
    if (auto* window = dynamic_cast<CWnd*>(m_container.Control())) window->Invalidate(FALSE);
    m_container.Run();
}

std::string Host::Heard() {
    // Lets pending work fire its events first; as the list is emptied below, a line is returned
    // once.
    m_container.Run();
    std::string text;
    for (const std::string& e : m_events) text += (text.empty() ? "" : " ") + e;
    m_events.clear();
    return text;
}

std::string Host::Gestures() {
    duvo::window::InputInjector& hands = m_container.Hands();
    std::string heard = Heard();
    auto then = [&] {
        // Longer than a double click, so the next press is not joined to the gesture before it.
        hands.Wait(kPause);
        heard += " | " + Heard();
    };
    hands.Click(Button::Left, kSurLaPlage);
    then();
    hands.DoubleClick(kSurLaPlage);
    then();
    hands.Press(Button::Left, kSurLaPlage);
    // A move of one pixel comes before the jump to the next day column, so that the drag has begun
    // when the pointer gets there.
    hands.Move(CPoint(kSurLaPlage.x + 1, kSurLaPlage.y));
    hands.Move(kUnJourPlusLoin);
    hands.Release(Button::Left, kUnJourPlusLoin);
    then();
    // Acts on the bar the earlier gestures left selected; if the control asks for its deletion,
    // the sink carries it out.
    hands.KeyPress(VK_DELETE);
    then();
    return heard;
}

// The cast can reach the class behind the interface because the control comes from the module
// linked into this program; the reference holds while the container keeps the control.
const CDUVOCtrl& Host::Model() const { return *dynamic_cast<const CDUVOCtrl*>(m_container.Control()); }

}  // namespace hostile
