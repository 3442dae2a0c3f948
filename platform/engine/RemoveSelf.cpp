/*
 * Detaches the target from its parent when applied, passing on the stored cleanup flag; a null
 * target is skipped, and reverse() is a clone because the former parent is not recorded.
 */
#include "platform/engine/RemoveSelf.h"

#include "platform/base/Create.h"
#include "platform/engine/Node.h"

namespace eng {

RemoveSelf* RemoveSelf::create(bool cleanup)
{
    return createAutoreleased<RemoveSelf>(cleanup);
}

bool RemoveSelf::init(bool cleanup)
{
    cleanup_ = cleanup;
    return true;
}

void RemoveSelf::update(float)
{
    if (Node* target = getTarget())
        target->removeFromParentAndCleanup(cleanup_);
}

RemoveSelf* RemoveSelf::clone() const
{
    return create(cleanup_);
}

RemoveSelf* RemoveSelf::reverse() const
{
    return clone();
}

} // namespace eng
