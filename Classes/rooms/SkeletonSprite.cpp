/*
 * Makes a sprite from a whole image, hangs it under a skeleton node and copies a bone's pose onto
 * it in the per-frame update. create() runs init(), which keeps the skeleton and schedules
 * update(); AttachBone() then looks the bone up in that kept skeleton, so it needs a successful
 * init() first. Until a bone is found update() returns at once, and three switches choose which
 * parts of the pose it copies.
 */
#include "rooms/SkeletonSprite.h"

#include "platform/base/Log.h"
#include "platform/render/TextureCache.h"
#include "platform/skeleton/SkeletonAnimation.h"

#include <new>

SkeletonSprite* SkeletonSprite::create(const std::string& fileName, eng::SkeletonAnimation* skeleton)
{
    auto* sprite = new (std::nothrow) SkeletonSprite();
    if (!sprite || !sprite->init(fileName, skeleton)) {
        delete sprite;
        return nullptr;
    }
    sprite->autorelease();
    // init() has refused a null skeleton by now, and the parent's hold keeps the sprite alive once
    // the autorelease pool lets go.
    skeleton->addChild(sprite);
    return sprite;
}

bool SkeletonSprite::init(const std::string& fileName, eng::SkeletonAnimation* skeleton)
{
    if (fileName.empty()) {
        eng::log("Invalid filename for sprite");
        return false;
    }
    eng::Texture2D* texture = eng::TextureCache::getInstance()->addImage(fileName);
    if (!texture || !skeleton)
        return false;
    skeleton_ = skeleton;
    // Priority 1 runs after the skeleton's own update (priority 0), so the sprite reads this frame's pose.
    scheduleUpdateWithPriority(1);
    const eng::Size size = texture->getContentSize();
    return initWithTexture(texture, eng::Rect(0, 0, size.width, size.height));
}

void SkeletonSprite::AttachBone(const std::string& name, float x, float y)
{
    bone_ = skeleton_->findBone(name);
    if (!bone_)
        eng::log("Argument must be non-NULL, Can not find Bone");
    boneName_ = name;
    SetOffsetPosition(x, y);
}

void SkeletonSprite::SetOffsetPosition(float x, float y)
{
    offsetX_ = x;
    offsetY_ = y;
}

void SkeletonSprite::CanUpdateScaling(bool follow) { followScale_ = follow; }
void SkeletonSprite::CanUpdateRotation(bool follow) { followRotation_ = follow; }
void SkeletonSprite::CanUpdatePosition(bool follow) { followPosition_ = follow; }

void SkeletonSprite::update(float)
{
    if (!bone_)
        return;
    if (followScale_) {
        setScaleX(bone_->getWorldScaleX());
        setScaleY(bone_->getWorldScaleY());
    }
    // The bone turns counter-clockwise, the node clockwise; only the bone's own turn is copied.
    if (followRotation_)
        setRotation(-bone_->getRotation());
    // A bone at (100, 40) with offset (5, -10) puts the sprite at (105, 30).
    if (followPosition_)
        setPosition(bone_->getWorldX() + offsetX_, bone_->getWorldY() + offsetY_);
}
