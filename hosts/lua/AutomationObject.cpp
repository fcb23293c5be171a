/*
 * Looks up members by name and caches them, and connects an object's events to Lua on the first
 * request for a handler. Member resolves a DISPID once and adds what type information tells.
 * SetHandler stores functions by DISPID in a registry table that the sink reads when an event
 * fires, so a change takes effect without connecting again. Disconnect undoes the connection and
 * has to run while the Lua state is still usable.
 */
#include "AutomationObject.h"

#include "RaiseError.h"
#include "lauxlib.h"
#include "platform/ole/ComBstr.h"
#include "platform/ole/IProvideClassInfo.h"
#include "platform/ole/ITypeLib.h"

namespace duvo::lua {
namespace {

// What the object's type information tells of member id, if anything.
void Describe(IDispatch* object, MemberInfo& info) {
    // Each early return leaves info as it was: kind unknown and not described, which makes Index
    // find the kind by trying a get.
    UINT count = 0;
    if (FAILED(object->GetTypeInfoCount(&count)) || count == 0) return;
    ole::ComPtr<ITypeInfo> typeInfo;
    if (FAILED(object->GetTypeInfo(0, 0, typeInfo.Out())) || !typeInfo) return;
    const ole::InterfaceDesc* desc = typeInfo->GetInterfaceDesc();
    const ole::MemberDesc* member = desc ? desc->Find(info.id) : nullptr;
    if (!member) return;
    info.described = true;
    info.kind =
        member->kind == ole::MemberKind::Property ? MemberInfo::Kind::Property : MemberInfo::Kind::Method;
    // Types keep their VT_BYREF flag; CallMethod uses it to decide which arguments need a slot.
    for (const ole::ParamDesc& p : member->params) info.params.push_back(p.type);
    info.result = member->type;
}

}  // namespace

MemberInfo& AutomationObject::Member(lua_State* L, const std::string& name) {
    const auto found = m_members.find(name);
    if (found != m_members.end()) return found->second;
    const ole::ComBstr wide = ole::ComBstr::FromUtf8(name);
    LPOLESTR names[] = {wide.get()};
    MemberInfo info;
    // A failed lookup is not cached, so the name is asked for again next time.
    if (FAILED(m_object->GetIDsOfNames(IID_NULL, names, 1, 0, &info.id))) {
        RaiseError(L, "%s: unknown name", name.c_str());
    }
    Describe(m_object.get(), info);
    // Callers hold on to this reference and Index writes the kind through it, so entries must not
    // be erased while the object lives.
    return m_members.emplace(name, std::move(info)).first->second;
}

// Finds the coclass's default source interface, its description and its connection point, then
// advises a sink. The fields are set only after Advise succeeds, so a failure leaves the object
// unconnected and a later SetHandler starts over.
void AutomationObject::ConnectEvents(lua_State* L, const std::string& name) {
    const char* const noEvents = "%s: the object has no events";
    const auto provider = m_object.As<IProvideClassInfo>();
    ole::ComPtr<ITypeInfo> classInfo;
    if (!provider || FAILED(provider->GetClassInfo(classInfo.Out())) || !classInfo->GetCoClassDesc()) {
        RaiseError(L, noEvents, name.c_str());
    }
    const IID iid = classInfo->GetCoClassDesc()->Implemented(IMPLTYPEFLAG_FDEFAULT | IMPLTYPEFLAG_FSOURCE);
    ole::ComPtr<ITypeLib> library;
    ole::ComPtr<ITypeInfo> eventInfo;
    if (FAILED(classInfo->GetContainingTypeLib(library.Out(), nullptr)) ||
        FAILED(library->GetTypeInfoOfGuid(iid, eventInfo.Out())) || !eventInfo->GetInterfaceDesc()) {
        RaiseError(L, noEvents, name.c_str());
    }
    const auto container = m_object.As<IConnectionPointContainer>();
    ole::ComPtr<IConnectionPoint> point;
    if (!container || FAILED(container->FindConnectionPoint(iid, point.Out()))) {
        RaiseError(L, noEvents, name.c_str());
    }

    lua_newtable(L);
    const int handlers = luaL_ref(L, LUA_REGISTRYINDEX);
    auto sink = ole::MakeCom<LuaEventSink>(Session::Of(L), handlers, *eventInfo->GetInterfaceDesc());
    DWORD cookie = 0;
    const HRESULT hr = point->Advise(sink.As<IUnknown>().get(), &cookie);
    if (FAILED(hr)) {
        // No sink was stored, so Disconnect would never release this table.
        luaL_unref(L, LUA_REGISTRYINDEX, handlers);
        RaiseError(L, "%s: %s", name.c_str(), ole::DescribeHResult(hr).c_str());
    }
    m_events = *eventInfo->GetInterfaceDesc();
    m_point = std::move(point);
    m_sink = std::move(sink);
    m_cookie = cookie;
    m_handlers = handlers;
}

void AutomationObject::SetHandler(lua_State* L, const std::string& name, int fn) {
    // m_sink also serves as the mark of being connected. The event's name can be checked only
    // after connecting, so an unknown event raises with the connection left in place.
    if (!m_sink) ConnectEvents(L, name);
    const ole::MemberDesc* event = m_events.Find(name);
    if (!event || event->kind != ole::MemberKind::Method) RaiseError(L, "%s: unknown event", name.c_str());
    lua_rawgeti(L, LUA_REGISTRYINDEX, m_handlers);
    // The handler table was pushed just before, so fn must be an absolute index; a negative one
    // would now name another value.
    lua_pushvalue(L, fn);
    // Replaces any earlier handler of the event; nil clears the entry.
    lua_rawseti(L, -2, event->id);
    lua_pop(L, 1);
}

void AutomationObject::Disconnect(lua_State* L) {
    if (!m_sink) return;
    // Silences the sink first, so no handler runs even if the object fires during Unadvise or
    // keeps its reference to the sink.
    m_sink->Detach();
    m_point->Unadvise(m_cookie);
    luaL_unref(L, LUA_REGISTRYINDEX, m_handlers);
    // Makes a second Disconnect return at once.
    m_sink = nullptr;
    m_point = nullptr;
    m_handlers = LUA_NOREF;
}

}  // namespace duvo::lua
