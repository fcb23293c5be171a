/*
 * Holds the type-independent half of a dispatch table: the member list, name lookup, and the work
 * done around a handler. Each member is kept twice, in m_entries with all the parameters a handler
 * receives and in m_declared with those that type information shows, and the two lists keep the
 * same order. The derived table's Invoke runs Prepare, then the handler at the index Prepare
 * found, then Finish if the handler succeeded. Members are described first, and the SetMinArgs and
 * SetHelp calls apply to the latest one added.
 */
#include "DispatchTableBase.h"

#include <algorithm>
#include <cassert>
#include <new>

#include "ComBstr.h"
#include "Utf16.h"

namespace duvo::ole {
namespace {

// The value a parameter the caller left out takes: the zero of its type.
ComVariant ZeroOf(VARTYPE type) {
    switch (type) {
        case VT_I2:
            return ComVariant::Short(0);
        case VT_I4:
            return ComVariant::Long(0);
        case VT_UI1:
            return ComVariant::Byte(0);
        case VT_R8:
            return ComVariant::Double(0);
        case VT_BOOL:
            return ComVariant::Bool(false);
        case VT_BSTR:
            return ComVariant::String(ComBstr());
        case VT_DISPATCH:
            return ComVariant::Dispatch(nullptr);
        case VT_UNKNOWN:
            return ComVariant::Unknown(nullptr);
        // A left-out VT_VARIANT parameter lands here, so its handler sees a default ComVariant and
        // not a typed zero.
        default:
            return ComVariant();
    }
}

// One argument to its parameter's type.
HRESULT Coerce(const VARIANT& arg, VARTYPE type, ComVariant& out) {
    // Tested first because VariantChangeType has no conversion to VT_VARIANT; the argument keeps
    // its own type, provided that type is valid.
    if (type == VT_VARIANT) {
        if (!IsValidVarType(arg.vt)) return DISP_E_BADVARTYPE;
        out = ComVariant(arg);
        return S_OK;
    }
    if (type & VT_BYREF) {
        VARIANT ref;
        VariantInit(&ref);
        ref.vt = type;
        if (arg.vt == type) {
            ref.byref = arg.byref;
        } else if (arg.vt == (VT_BYREF | VT_VARIANT) && arg.pvarVal &&
                   arg.pvarVal->vt == static_cast<VARTYPE>(type & ~VT_BYREF)) {
            ref.byref = ValueAddress(*arg.pvarVal);
        }
        // Reached with a null address when neither form matched, and also when the caller's
        // reference was itself null, so a handler never gets a null by-reference argument.
        if (!ref.byref) return DISP_E_TYPEMISMATCH;
        out = ComVariant::Attach(ref);
        return S_OK;
    }
    // The caller's argument stays unchanged, as the conversion goes to out. For a VT_I2 parameter,
    // a VT_I4 of 7 becomes a short 7, while 70000 gives DISP_E_OVERFLOW.
    return VariantChangeType(&out.get(), &arg, 0, type);
}

}  // namespace

DispatchTableBase::DispatchTableBase(std::string name, REFIID iid, std::string help, WORD flags)
    : m_declared{std::move(name), iid, std::move(help), flags} {}

// Appends to both lists, so that an index or back() means the same member in each. Until
// SetMinArgs says otherwise, every parameter is required.
void DispatchTableBase::AddMember(MemberDesc member) {
    assert(std::none_of(m_entries.begin(), m_entries.end(),
                        [&](const Entry& e) {
                            return e.member.id == member.id || NamesEqual(e.member.name, member.name);
                        }) &&
           "DispatchTable: two members with the same DISPID or name");
    m_declared.members.push_back(member);
    // Counted before the move below, which may leave params empty.
    const std::size_t all = member.params.size();
    m_entries.push_back({std::move(member), all});
}

// Shortens only the declared copy. With three parameters and minArgs 1, type information shows
// one, while the entry keeps three and Prepare accepts one to three arguments.
void DispatchTableBase::SetMinArgs(std::size_t minArgs) {
    assert(!m_entries.empty() && m_entries.back().member.kind == MemberKind::Method &&
           minArgs <= m_entries.back().member.params.size() &&
           "DispatchTable::MinArgs: after a method, at most its parameter count");
    Entry& e = m_entries.back();
    // ZeroOf has no address to offer for a reference, so the optional tail may hold values only.
    assert(std::none_of(e.member.params.begin() + static_cast<std::ptrdiff_t>(minArgs), e.member.params.end(),
                        [](const ParamDesc& p) { return (p.type & VT_BYREF) != 0; }) &&
           "DispatchTable::MinArgs: a by-reference parameter cannot be left out");
    e.minArgs = minArgs;
    m_declared.members.back().params.resize(minArgs);
}

void DispatchTableBase::SetHelp(std::string help) {
    assert(!m_entries.empty() && "DispatchTable::Help: after a member");
    m_entries.back().member.help = help;
    m_declared.members.back().help = std::move(help);
}

HRESULT DispatchTableBase::GetIDsOfNames(REFIID iid, LPOLESTR* names, UINT count, DISPID* ids) const {
    if (iid != IID_NULL) return DISP_E_UNKNOWNINTERFACE;
    if (!names || !ids) return E_POINTER;
    if (count == 0) return E_INVALIDARG;
    // Filled before any lookup, so the later failures leave defined ids. With count 3 and a known
    // member name, ids[0] gets its DISPID, the other two stay DISPID_UNKNOWN, and the result is
    // DISP_E_UNKNOWNNAME.
    std::fill(ids, ids + count, DISPID_UNKNOWN);
    if (!names[0]) return DISP_E_UNKNOWNNAME;
    std::string name;
    try {
        name = Utf16ToUtf8(names[0]);  // NUL-terminated, not a BSTR
    } catch (const std::bad_alloc&) {
        return E_OUTOFMEMORY;
    }
    const auto it = std::find_if(m_entries.begin(), m_entries.end(),
                                 [&](const Entry& e) { return NamesEqual(e.member.name, name); });
    if (it == m_entries.end()) return DISP_E_UNKNOWNNAME;
    ids[0] = it->member.id;
    return count == 1 ? S_OK : DISP_E_UNKNOWNNAME;
}

HRESULT DispatchTableBase::Prepare(DISPID id, REFIID iid, WORD flags, DISPPARAMS* params,
                                   EXCEPINFO* exception, UINT* argError, Prepared& p) const {
    if (iid != IID_NULL) return DISP_E_UNKNOWNINTERFACE;
    if (!params) return E_POINTER;
    if ((params->cArgs > 0 && !params->rgvarg) || (params->cNamedArgs > 0 && !params->rgdispidNamedArgs)) {
        return E_POINTER;
    }
    // Named arguments are counted in cArgs too, so there cannot be more of them than arguments.
    if (params->cNamedArgs > params->cArgs) return E_INVALIDARG;
    const auto it =
        std::find_if(m_entries.begin(), m_entries.end(), [id](const Entry& e) { return e.member.id == id; });
    if (it == m_entries.end()) return DISP_E_MEMBERNOTFOUND;
    const MemberDesc& member = it->member;

    std::vector<VARTYPE> types;  // of the arguments the handler receives
    // The member's kind picks the branch together with the flags: DISPATCH_METHOD |
    // DISPATCH_PROPERTYGET reads a property but calls a method. Put is tested before get, so it
    // wins when both bits are set.
    if (member.kind == MemberKind::Property && (flags & DISPATCH_PROPERTYPUT)) {
        p.access = Access::Put;
        if (params->cArgs != 1) return DISP_E_BADPARAMCOUNT;
        if (params->cNamedArgs != 1 || params->rgdispidNamedArgs[0] != DISPID_PROPERTYPUT) {
            return DISP_E_PARAMNOTFOUND;
        }
        types.push_back(member.type);
    } else if (member.kind == MemberKind::Property && (flags & DISPATCH_PROPERTYGET)) {
        p.access = Access::Get;
        if (params->cNamedArgs > 0) return DISP_E_NONAMEDARGS;
        if (params->cArgs != 0) return DISP_E_BADPARAMCOUNT;
    } else if (member.kind == MemberKind::Method && (flags & DISPATCH_METHOD)) {
        p.access = Access::Call;
        if (params->cNamedArgs > 0) return DISP_E_NONAMEDARGS;
        if (params->cArgs < it->minArgs || params->cArgs > member.params.size()) return DISP_E_BADPARAMCOUNT;
        for (const ParamDesc& param : member.params) types.push_back(param.type);
    } else {
        return DISP_E_MEMBERNOTFOUND;
    }

    // Every argument is coerced before the handler runs, so that a call that
    // fails leaves the object as it was.
    std::vector<ComVariant> args;
    args.reserve(types.size());
    for (std::size_t k = 0; k < types.size(); ++k) {
        // Must come before the position is computed, since the unsigned subtraction would wrap
        // once k reaches cArgs.
        if (k >= params->cArgs) {
            args.push_back(ZeroOf(types[k]));
            continue;
        }
        // With three arguments, k = 0 reads rgvarg[2] and k = 2 reads rgvarg[0].
        const UINT position = params->cArgs - 1 - static_cast<UINT>(k);  // arguments arrive last first
        ComVariant value;
        const HRESULT hr = Coerce(params->rgvarg[position], types[k], value);
        if (FAILED(hr)) {
            if (argError) *argError = position;
            return hr;
        }
        args.push_back(std::move(value));
    }
    // The derived table finds its handlers by this index, so they must be added in the same order
    // as the entries.
    p.index = static_cast<std::size_t>(it - m_entries.begin());
    // Filled last, so p.call is empty after every failure above; Invoke's catch block relies on
    // that to choose between Fail and E_FAIL.
    p.call.emplace(member, std::move(args), exception, m_declared.name);
    return S_OK;
}

void DispatchTableBase::Finish(Prepared& p, VARIANT* result) const {
    const MemberDesc& member = m_entries[p.index].member;
    ComVariant& value = p.call->Result();
    // Whatever a put or a method without a result left in Result() is dropped, and the caller gets
    // an empty variant.
    if (p.access == Access::Put || (member.type == VT_EMPTY && p.access == Access::Call)) {
        value.Clear();
    } else if (member.type != VT_VARIANT && value.vt() != member.type) {
        // VariantChangeType allows source and destination to be the same variant.
        const HRESULT hr = VariantChangeType(&value.get(), &value.get(), 0, member.type);
        assert(SUCCEEDED(hr) && "DispatchTable: a handler's result does not coerce to the member's type");
        if (FAILED(hr)) value.Clear();
    }
    // Detach hands the value to the caller, who must clear it. The old content of *result is
    // overwritten without being released.
    if (result) *result = value.Detach();
}

}  // namespace duvo::ole
