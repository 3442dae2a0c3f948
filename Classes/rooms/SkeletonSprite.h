#pragma once
// A sprite that rides on one bone of a skeleton node. Once per frame, after the skeleton has posed its bones,
// it copies the bone's world position (plus an offset), the bone's own rotation (relative to its parent) and,
// when asked, the bone's world scale onto itself; each switched-on step overwrites what an action set on the
// same property. It is always a child of the skeleton node it follows (so its position lives in that node's
// space) and goes away with it. Game thread only.
#include "platform/engine/Sprite.h"

#include <string>

namespace eng {
class Bone;
class SkeletonAnimation;
}

class SkeletonSprite : public eng::Sprite {
public:
    // A sprite of the whole image `fileName`, added as a child of `skeleton` (default z and tag), unattached;
    // autoreleased. nullptr when there is no file name, the image has no texture or the skeleton is null.
    static SkeletonSprite* create(const std::string& fileName, eng::SkeletonAnimation* skeleton);
    // Keeps the skeleton, schedules the follow step and shows the whole texture. False (with "Invalid
    // filename for sprite" for an empty name) when the name is empty, no texture loads or `skeleton` is null.
    bool init(const std::string& fileName, eng::SkeletonAnimation* skeleton);
    using eng::Sprite::init;

    // Follows the bone named exactly `name`, offset by (x, y) in the skeleton node's units; replaces an
    // earlier attachment. A name the skeleton lacks logs "Argument must be non-NULL, Can not find Bone" and
    // leaves the sprite unattached (it keeps still).
    void AttachBone(const std::string& name, float x, float y);
    // Sets the offset added to the bone's world position.
    void SetOffsetPosition(float x, float y);
    // Switch the scale / rotation / position steps of the follow (all on when the sprite is made).
    void CanUpdateScaling(bool follow);
    void CanUpdateRotation(bool follow);
    void CanUpdatePosition(bool follow);

    // The follow step; nothing while unattached.
    void update(float dt) override;

    // The attached bone's name ("" before the first AttachBone), and whether a bone is followed.
    const std::string& boneName() const { return boneName_; }
    bool isAttached() const { return bone_ != nullptr; }
    // The offset in force.
    eng::Vec2 offsetPosition() const { return {offsetX_, offsetY_}; }

private:
    eng::SkeletonAnimation* skeleton_ = nullptr; // the parent, which owns this sprite
    std::string boneName_;
    float offsetX_ = 0, offsetY_ = 0;
    bool followScale_ = true, followRotation_ = true, followPosition_ = true;
    eng::Bone* bone_ = nullptr; // owned by the skeleton's pose
};
