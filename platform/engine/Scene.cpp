#include "platform/engine/Scene.h"

#include "platform/engine/Director.h"

namespace eng {

Scene::Scene()
{
    setIgnoreAnchorPointForPosition(true);
    setAnchorPoint(Vec2::ANCHOR_MIDDLE);
}

bool Scene::init()
{
    if (!Node::init())
        return false;
    setContentSize(Director::getInstance()->getWinSize());
    return true;
}

} // namespace eng
