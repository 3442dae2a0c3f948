#pragma once
#include <new>
#include <utility>

namespace eng {

// The factory shape every engine and game object uses: allocate, `init(args...)`, autorelease.
// Returns nullptr (and frees the object) when `init` returns false.
template <typename T, typename... Args>
T* createAutoreleased(Args&&... args)
{
    T* object = new (std::nothrow) T();
    if (object && object->init(std::forward<Args>(args)...)) {
        object->autorelease();
        return object;
    }
    delete object;
    return nullptr;
}

} // namespace eng

// Declares `static T* create()` for a class with a `bool init()`.
#define ENG_CREATE_FUNC(T) \
    static T* create() { return ::eng::createAutoreleased<T>(); }
