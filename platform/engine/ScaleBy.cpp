/*
 * Reuses the base class's interpolation, replacing only the end scale once the start scale is
 * known.
 */
#include "platform/engine/ScaleBy.h"

#include "platform/base/Create.h"

namespace eng {

ScaleBy* ScaleBy::create(float duration, float factor)
{
    return createAutoreleased<ScaleBy>(duration, factor, factor);
}

ScaleBy* ScaleBy::create(float duration, float factorX, float factorY)
{
    return createAutoreleased<ScaleBy>(duration, factorX, factorY);
}

void ScaleBy::startWithTarget(Node* target)
{
    ScaleTo::startWithTarget(target);
    // Must follow the base start, which reads the node's scale: start 2 with factor 1.5 ends at 3.
    setEnd(static_cast<double>(startScaleX()) * givenX(), static_cast<double>(startScaleY()) * givenY());
}

ScaleBy* ScaleBy::clone() const
{
    return create(getDuration(), givenX(), givenY());
}

ScaleBy* ScaleBy::reverse() const
{
    return create(getDuration(), 1 / givenX(), 1 / givenY());
}

} // namespace eng
