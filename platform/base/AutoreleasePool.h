#pragma once
#include <vector>

namespace eng {

class Ref;

// Holds one reference to each object autoreleased this frame and drops them all when drained.
class AutoreleasePool {
public:
    // The process-wide pool. Game thread only.
    static AutoreleasePool& instance();

    // Takes over one reference of `object`.
    void add(Ref* object);
    // Releases every object added since the last drain (objects released here may autorelease others).
    void drain();
    // True while `object` waits in the pool.
    bool contains(const Ref* object) const;
    // Number of objects waiting.
    std::size_t size() const { return objects_.size(); }

private:
    std::vector<Ref*> objects_;
};

} // namespace eng
