#pragma once
#include <utility>

namespace eng {

// Holds one reference to a Ref-counted object for as long as it lives; the owning handle for members.
template <typename T>
class RefPtr {
public:
    RefPtr() = default;
    RefPtr(T* object) : ptr_(object) { if (ptr_) ptr_->retain(); }
    RefPtr(const RefPtr& other) : RefPtr(other.ptr_) {}
    RefPtr(RefPtr&& other) noexcept : ptr_(std::exchange(other.ptr_, nullptr)) {}
    ~RefPtr() { if (ptr_) ptr_->release(); }

    RefPtr& operator=(const RefPtr& other) { reset(other.ptr_); return *this; }
    RefPtr& operator=(RefPtr&& other) noexcept
    {
        // Take the new pointer before releasing the old one: `other` may live inside the object released.
        if (this != &other) {
            T* old = std::exchange(ptr_, std::exchange(other.ptr_, nullptr));
            if (old) old->release();
        }
        return *this;
    }
    RefPtr& operator=(T* object) { reset(object); return *this; }

    // Points at `object` (retained), dropping the old one.
    void reset(T* object = nullptr)
    {
        if (object) object->retain();
        T* old = std::exchange(ptr_, object);
        if (old) old->release();
    }

    T* get() const { return ptr_; }
    T* operator->() const { return ptr_; }
    T& operator*() const { return *ptr_; }
    explicit operator bool() const { return ptr_ != nullptr; }
    operator T*() const { return ptr_; }

private:
    T* ptr_ = nullptr;
};

} // namespace eng
