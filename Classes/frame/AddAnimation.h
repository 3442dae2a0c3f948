#pragma once
// A step of 0 s that queues a named animation on track 0 of a skeleton node (after whatever is queued
// there, delay 0, looped as given), once per start: once alone or in a sequence, once per repetition inside
// a repeat. Game thread only.
#include "platform/base/RefPtr.h"
#include "platform/engine/ActionInterval.h"

#include <string>

namespace eng {
class SkeletonAnimation;
}

class AddAnimation : public eng::ActionInterval {
public:
    // A step queueing `name` on `skeleton`'s track 0; autoreleased. A null skeleton makes a step that
    // does nothing.
    static AddAnimation* create(eng::SkeletonAnimation* skeleton, const std::string& name, bool loop);

    // Keeps the skeleton, its own copy of the name and the loop flag; length 0; returns true.
    bool initWithAniamtion(eng::SkeletonAnimation* skeleton, const std::string& name, bool loop);
    AddAnimation();
    ~AddAnimation() override;
    // The base start; arms the one queueing of this start.
    void startWithTarget(eng::Node* target) override;
    // Queues the animation at the first update after each start.
    void update(float t) override;
    // A new unstarted step with the same skeleton, name and loop flag.
    AddAnimation* clone() const override;
    // The same as clone().
    AddAnimation* reverse() const override;

    // The animation name this step queues (its own copy).
    const std::string& getAnimationName() const { return name_; }

private:
    // Held so a step that outlives its skeleton's place in the scene never queues on a freed node.
    eng::RefPtr<eng::SkeletonAnimation> skeleton_;
    std::string name_;
    bool loop_ = false;
    bool queued_ = false;
};
