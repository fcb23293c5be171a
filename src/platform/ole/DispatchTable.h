// A class's dispatch interface described once: each member's name, DISPID,
// kind, parameter names and types, result type and help string, with the
// handler that serves it. GetIDsOfNames, Invoke and the type information all
// come from that one description.
//
//   const DispatchTable<CPlanner>& CPlanner::DispatchMap() {
//       using P = duvo::ole::ParamDesc;
//       static const auto table = duvo::ole::DispatchTable<CPlanner>("_DPlanner", IID_DPlanner, "...")
//           .Property("Days", 1, VT_I4, &CPlanner::m_nDays, &CPlanner::OnDaysChanged)
//           .Method("AddRow", 2, VT_EMPTY, {P{"Id", VT_I4}, P{"Label", VT_BSTR}},
//                   [](CPlanner& self, duvo::ole::DispatchCall& call) {
//                       self.AddRow(call.Long(0), call.String(1));
//                   })
//           .Help("Adds a row");
//       return table;
//   }
//
// A handler is called as handler(object, call) and returns an HRESULT or
// nothing (then S_OK). It reads its arguments from the DispatchCall, sets
// call.Result() for a get or a method with a result, and may report a
// failure with call.Fail(text). A handler that throws std::bad_alloc gives
// E_OUTOFMEMORY, any other std::exception a DISP_E_EXCEPTION with its text.
#pragma once

#include <cassert>
#include <exception>
#include <functional>
#include <new>
#include <type_traits>

#include "DispatchTableBase.h"
#include "TypeFlags.h"

namespace duvo::ole {

template <class T>
class DispatchTable : public DispatchTableBase {
public:
    using Handler = std::function<HRESULT(T&, DispatchCall&)>;

    // flags: TYPEFLAG_ bits of the interface (TYPEFLAG_FDISPATCHABLE is
    // always added).
    DispatchTable(std::string name, REFIID iid, std::string help = {}, WORD flags = 0)
        : DispatchTableBase(std::move(name), iid, std::move(help),
                            static_cast<WORD>(flags | TYPEFLAG_FDISPATCHABLE)) {}

    // A property read by get (which sets call.Result()) and written by put
    // (which reads call's argument 0, already of the property's type).
    template <class Get, class Put>
    DispatchTable& Property(std::string name, DISPID id, VARTYPE type, Get get, Put put) {
        AddMember({std::move(name), id, MemberKind::Property, type});
        m_handlers.push_back({Wrap(std::move(get)), Wrap(std::move(put))});
        return *this;
    }

    // A property kept in a field of T: LONG for VT_I4 or VT_BOOL (TRUE or
    // FALSE stored, VARIANT_TRUE or VARIANT_FALSE shown), SHORT for VT_I2,
    // double for VT_R8, CString for VT_BSTR. changed, when given, runs after
    // each write.
    template <class F>
    DispatchTable& Property(std::string name, DISPID id, VARTYPE type, F T::*field,
                            void (T::*changed)() = nullptr) {
        static_assert(std::is_same_v<F, LONG> || std::is_same_v<F, SHORT> || std::is_same_v<F, double> ||
                          std::is_same_v<F, CString>,
                      "DispatchTable::Property: a field is LONG, BOOL, SHORT, double or CString");
        assert(FieldFits<F>(type) &&
               "DispatchTable::Property: the field's C++ type does not hold that VARTYPE");
        auto get = [field, type](T& self, DispatchCall& call) { call.Result() = Load(self.*field, type); };
        auto put = [field, changed](T& self, DispatchCall& call) {
            Store(call, self.*field);
            if (changed) (self.*changed)();
        };
        return Property(std::move(name), id, type, get, put);
    }

    // A method taking params in call order; result VT_EMPTY for none.
    template <class Call>
    DispatchTable& Method(std::string name, DISPID id, VARTYPE result, std::vector<ParamDesc> params,
                          Call call) {
        AddMember({std::move(name), id, MemberKind::Method, result, std::move(params)});
        m_handlers.push_back({Wrap(std::move(call)), nullptr});
        return *this;
    }

    // The method just added also serves calls with fewer arguments, down to
    // minArgs; the ones left out reach the handler as the zero of their type
    // (0, FALSE, an empty text, a null object). Its type information declares
    // only the first minArgs parameters: the others are served late-bound.
    DispatchTable& MinArgs(std::size_t minArgs) {
        SetMinArgs(minArgs);
        return *this;
    }

    // The help string of the member just added.
    DispatchTable& Help(std::string help) {
        SetHelp(std::move(help));
        return *this;
    }

    HRESULT Invoke(T& self, DISPID id, REFIID iid, WORD flags, DISPPARAMS* params, VARIANT* result,
                   EXCEPINFO* exception, UINT* argError) const {
        Prepared p;
        try {
            HRESULT hr = Prepare(id, iid, flags, params, exception, argError, p);
            if (FAILED(hr)) return hr;
            const Handlers& h = m_handlers[p.index];
            hr = (p.access == Access::Put ? h.put : h.getOrCall)(self, *p.call);
            if (FAILED(hr)) return hr;
            Finish(p, result);
            return hr;
        } catch (const std::bad_alloc&) {
            return E_OUTOFMEMORY;
        } catch (const std::exception& e) {
            return p.call ? p.call->Fail(e.what()) : E_FAIL;
        }
    }

private:
    struct Handlers {
        Handler getOrCall;
        Handler put;
    };

    template <class F>
    static Handler Wrap(F f) {
        if constexpr (std::is_void_v<std::invoke_result_t<F&, T&, DispatchCall&>>) {
            return [f = std::move(f)](T& self, DispatchCall& call) mutable {
                f(self, call);
                return S_OK;
            };
        } else {
            return Handler(std::move(f));
        }
    }

    template <class F>
    static constexpr bool FieldFits(VARTYPE type) {
        if constexpr (std::is_same_v<F, LONG>) return type == VT_I4 || type == VT_BOOL;
        if constexpr (std::is_same_v<F, SHORT>) return type == VT_I2;
        if constexpr (std::is_same_v<F, double>) return type == VT_R8;
        if constexpr (std::is_same_v<F, CString>) return type == VT_BSTR;
        return false;
    }

    template <class F>
    static ComVariant Load(const F& value, VARTYPE type) {
        if constexpr (std::is_same_v<F, LONG>) {
            return type == VT_BOOL ? ComVariant::Bool(value != 0) : ComVariant::Long(value);
        } else if constexpr (std::is_same_v<F, SHORT>) {
            return ComVariant::Short(value);
        } else if constexpr (std::is_same_v<F, double>) {
            return ComVariant::Double(value);
        } else {
            return ComVariant::String(value);
        }
    }

    template <class F>
    static void Store(const DispatchCall& call, F& field) {
        if constexpr (std::is_same_v<F, LONG>) {
            field = call.Arg(0).vt == VT_BOOL ? call.Bool(0) : call.Long(0);
        } else if constexpr (std::is_same_v<F, SHORT>) {
            field = call.Short(0);
        } else if constexpr (std::is_same_v<F, double>) {
            field = call.Double(0);
        } else {
            field = call.String(0);
        }
    }

    std::vector<Handlers> m_handlers;  // parallel to the members
};

}  // namespace duvo::ole
