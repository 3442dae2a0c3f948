/*
 * Interpolates a node's position between a start read when the action begins and a fixed end.
 */
#include "minigames/SlideTo.h"

#include "platform/base/Create.h"
#include "platform/engine/Node.h"

SlideTo* SlideTo::create(float duration, const eng::Vec2& position)
{
    return eng::createAutoreleased<SlideTo>(duration, position);
}

bool SlideTo::init(float duration, const eng::Vec2& position)
{
    end_ = position;
    return initWithDuration(duration);
}

void SlideTo::startWithTarget(eng::Node* target)
{
    ActionInterval::startWithTarget(target);
    start_ = target->getPosition();
}

void SlideTo::update(float t)
{
    eng::Node* target = getTarget();
    if (!target)
        return;
    if (t >= 1) {
        // Assigning the end point itself keeps rounding out of the final position.
        target->setPosition(end_);
        return;
    }
    // From 10 to 30, t = 0.25 gives 10 + 20 × 0.25 = 15.
    const double x = start_.x + (double(end_.x) - start_.x) * t;
    const double y = start_.y + (double(end_.y) - start_.y) * t;
    target->setPosition(eng::Vec2(float(x), float(y)));
}

SlideTo* SlideTo::clone() const
{
    return create(getDuration(), end_);
}
