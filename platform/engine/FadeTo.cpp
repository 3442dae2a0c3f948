/*
 * Moves a node's opacity linearly from the value captured in startWithTarget to a fixed one, so
 * update needs that capture first.
 */
#include "platform/engine/FadeTo.h"

#include "platform/base/Create.h"
#include "platform/engine/Node.h"

#include <algorithm>

namespace eng {

FadeTo* FadeTo::create(float duration, uint8_t opacity)
{
    return createAutoreleased<FadeTo>(duration, opacity);
}

bool FadeTo::init(float duration, uint8_t opacity)
{
    to_ = opacity;
    return initWithDuration(duration);
}

void FadeTo::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    from_ = target->getOpacity();
}

void FadeTo::update(float t)
{
    if (Node* target = getTarget()) {
        // From 200 to 100, t = 0.25 gives 175. From 55 to 255, t = 1.5 gives 355, which the clamp
        // brings to 255 before the cast.
        const float value = from_ + (static_cast<float>(to_) - from_) * t;
        target->setOpacity(static_cast<uint8_t>(std::clamp(value, 0.0f, 255.0f)));
    }
}

FadeTo* FadeTo::clone() const
{
    return create(getDuration(), to_);
}

} // namespace eng
