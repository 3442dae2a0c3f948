/*
 * Interpolates a node's x and y scale from the values read at the start to the end values, which a
 * subclass may replace through setEnd().
 */
#include "platform/engine/ScaleTo.h"

#include "platform/base/Create.h"
#include "platform/engine/Node.h"

namespace eng {

ScaleTo* ScaleTo::create(float duration, float scale)
{
    return createAutoreleased<ScaleTo>(duration, scale, scale);
}

ScaleTo* ScaleTo::create(float duration, float scaleX, float scaleY)
{
    return createAutoreleased<ScaleTo>(duration, scaleX, scaleY);
}

bool ScaleTo::init(float duration, float scaleX, float scaleY)
{
    // Kept apart from the end values, which setEnd() overwrites; a restarted ScaleBy can then
    // multiply by its factors again.
    givenX_ = scaleX;
    givenY_ = scaleY;
    endX_ = scaleX;
    endY_ = scaleY;
    return initWithDuration(duration);
}

void ScaleTo::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    // Read on each start, so a repeated run begins from the scale the node has then.
    startX_ = target->getScaleX();
    startY_ = target->getScaleY();
}

void ScaleTo::update(float t)
{
    if (Node* target = getTarget()) {
        // In double, so t = 1 gives exactly the end factors.
        target->setScaleX(static_cast<float>(startX_ + (endX_ - startX_) * t));
        target->setScaleY(static_cast<float>(startY_ + (endY_ - startY_) * t));
    }
}

ScaleTo* ScaleTo::clone() const
{
    return create(getDuration(), givenX_, givenY_);
}

} // namespace eng
