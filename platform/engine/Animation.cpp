/*
 * Builds and copies the frame list that Animate plays. Frames come in either as ready
 * AnimationFrame objects through init, or one at a time through addSpriteFrame, which wraps a
 * sprite frame in a one-unit AnimationFrame; the file variant ends there too. Both ways add to the
 * unit total along with the list.
 */
#include "platform/engine/Animation.h"

#include "platform/base/Create.h"
#include "platform/base/Log.h"
#include "platform/engine/AnimationFrame.h"
#include "platform/engine/SpriteFrame.h"
#include "platform/files/FileUtils.h"
#include "platform/render/TextureCache.h"

#include <algorithm>

namespace eng {

Animation::Animation() = default;
Animation::~Animation() = default;

Animation* Animation::create()
{
    return createAutoreleased<Animation>();
}

Animation* Animation::createWithSpriteFrames(const std::vector<SpriteFrame*>& frames, float delayPerUnit,
                                             unsigned int loops)
{
    // Checked up front because addSpriteFrame drops a null frame silently, which would leave the
    // animation a frame short.
    if (std::find(frames.begin(), frames.end(), nullptr) != frames.end()) {
        log("Animation::createWithSpriteFrames: a frame is null");
        return nullptr;
    }
    Animation* animation = create();
    for (SpriteFrame* frame : frames)
        animation->addSpriteFrame(frame);
    animation->setDelayPerUnit(delayPerUnit);
    animation->setLoops(loops);
    return animation;
}

Animation* Animation::create(const std::vector<AnimationFrame*>& frames, float delayPerUnit, unsigned int loops)
{
    return createAutoreleased<Animation>(frames, delayPerUnit, loops);
}

bool Animation::init()
{
    return true;
}

bool Animation::init(const std::vector<AnimationFrame*>& frames, float delayPerUnit, unsigned int loops)
{
    // The whole list is checked before the first frame is taken, so a refused list leaves the
    // animation unchanged.
    if (std::find(frames.begin(), frames.end(), nullptr) != frames.end()) {
        log("Animation::create: a frame is null");
        return false;
    }
    for (AnimationFrame* frame : frames) {
        frames_.emplace_back(frame);
        totalDelayUnits_ += frame->getDelayUnits();
    }
    delayPerUnit_ = delayPerUnit;
    loops_ = loops;
    return true;
}

void Animation::addSpriteFrame(SpriteFrame* frame)
{
    AnimationFrame* animationFrame = AnimationFrame::create(frame, 1);
    if (!animationFrame)
        return;
    frames_.emplace_back(animationFrame);
    // Matches the one unit given to the frame above; Animate divides by this total to place the
    // frames within a loop.
    totalDelayUnits_ += 1;
}

void Animation::addSpriteFrameWithFile(const std::string& filename)
{
    // Found like Sprite::create finds it, but decoded only while an Animate is about to show it: a long loop
    // would otherwise hold every one of its pictures decoded while one shows at a time.
    const std::string full = filename.empty() ? std::string() : FileUtils::getInstance()->fullPathForFilename(filename);
    Texture2D* texture = full.empty() ? nullptr : TextureCache::getInstance()->addImageOnDemand(full);
    SpriteFrame* frame = texture ? SpriteFrame::createWithTexture(texture, Rect(Vec2::ZERO, texture->getContentSize()))
                                 : nullptr;
    // An empty name, an unresolved path and a missing texture all arrive here as a null frame, so
    // one check covers them.
    if (!frame) {
        log("Animation::addSpriteFrameWithFile: no frame added for \"%s\"", filename.c_str());
        return;
    }
    addSpriteFrame(frame);
}

Animation* Animation::clone() const
{
    // The copy gets its own AnimationFrame objects, so changing a delay there leaves this
    // animation alone.
    std::vector<AnimationFrame*> copies;
    for (const auto& frame : frames_)
        copies.push_back(frame->clone());
    Animation* copy = create(copies, delayPerUnit_, loops_);
    // The restore flag is not among create's arguments and has to be carried over separately.
    if (copy)
        copy->setRestoreOriginalFrame(restoreOriginalFrame_);
    return copy;
}

} // namespace eng
