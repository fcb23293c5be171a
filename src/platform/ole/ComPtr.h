// An owned interface pointer: one reference, released when the holder goes.
#pragma once

#include <type_traits>
#include <utility>

#include "IUnknown.h"

namespace duvo::ole {

template <class T>
class ComPtr {
public:
    ComPtr() = default;
    ComPtr(std::nullptr_t) {}
    // Takes a new reference on p.
    explicit ComPtr(T* p) : m_p(p) {
        if (m_p) m_p->AddRef();
    }
    ComPtr(const ComPtr& other) : ComPtr(other.m_p) {}
    // From a pointer to a class that implements T.
    template <class U>
    requires std::is_convertible_v<U*, T*> ComPtr(const ComPtr<U>& other)
        : ComPtr(static_cast<T*>(other.get())) {}
    ComPtr(ComPtr&& other) noexcept : m_p(std::exchange(other.m_p, nullptr)) {}
    ComPtr& operator=(ComPtr other) noexcept {
        std::swap(m_p, other.m_p);
        return *this;
    }
    ~ComPtr() {
        if (m_p) m_p->Release();
    }

    // Takes over the reference that p carries.
    static ComPtr Attach(T* p) {
        ComPtr r;
        r.m_p = p;
        return r;
    }

    T* get() const { return m_p; }
    T* operator->() const { return m_p; }
    explicit operator bool() const { return m_p != nullptr; }
    // Gives up the reference to the caller.
    T* Detach() { return std::exchange(m_p, nullptr); }
    // Releases what is held and gives the slot for an out parameter.
    T** Out() {
        *this = nullptr;
        return &m_p;
    }

    // The object's interface U, or null when it has none.
    template <class U>
    ComPtr<U> As() const {
        void* p = nullptr;
        if (m_p && FAILED(m_p->QueryInterface(U::iid, &p))) p = nullptr;
        return ComPtr<U>::Attach(static_cast<U*>(p));
    }

    friend bool operator==(const ComPtr& a, const ComPtr& b) { return a.m_p == b.m_p; }

private:
    T* m_p = nullptr;
};

}  // namespace duvo::ole
