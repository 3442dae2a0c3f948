/*
 * Derives visibility from progress alone, while startWithTarget() saves the state that stop()
 * restores.
 */
#include "platform/engine/Blink.h"

#include "platform/base/Create.h"
#include "platform/engine/Node.h"

#include <cmath>

namespace eng {

Blink* Blink::create(float duration, unsigned int times)
{
    return createAutoreleased<Blink>(duration, times);
}

bool Blink::init(float duration, unsigned int times)
{
    // Zero would make update() divide by zero.
    if (times == 0)
        return false;
    times_ = times;
    return initWithDuration(duration);
}

void Blink::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    originalVisible_ = target->isVisible();
}

void Blink::update(float t)
{
    if (Node* target = getTarget()) {
        const float slice = 1.0f / times_;
        // With 2 blinks a slice is 0.5: t = 0.1 hides, t = 0.4 shows. t = 1 gives remainder 0 and
        // hides, so the ending relies on stop().
        target->setVisible(std::fmod(t, slice) > slice / 2);
    }
}

void Blink::stop()
{
    if (Node* target = getTarget())
        target->setVisible(originalVisible_);
    ActionInterval::stop();
}

Blink* Blink::clone() const
{
    return create(getDuration(), times_);
}

Blink* Blink::reverse() const
{
    return create(getDuration(), times_);
}

} // namespace eng
