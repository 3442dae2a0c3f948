#pragma once
// Moves a node in a straight line from where it stood at the start to a point, setting the absolute
// position at every step. Unlike MoveTo it does not take over moves made by others in between: a node
// set somewhere else half-way is carried on to the end point all the same. Game thread only.
#include "platform/base/Vec2.h"
#include "platform/engine/ActionInterval.h"

class SlideTo : public eng::ActionInterval {
public:
    // A slide to `position` over `duration` seconds (autoreleased); never nullptr.
    static SlideTo* create(float duration, const eng::Vec2& position);
    // Keeps the end point and sets the length; returns true.
    bool init(float duration, const eng::Vec2& position);

    // Takes the node's position as the start.
    void startWithTarget(eng::Node* target) override;
    // Puts the node at start + (end - start) × t; exactly on the end point at t = 1.
    void update(float t) override;
    // A new unstarted slide to the same point over the same length.
    SlideTo* clone() const override;
    // nullptr: a slide to a point has no reverse.
    SlideTo* reverse() const override { return nullptr; }

private:
    eng::Vec2 start_;
    eng::Vec2 end_;
};
