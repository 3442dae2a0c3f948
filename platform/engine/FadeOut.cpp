/*
 * Builds a fade to zero opacity; its reverse is a FadeIn that starts from the node's opacity at
 * that time.
 */
#include "platform/engine/FadeOut.h"

#include "platform/base/Create.h"
#include "platform/engine/FadeIn.h"

namespace eng {

FadeOut* FadeOut::create(float duration)
{
    return createAutoreleased<FadeOut>(duration);
}

FadeOut* FadeOut::clone() const
{
    return create(getDuration());
}

FadeTo* FadeOut::reverse() const
{
    return FadeIn::create(getDuration());
}

} // namespace eng
