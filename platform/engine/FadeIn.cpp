/*
 * Builds a fade to full opacity; clone and reverse carry over the duration, not the captured start
 * opacity.
 */
#include "platform/engine/FadeIn.h"

#include "platform/base/Create.h"
#include "platform/engine/FadeOut.h"

namespace eng {

FadeIn* FadeIn::create(float duration)
{
    return createAutoreleased<FadeIn>(duration);
}

FadeIn* FadeIn::clone() const
{
    return create(getDuration());
}

FadeTo* FadeIn::reverse() const
{
    return FadeOut::create(getDuration());
}

} // namespace eng
