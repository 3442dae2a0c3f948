/*
 * Builds a screen's root node, its anchor set on construction and its size copied from the
 * director in init().
 */
#include "platform/engine/Scene.h"

#include "platform/engine/Director.h"
#include "platform/render/TextureCache.h"

namespace eng {

// The count is taken before init(), so textures requested there are the scene's own.
Scene::Scene()
    : textureRequestsBefore_(TextureCache::getInstance()->getRequestCount())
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
