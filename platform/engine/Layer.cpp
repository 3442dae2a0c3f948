/*
 * A node sized to the director's window by init, with touch handlers that do nothing until
 * overridden.
 */
#include "platform/engine/Layer.h"

#include "platform/engine/Director.h"

namespace eng {

Layer::Layer()
{
    setIgnoreAnchorPointForPosition(true);
    setAnchorPoint(Vec2::ANCHOR_MIDDLE);
}

bool Layer::init()
{
    if (!Node::init())
        return false;
    // Read once, here; a subclass may set another size after this call.
    setContentSize(Director::getInstance()->getWinSize());
    return true;
}

bool Layer::onTouchBegan(Touch*, Event*)
{
    return false;
}

void Layer::onTouchMoved(Touch*, Event*) {}

void Layer::onTouchEnded(Touch*, Event*) {}

void Layer::onTouchCancelled(Touch*, Event*) {}

} // namespace eng
