#pragma once
#include "platform/base/RefPtr.h"
#include "platform/engine/ActionInterval.h"

namespace eng {

// Runs an interval action over and over until removed; never done. Each round ends with the inner
// action's stop() and the next starts at once, with the time left over from the frame that ended the
// round (so rounds do not drift). A zero-length inner action runs once per frame.
class RepeatForever : public ActionInterval {
public:
    // `action` repeated until removed; nullptr when `action` is nullptr.
    static RepeatForever* create(ActionInterval* action);
    // Takes the inner action (retained); false when it is nullptr.
    bool init(ActionInterval* action);

    void startWithTarget(Node* target) override;
    // Steps the inner action and starts its next round when it ends.
    void step(float dt) override;
    // Stops the inner action if it runs (a repeat-forever normally ends by removal, without stop()).
    void stop() override;
    bool isDone() const override { return false; }
    RepeatForever* clone() const override;
    // The reversed inner action repeated forever; nullptr when it has no reverse.
    RepeatForever* reverse() const override;

    // The repeated action.
    ActionInterval* getInnerAction() const { return inner_.get(); }

    RepeatForever() = default;

private:
    RefPtr<ActionInterval> inner_;
    bool innerRunning_ = false;
};

} // namespace eng
