/*
 * Runs one control on a form, turning the host's calls into automation calls and the control's
 * events into handler calls. Calls that act on the control go through Within, whose outermost
 * level drains the queue in Start, does the work, and ends in Finish. Meanwhile Presented collects
 * changed areas and Fired keeps the first exception of a handler; Finish hands both to the host
 * once the control has stopped running. Names are resolved once by Find, and events are connected
 * only when OnValues is first called.
 */
#include "platform/host/HostedControl.h"

#include <cstdint>
#include <optional>

#include "platform/gdi/CDC.h"
#include "platform/gdi/Recorder.h"
#include "platform/gdi/Surface.h"
#include "platform/host/HostWindows.h"
#include "platform/host/ValueVariant.h"
#include "platform/kernel/LastError.h"
#include "platform/ole/CallFailure.h"
#include "platform/ole/ComBstr.h"
#include "platform/ole/ComCreation.h"
#include "platform/ole/ComDispParams.h"
#include "platform/ole/ComExcepInfo.h"
#include "platform/ole/FunctionSink.h"
#include "platform/ole/HResult.h"
#include "platform/ole/IProvideClassInfo.h"
#include "platform/ole/ITypeLib.h"
#include "platform/ole/Utf16.h"
#include "platform/print/PagePdf.h"

namespace duvo::host {
namespace {

constexpr int kMaxSide = 65536;
// The host's pixels are the screen's: 96 to the inch.
constexpr int kDpi = 96;

int CheckedSide(int side) {
    if (side < 1 || side > kMaxSide)
        throw Error("a control's side is from 1 to " + std::to_string(kMaxSide) + " pixels, not " +
                    std::to_string(side));
    return side;
}

}  // namespace

HostedControl::HostedControl(HostWindows& windows, std::string_view progID, int width, int height)
    : m_windows(windows), m_form(windows.System(), CheckedSide(width), CheckedSide(height)) {
    kernel::SetLastError(ERROR_SUCCESS, "");
    const std::string name(progID);
    CLSID clsid;
    HRESULT hr = CLSIDFromProgID(ole::Utf8ToUtf16(name).c_str(), &clsid);
    if (hr == CO_E_CLASSSTRING) throw Error(name + " is not registered");
    auto site = std::make_unique<COleControlSite>(m_form, CRect(0, 0, width, height));
    if (SUCCEEDED(hr)) hr = site->CreateControl(clsid);
    if (FAILED(hr)) throw Error("cannot create " + name + ": " + ole::DescribeFailure(hr));
    m_control = ole::ComPtr<IUnknown>(site->GetControlUnknown()).As<IDispatch>();
    if (!m_control) throw Error(name + " is no automation object");
    // Kept local until here: a throw above destroys the site while the form it sits on still
    // exists.
    m_site = std::move(site);
    m_site->DoVerb(OLEIVERB_UIACTIVATE);
    // Activation's paints are presented now, while the form is not yet in the map, so they do not
    // count as changes.
    m_windows.Run();
    // What the host is told from now on.
    m_windows.Add(m_form.GetSafeHwnd(), this);
}

HostedControl::~HostedControl() {
    // The sink calls back through a bare pointer to this object, so it is disconnected first. The
    // site goes after the references to its control, and the form, a member, is still there to
    // give its handle at the end.
    if (m_point) m_point->Unadvise(m_cookie);
    m_point = nullptr;
    m_control = nullptr;
    m_site.reset();
    m_windows.Remove(m_form.GetSafeHwnd());
}

int HostedControl::Width() const {
    CRect client;
    m_form.GetClientRect(&client);
    return client.Width();
}

int HostedControl::Height() const {
    CRect client;
    m_form.GetClientRect(&client);
    return client.Height();
}

void HostedControl::Resize(int width, int height) {
    CheckedSide(width);
    CheckedSide(height);
    Within([&] {
        m_form.SetWindowPos(nullptr, 0, 0, width, height, SWP_NOMOVE | SWP_NOZORDER);
        m_site->MoveWindow(CRect(0, 0, width, height));
    });
}

void HostedControl::Input(window::InputEvent event) {
    m_windows.CheckThread();
    event.form = m_form.GetSafeHwnd();
    m_windows.Display().Post(event);
}

void HostedControl::Paint(const PixelBuffer& buffer, const Rect* clip) {
    if (!buffer.pixels || buffer.width < 1 || buffer.height < 1)
        throw Error("Paint: the buffer has no pixels");
    // For a width of 100 the stride is at least 400: 416 is accepted and gives rows of 104 pixels,
    // while 402 is refused because the surface counts its stride in whole pixels.
    if (buffer.stride % 4 != 0 || buffer.stride < std::ptrdiff_t{4} * buffer.width)
        throw Error("Paint: the stride, " + std::to_string(buffer.stride) +
                    " bytes, is not a multiple of 4 of at least 4 times the width, " +
                    std::to_string(buffer.width));
    if (reinterpret_cast<std::uintptr_t>(buffer.pixels) % alignof(gdi::Pixel) != 0)
        throw Error("Paint: the buffer's pixels do not start at a multiple of 4 bytes");
    if (buffer.width > kMaxSide || buffer.height > kMaxSide || buffer.stride / 4 > INT32_MAX)
        throw Error("Paint: the buffer is larger than a control can be");
    Within([&] {
        auto surface =
            std::make_shared<gdi::Surface>(reinterpret_cast<gdi::Pixel*>(buffer.pixels), buffer.width,
                                           buffer.height, static_cast<int>(buffer.stride / 4));
        // A control of 800 by 500 and a buffer of 640 by 600 give an area of 640 by 500, which
        // clip can only shrink.
        CRect area(0, 0, std::min(Width(), buffer.width), std::min(Height(), buffer.height));
        if (clip) area.IntersectRect(area, CRect(clip->left, clip->top, clip->right, clip->bottom));
        if (area.IsRectEmpty()) return;
        const std::unique_ptr<CDC> dc = CDC::FromSurface(surface);
        dc->IntersectClipRect(area);
        // The control is given its full size as bounds; the clip region, not this rectangle,
        // limits what is drawn.
        const HRESULT hr = m_site->Draw(dc.get(), CRect(0, 0, Width(), Height()));
        if (FAILED(hr)) throw Error("Paint: " + ole::DescribeHResult(hr));
        // The raster leaves the top byte 0; the control is opaque.
        for (int y = area.top; y < area.bottom; ++y) {
            gdi::Pixel* row = surface->row(y);
            // Runs over the area only, so the host's pixels outside it keep their alpha;
            // 0x00123456 inside becomes 0xFF123456.
            for (int x = area.left; x < area.right; ++x) row[x] |= 0xFF000000u;
        }
    });
}

void HostedControl::WritePdf(const std::string& path) {
    Within([&] {
        const CSize size(Width(), Height());
        auto surface = std::make_shared<gdi::Surface>(size.cx, size.cy);
        auto records = std::make_shared<gdi::Recorder>();
        const std::unique_ptr<CDC> dc = CDC::FromSurface(surface);
        dc->SetRecorder(records);
        const HRESULT hr = m_site->Draw(dc.get(), CRect(CPoint(), size));
        dc->SetRecorder(nullptr);
        if (FAILED(hr)) throw Error("WritePdf: " + ole::DescribeHResult(hr));
        const std::size_t slash = path.rfind('/');
        const std::string title = slash == std::string::npos ? path : path.substr(slash + 1);
        // At 96 pixels to the inch, a control of 960 by 480 gives a page of 10 by 5 inches.
        const gdi::PrinterGeometry page{size, size, CPoint(), kDpi};
        std::string error;
        if (!print::WritePdfPage(path, title, *records, records->FindSurface(*surface), page, nullptr,
                                 &error))
            throw Error("WritePdf: " + error);
    });
}

// The reference returned stays valid while handlers call back and add names, because a map's
// entries do not move and none is erased; Dispatch relies on this. A name that fails is not kept
// and is asked for again.
const HostedControl::Member& HostedControl::Find(std::string_view name) {
    const auto found = m_members.find(name);
    if (found != m_members.end()) return found->second;
    const ole::ComBstr wide = ole::ComBstr::FromUtf8(name);
    LPOLESTR names[] = {wide.get()};
    Member member;
    if (FAILED(m_control->GetIDsOfNames(IID_NULL, names, 1, 0, &member.id)))
        throw Error(std::string(name) + ": unknown name");
    UINT count = 0;
    ole::ComPtr<ITypeInfo> type;
    if (SUCCEEDED(m_control->GetTypeInfoCount(&count)) && count > 0 &&
        SUCCEEDED(m_control->GetTypeInfo(0, 0, type.Out())) && type && type->GetInterfaceDesc()) {
        if (const ole::MemberDesc* desc = type->GetInterfaceDesc()->Find(member.id)) {
            member.described = desc->kind == ole::MemberKind::Method;
            for (const ole::ParamDesc& param : desc->params) member.params.push_back(param.type);
        }
    }
    return m_members.emplace(std::string(name), member).first->second;
}

Value HostedControl::Dispatch(std::string_view name, WORD flags, std::vector<Value>& args) {
    const Member& member = Find(name);
    std::vector<ole::ComVariant> variants;
    variants.reserve(args.size());
    // The storage of by-reference arguments, each pointed at by its argument.
    std::vector<std::pair<std::size_t, ole::ComVariant>> slots;
    // The room is needed for more than speed: a slot's address goes into its argument, and growing
    // the vector would move the slots away from under it.
    slots.reserve(args.size());
    for (std::size_t k = 0; k < args.size(); ++k) {
        const VARTYPE declared = k < member.params.size() ? member.params[k] : VARTYPE{VT_VARIANT};
        if (!(declared & VT_BYREF)) {
            variants.push_back(ToVariant(args[k]));
            continue;
        }
        const auto type = static_cast<VARTYPE>(declared & ~VT_BYREF);
        ole::ComVariant slot;
        if (type == (VT_ARRAY | VT_UI1)) {
            const Bytes* bytes = std::get_if<Bytes>(&args[k]);
            // Nothing is accepted here too, and becomes an empty array for the control to work on.
            if (!bytes && !std::holds_alternative<std::monostate>(args[k]))
                throw Error(std::string(name) + ": type mismatch in argument " + std::to_string(k + 1));
            slot = ByteArray(bytes ? *bytes : Bytes());
        } else if (type == VT_VARIANT) {
            slot = ToVariant(args[k]);
        } else {
            const ole::ComVariant given = ToVariant(args[k]);
            // The slot must have exactly the declared type, since the control writes through a
            // bare pointer: VT_BYREF|VT_I4 needs a VT_I4 slot. A value that does not convert
            // throws before the control is called.
            if (FAILED(VariantChangeType(&slot.get(), &given.get(), 0, type)))
                throw Error(std::string(name) + ": type mismatch in argument " + std::to_string(k + 1));
        }
        slots.emplace_back(k, std::move(slot));
        VARIANT ref;
        VariantInit(&ref);
        ref.vt = declared;
        // A variant reference points at the slot itself, others at its value.
        ole::ComVariant& held = slots.back().second;
        ref.byref = type == VT_VARIANT ? &held.get() : ole::ValueAddress(held.get());
        // Clearing a by-reference variant frees nothing, so the slot stays the owner of the value.
        variants.push_back(ole::ComVariant::Attach(ref));
    }
    ole::ComDispParams params = flags == DISPATCH_PROPERTYPUT
                                    ? ole::ComDispParams::ForPut(std::move(variants[0]))
                                    : ole::ComDispParams(std::move(variants));
    // The control may lose its last other reference while it runs.
    const ole::ComPtr<IDispatch> keep(m_control);
    VARIANT result;
    VariantInit(&result);
    ole::ComExcepInfo exception;
    UINT argError = ~0u;
    const HRESULT hr =
        keep->Invoke(member.id, IID_NULL, 0, flags, params.get(), &result, exception.get(), &argError);
    // Owned before the result code is checked, so it is freed on the failing path too.
    const ole::ComVariant owned = ole::ComVariant::Attach(result);
    if (FAILED(hr))
        throw Error(std::string(name) + ": " +
                    ole::DescribeCallFailure(
                        hr, member.described ? std::optional(member.params.size()) : std::nullopt,
                        params.get()->cArgs, argError, *exception));
    // Only by-reference arguments come back; k says which, as by-value ones have no slot and keep
    // the caller's value.
    for (auto& [k, slot] : slots) {
        std::optional<Value> back = FromVariant(slot.get());
        if (!back)
            throw Error(std::string(name) + ": argument " + std::to_string(k + 1) +
                        " came back of no type a value stands for");
        args[k] = std::move(*back);
    }
    std::optional<Value> value = FromVariant(owned.get());
    if (!value) throw Error(std::string(name) + ": the result is of no type a value stands for");
    return std::move(*value);
}

Value HostedControl::Get(std::string_view property) {
    std::vector<Value> none;
    return Within([&] { return Dispatch(property, DISPATCH_PROPERTYGET, none); });
}

void HostedControl::Put(std::string_view property, const Value& value) {
    std::vector<Value> args{value};
    Within([&] { Dispatch(property, DISPATCH_PROPERTYPUT, args); });
}

Value HostedControl::Invoke(std::string_view method, std::vector<Value>& args) {
    // Both flags are passed, so a property that takes arguments can be read by the same call as a
    // method.
    return Within([&] { return Dispatch(method, DISPATCH_METHOD | DISPATCH_PROPERTYGET, args); });
}

// Goes from the class information to the default source interface, finds its description in the
// type library, and connects a sink to the connection point for it. A step that fails throws.
void HostedControl::ConnectEvents(std::string_view event) {
    const std::string noEvents = std::string(event) + ": the control has no events";
    const auto provider = m_control.As<IProvideClassInfo>();
    ole::ComPtr<ITypeInfo> classInfo;
    if (!provider || FAILED(provider->GetClassInfo(classInfo.Out())) || !classInfo->GetCoClassDesc())
        throw Error(noEvents);
    const IID iid = classInfo->GetCoClassDesc()->Implemented(IMPLTYPEFLAG_FDEFAULT | IMPLTYPEFLAG_FSOURCE);
    ole::ComPtr<ITypeLib> library;
    ole::ComPtr<ITypeInfo> eventInfo;
    if (FAILED(classInfo->GetContainingTypeLib(library.Out(), nullptr)) ||
        FAILED(library->GetTypeInfoOfGuid(iid, eventInfo.Out())) || !eventInfo->GetInterfaceDesc())
        throw Error(noEvents);
    const auto container = m_control.As<IConnectionPointContainer>();
    ole::ComPtr<IConnectionPoint> point;
    if (!container || FAILED(container->FindConnectionPoint(iid, point.Out()))) throw Error(noEvents);
    const auto sink = ole::MakeCom<ole::FunctionSink>(
        [this](DISPID id, std::span<const VARIANT> args) { Fired(id, args); });
    DWORD cookie = 0;
    const HRESULT hr = point->Advise(sink.As<IUnknown>().get(), &cookie);
    if (FAILED(hr)) throw Error(std::string(event) + ": " + ole::DescribeHResult(hr));
    // The members are set only after Advise succeeds: a failure leaves m_point null, and the next
    // OnValues tries again.
    m_events = *eventInfo->GetInterfaceDesc();
    m_point = std::move(point);
    m_cookie = cookie;
}

void HostedControl::OnValues(std::string_view event, EventHandler handler) {
    if (!m_point) ConnectEvents(event);
    const ole::MemberDesc* member = m_events.Find(event);
    if (!member || member->kind != ole::MemberKind::Method)
        throw Error(std::string(event) + ": unknown event");
    if (handler)
        m_handlers[member->id] = std::move(handler);
    else
        m_handlers.erase(member->id);
}

void HostedControl::Fired(DISPID id, std::span<const VARIANT> args) {
    const auto found = m_handlers.find(id);
    // After one handler has thrown, events are dropped until Finish has passed the exception on.
    if (found == m_handlers.end() || m_thrown) return;
    // The handler may replace or remove itself.
    const EventHandler handler = found->second;
    const ole::MemberDesc* member = m_events.Find(id);
    const std::string name = member ? member->name : "event " + std::to_string(id);
    try {
        std::vector<Value> values;
        for (std::size_t k = 0; k < args.size(); ++k) {
            std::optional<Value> value = FromVariant(args[k]);
            if (!value)
                throw Error(name + ": argument " + std::to_string(k + 1) +
                            " is of no type a value stands for");
            values.push_back(std::move(*value));
        }
        // Counted as a call, so what the handler asks of the control nests in it and does not run
        // Finish each time.
        Within([&] { handler(values); });
    } catch (...) {
        // The exception must not pass through the control's own code, so it waits in m_thrown; the
        // first one wins.
        if (!m_thrown) m_thrown = std::current_exception();
    }
}

void HostedControl::Presented(const CRect& area) {
    if (!area.IsRectEmpty()) m_changed.push_back({area.left, area.top, area.right, area.bottom});
}

void HostedControl::Start() {
    m_windows.CheckThread();
    // Raises the depth so that calls made by handlers during this run nest, instead of starting
    // and finishing on their own.
    const Depth inside(m_depth);
    m_windows.Run();
}

void HostedControl::Finish() {
    {
        // The count drops again before the invalidation handler is called, so a Paint from it is
        // an outermost call of its own.
        const Depth inside(m_depth);
        m_windows.Run();
    }
    std::vector<Rect> changed;
    // Taken out first, because such a call can add new areas while the loop below runs.
    changed.swap(m_changed);
    if (m_onInvalidate)
        for (const Rect& area : changed) m_onInvalidate(area);
    // The exchange empties m_thrown before throwing, so the next call does not throw it again.
    if (m_thrown) std::rethrow_exception(std::exchange(m_thrown, nullptr));
}

}  // namespace duvo::host
