#include "platform/base/AutoreleasePool.h"

#include "platform/base/Ref.h"

#include <algorithm>

namespace eng {

AutoreleasePool& AutoreleasePool::instance()
{
    static AutoreleasePool pool;
    return pool;
}

void AutoreleasePool::add(Ref* object)
{
    objects_.push_back(object);
}

void AutoreleasePool::drain()
{
    // Destructors may autorelease more objects; keep draining until the pool stays empty.
    while (!objects_.empty()) {
        std::vector<Ref*> batch;
        batch.swap(objects_);
        for (Ref* object : batch)
            object->release();
    }
}

bool AutoreleasePool::contains(const Ref* object) const
{
    return std::find(objects_.begin(), objects_.end(), object) != objects_.end();
}

} // namespace eng
