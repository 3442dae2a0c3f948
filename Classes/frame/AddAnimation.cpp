/*
 * Wraps the queueing of a skeleton animation as a zero-length action, so it can sit among other
 * timed steps. create builds and initialises a step, startWithTarget arms it, and the first update
 * after that start queues the animation and disarms it until the next start.
 */
#include "frame/AddAnimation.h"

#include "platform/skeleton/SkeletonAnimation.h"

#include <new>

AddAnimation* AddAnimation::create(eng::SkeletonAnimation* skeleton, const std::string& name, bool loop)
{
    auto* step = new (std::nothrow) AddAnimation();
    if (step && step->initWithAniamtion(skeleton, name, loop)) {
        step->autorelease();
        return step;
    }
    // Reached with null when allocation failed, where delete does nothing, or with a step whose
    // init returned false and which was not yet autoreleased.
    delete step;
    return nullptr;
}

AddAnimation::AddAnimation() = default;
AddAnimation::~AddAnimation() = default;

bool AddAnimation::initWithAniamtion(eng::SkeletonAnimation* skeleton, const std::string& name, bool loop)
{
    skeleton_ = skeleton;
    name_ = name;
    loop_ = loop;
    return initWithDuration(0);
}

void AddAnimation::startWithTarget(eng::Node* target)
{
    eng::ActionInterval::startWithTarget(target);
    queued_ = false;
}

void AddAnimation::update(float)
{
    // Containers may hand a zero-length child update(1) more than once per start; queue only once.
    if (queued_ || !skeleton_)
        return;
    queued_ = true;
    skeleton_->addAnimation(0, name_, loop_, 0);
}

AddAnimation* AddAnimation::clone() const
{
    return create(skeleton_.get(), name_, loop_);
}

AddAnimation* AddAnimation::reverse() const
{
    return clone();
}
