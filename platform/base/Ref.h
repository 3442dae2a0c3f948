#pragma once
// Intrusive reference counting: every engine object starts with one reference; `autorelease` hands that
// reference to the pool, which gives it back at the end of the frame.
namespace eng {

class Ref {
public:
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;
    virtual ~Ref();

    // Adds one reference. Game thread only.
    void retain();
    // Drops one reference; the object is destroyed when none are left.
    void release();
    // Puts the object in the current autorelease pool; returns the object for chaining.
    Ref* autorelease();
    // Number of references held now.
    unsigned getReferenceCount() const { return refCount_; }

protected:
    Ref() = default;

private:
    unsigned refCount_ = 1;
};

} // namespace eng
