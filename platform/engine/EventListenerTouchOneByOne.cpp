/*
 * Builds one-by-one touch listeners and keeps the list of touches each has claimed, compared by
 * pointer and not by touch id. A clone takes over the callbacks and settings but starts without
 * claims.
 */
#include "platform/engine/EventListenerTouchOneByOne.h"

#include "platform/base/Create.h"

#include <algorithm>

namespace eng {

EventListenerTouchOneByOne::EventListenerTouchOneByOne() : EventListener(Type::TOUCH_ONE_BY_ONE, LISTENER_ID) {}

EventListenerTouchOneByOne* EventListenerTouchOneByOne::create()
{
    return createAutoreleased<EventListenerTouchOneByOne>();
}

EventListenerTouchOneByOne* EventListenerTouchOneByOne::clone() const
{
    auto* copy = create();
    copy->onTouchBegan = onTouchBegan;
    copy->onTouchMoved = onTouchMoved;
    copy->onTouchEnded = onTouchEnded;
    copy->onTouchCancelled = onTouchCancelled;
    copy->swallow_ = swallow_;
    copy->setEnabled(isEnabled());
    return copy;
}

bool EventListenerTouchOneByOne::hasClaimed(const Touch* touch) const
{
    return std::any_of(claimed_.begin(), claimed_.end(), [touch](const RefPtr<Touch>& t) { return t.get() == touch; });
}

void EventListenerTouchOneByOne::claim(Touch* touch)
{
    // Keeps a touch in the list at most once. The stored RefPtr holds a reference, so the address
    // cannot pass to a new touch while the claim lasts.
    if (!hasClaimed(touch))
        claimed_.emplace_back(touch);
}

void EventListenerTouchOneByOne::unclaim(const Touch* touch)
{
    // Does nothing when the touch was not claimed.
    claimed_.erase(std::remove_if(claimed_.begin(), claimed_.end(),
                                  [touch](const RefPtr<Touch>& t) { return t.get() == touch; }),
                   claimed_.end());
}

} // namespace eng
