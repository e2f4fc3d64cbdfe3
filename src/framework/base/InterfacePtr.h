/*
 * Pairs each reference taken with one released. Construction from a raw pointer or by copy takes a
 * reference, while a move empties its source and leaves the count alone. Assignments build a
 * temporary and swap with it, so the object held before is released when that temporary dies.
 */
#pragma once

#include "framework/base/ObjetInterfacable.h"

#include <utility>

// A counted interface reference: holding one takes a reference on the object, letting it go
// releases one. Objects that do not count (TObjetInterfacable) answer both calls and stay alive.
template <class I = IInterface>
class InterfacePtr {
public:
    constexpr InterfacePtr() noexcept = default;
    constexpr InterfacePtr(std::nullptr_t) noexcept {}
    // Takes a reference of its own; one the caller already holds remains the caller's to release.
    explicit InterfacePtr(I* p) noexcept : FPtr(p) { Retenir(); }
    InterfacePtr(const InterfacePtr& o) noexcept : FPtr(o.FPtr) { Retenir(); }
    InterfacePtr(InterfacePtr&& o) noexcept : FPtr(std::exchange(o.FPtr, nullptr)) {}
    ~InterfacePtr() { Liberer(); }

    InterfacePtr& operator=(const InterfacePtr& o) noexcept
    {
        // Assigning a pointer to itself raises the count before lowering it, so the object cannot
        // die midway.
        InterfacePtr(o).swap(*this);
        return *this;
    }
    InterfacePtr& operator=(InterfacePtr&& o) noexcept
    {
        InterfacePtr(std::move(o)).swap(*this);
        return *this;
    }
    InterfacePtr& operator=(std::nullptr_t) noexcept
    {
        InterfacePtr().swap(*this);
        return *this;
    }

    void swap(InterfacePtr& o) noexcept { std::swap(FPtr, o.FPtr); }
    I* get() const noexcept { return FPtr; }
    I* operator->() const noexcept { return FPtr; }
    explicit operator bool() const noexcept { return FPtr != nullptr; }

    friend bool operator==(const InterfacePtr& a, const InterfacePtr& b) noexcept { return a.FPtr == b.FPtr; }
    friend bool operator==(const InterfacePtr& a, std::nullptr_t) noexcept { return a.FPtr == nullptr; }

private:
    void Retenir() noexcept
    {
        if (FPtr != nullptr)
            FPtr->_AddRef();
    }
    void Liberer() noexcept
    {
        // The field is emptied before the release, so code run by the object's destruction finds
        // null here.
        if (FPtr != nullptr)
            std::exchange(FPtr, nullptr)->_Release();
    }

    I* FPtr = nullptr;
};
