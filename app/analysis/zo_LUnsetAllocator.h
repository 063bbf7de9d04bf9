// An allocator whose containers leave the elements they add without an initial value unset.
#pragma once

#include <memory>
#include <new>
#include <utility>

/**
 * The standard allocator, except that an element made without arguments is default-initialised: a vector
 * resized over plain numbers leaves them unset, for a caller that writes every one of them next.
 */
template <class T> class zo_LUnsetAllocator : public std::allocator<T> {
public:
    template <class U> struct rebind { using other = zo_LUnsetAllocator<U>; };

    zo_LUnsetAllocator() = default;
    template <class U> zo_LUnsetAllocator(const zo_LUnsetAllocator<U>& /*iOther*/) noexcept {}

    template <class U> void construct(U* iAt) noexcept(noexcept(U())) { ::new (static_cast<void*>(iAt)) U; }
    template <class U, class... A> void construct(U* iAt, A&&... iArguments) {
        ::new (static_cast<void*>(iAt)) U(std::forward<A>(iArguments)...);
    }
};
