/*
 * Turns the 0 to 1 progress passed to update into sprite frames shown on the target. init
 * precomputes where in a loop each frame starts, startWithTarget rewinds the play position, and
 * update moves it forward over the frames whose start has been reached. When the shown frame
 * changes, the window of wanted textures moves with it. On a target that is not a Sprite the
 * position still advances, but no frame is set and no texture is wanted.
 */
#include "platform/engine/Animate.h"

#include "platform/base/Create.h"
#include "platform/engine/Animation.h"
#include "platform/engine/AnimationFrame.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/SpriteFrame.h"
#include "platform/render/Texture2D.h"

#include <algorithm>
#include <cmath>

namespace eng {

Animate::Animate() = default;

Animate::~Animate()
{
    unwantAll();
}

void Animate::wantFrom(std::size_t first)
{
    std::vector<RefPtr<Texture2D>> next;
    const auto& frames = animation_->getFrames();
    // The second bound keeps a short animation from wanting a frame twice and an empty one from
    // reaching the modulo by zero. With 5 frames and first = 4, the window is frames 4, 0 and 1.
    for (std::size_t k = 0; k <= kFramesAhead && k < frames.size(); ++k) {
        SpriteFrame* frame = frames[(first + k) % frames.size()]->getSpriteFrame();
        if (Texture2D* texture = frame ? frame->getTexture() : nullptr) {
            texture->wantPixels();
            next.emplace_back(texture);
        }
    }
    // Wished for anew before the old wishes go, so a picture in both windows is never given back between.
    unwantAll();
    wanted_ = std::move(next);
}

void Animate::unwantAll()
{
    for (const RefPtr<Texture2D>& texture : wanted_)
        texture->unwantPixels();
    wanted_.clear();
}

Animate* Animate::create(Animation* animation)
{
    return createAutoreleased<Animate>(animation);
}

bool Animate::init(Animation* animation)
{
    if (!animation)
        return false;
    animation_ = animation;
    splitTimes_.clear();
    const float totalUnits = animation->getTotalDelayUnits();
    float units = 0;
    for (const auto& frame : animation->getFrames()) {
        // Units 1, 1, 2 give starts 0, 0.25 and 0.5. When the units sum to 0 every start is 0, so
        // the first update runs through to the last frame.
        splitTimes_.push_back(totalUnits > 0 ? units / totalUnits : 0);
        units += frame->getDelayUnits();
    }
    return initWithDuration(animation->getDuration() * animation->getLoops());
}

void Animate::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    auto* sprite = dynamic_cast<Sprite*>(target);
    originalFrame_ = (sprite && animation_->getRestoreOriginalFrame()) ? sprite->getSpriteFrame() : nullptr;
    nextFrame_ = 0;
    currentFrame_ = -1;
    executedLoops_ = 0;
    if (sprite)
        wantFrom(0);
}

void Animate::update(float t)
{
    t = std::max(t, 0.0f);
    // A t of exactly 1 skips this: fmod would wrap it to 0, while 1 lets the remaining frames of
    // the loop pass. With 3 loops, t = 0.5 becomes 1.5: loop 1 begins, frame 0 is due again and
    // the position in the loop is 0.5.
    if (t < 1) {
        t *= animation_->getLoops();
        const auto loop = static_cast<unsigned int>(t);
        if (loop > executedLoops_) {
            nextFrame_ = 0;
            ++executedLoops_;
        }
        t = std::fmod(t, 1.0f);
    }
    auto* sprite = dynamic_cast<Sprite*>(getTarget());
    const auto& frames = animation_->getFrames();
    const int before = currentFrame_;
    for (std::size_t i = nextFrame_; i < frames.size() && splitTimes_[i] <= t; ++i) {
        if (sprite)
            sprite->setSpriteFrame(frames[i]->getSpriteFrame());
        currentFrame_ = static_cast<int>(i);
        nextFrame_ = i + 1;
    }
    if (sprite && currentFrame_ != before && currentFrame_ >= 0)
        wantFrom(std::size_t(currentFrame_));
}

void Animate::stop()
{
    // originalFrame_ is set only for a Sprite whose animation has the restore flag, so otherwise
    // the last frame stays.
    if (getTarget() && originalFrame_) {
        if (auto* sprite = dynamic_cast<Sprite*>(getTarget()))
            sprite->setSpriteFrame(originalFrame_.get());
    }
    originalFrame_ = nullptr;
    ActionInterval::stop();
}

Animate* Animate::clone() const
{
    Animation* copy = animation_->clone();
    return copy ? create(copy) : nullptr;
}

Animate* Animate::reverse() const
{
    std::vector<AnimationFrame*> frames;
    for (auto it = animation_->getFrames().rbegin(); it != animation_->getFrames().rend(); ++it)
        frames.push_back((*it)->clone());
    Animation* reversed = Animation::create(frames, animation_->getDelayPerUnit(), animation_->getLoops());
    if (!reversed)
        return nullptr;
    reversed->setRestoreOriginalFrame(animation_->getRestoreOriginalFrame());
    return create(reversed);
}

} // namespace eng
