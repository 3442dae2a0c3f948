#pragma once
#include "platform/base/Ref.h"
#include "platform/base/RefPtr.h"

namespace eng {

class SpriteFrame;

// One frame of a frame animation: the sprite frame to show and how many delay units it lasts.
class AnimationFrame : public Ref {
public:
    // The frame (retained) lasting `delayUnits` units; nullptr when `spriteFrame` is nullptr.
    static AnimationFrame* create(SpriteFrame* spriteFrame, float delayUnits);
    bool init(SpriteFrame* spriteFrame, float delayUnits);

    // The sprite frame shown.
    SpriteFrame* getSpriteFrame() const { return spriteFrame_.get(); }
    // Replaces the sprite frame (retained).
    void setSpriteFrame(SpriteFrame* frame);
    // Length in delay units.
    float getDelayUnits() const { return delayUnits_; }
    void setDelayUnits(float units) { delayUnits_ = units; }
    // A copy sharing the sprite frame (autoreleased).
    AnimationFrame* clone() const;

    // Use create(); public for the factory.
    AnimationFrame();
    ~AnimationFrame() override;

private:
    RefPtr<SpriteFrame> spriteFrame_;
    float delayUnits_ = 1;
};

} // namespace eng
