#include "platform/engine/TintTo.h"

#include "platform/base/Create.h"
#include "platform/engine/Node.h"

#include <algorithm>

namespace eng {

namespace {

uint8_t mixChannel(uint8_t from, uint8_t to, float t)
{
    const float value = from + (static_cast<float>(to) - from) * t;
    return static_cast<uint8_t>(std::clamp(value, 0.0f, 255.0f));
}

} // namespace

TintTo* TintTo::create(float duration, const Color3B& color)
{
    return createAutoreleased<TintTo>(duration, color);
}

TintTo* TintTo::create(float duration, uint8_t red, uint8_t green, uint8_t blue)
{
    return createAutoreleased<TintTo>(duration, Color3B(red, green, blue));
}

bool TintTo::init(float duration, const Color3B& color)
{
    to_ = color;
    return initWithDuration(duration);
}

void TintTo::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    from_ = target->getColor();
}

void TintTo::update(float t)
{
    if (Node* target = getTarget())
        target->setColor(Color3B(mixChannel(from_.r, to_.r, t), mixChannel(from_.g, to_.g, t),
                                 mixChannel(from_.b, to_.b, t)));
}

TintTo* TintTo::clone() const
{
    return create(getDuration(), to_);
}

} // namespace eng
