/*
 * Pairs a sprite frame with its length in delay units; init refuses a null sprite frame before
 * storing anything.
 */
#include "platform/engine/AnimationFrame.h"

#include "platform/base/Create.h"
#include "platform/engine/SpriteFrame.h"

namespace eng {

AnimationFrame::AnimationFrame() = default;
AnimationFrame::~AnimationFrame() = default;

AnimationFrame* AnimationFrame::create(SpriteFrame* spriteFrame, float delayUnits)
{
    return createAutoreleased<AnimationFrame>(spriteFrame, delayUnits);
}

bool AnimationFrame::init(SpriteFrame* spriteFrame, float delayUnits)
{
    if (!spriteFrame)
        return false;
    spriteFrame_ = spriteFrame;
    delayUnits_ = delayUnits;
    return true;
}

void AnimationFrame::setSpriteFrame(SpriteFrame* frame)
{
    spriteFrame_ = frame;
}

AnimationFrame* AnimationFrame::clone() const
{
    // The copy holds its own delay and sprite frame reference, so changing either there leaves
    // this frame as it is.
    return create(spriteFrame_.get(), delayUnits_);
}

} // namespace eng
