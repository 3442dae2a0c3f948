#pragma once
#include "platform/base/RefPtr.h"
#include "platform/engine/ActionInterval.h"

#include <cstdint>

namespace eng {

// Runs an action `times` times in a row (any unsigned count, 4294967295 included); its duration is the
// inner duration × times. Each finished round gets update(1) and stop(), and the next round a fresh start
// (start values captured again). A zero-length inner action runs all its rounds on the first update.
// Run by the manager, rounds are counted from the elapsed seconds in double precision, so even a long
// repeat ends each round on the frame that reaches it; inside a container it follows the normalized time.
class Repeat : public ActionInterval {
public:
    // `action` repeated `times` times; nullptr when `action` is nullptr.
    static Repeat* create(FiniteTimeAction* action, unsigned int times);
    // Takes the inner action (retained); false when it is nullptr.
    bool init(FiniteTimeAction* action, unsigned int times);

    void startWithTarget(Node* target) override;
    // As ActionInterval::step, but rounds are counted from the elapsed seconds, exact for any count.
    void step(float dt) override;
    void update(float t) override;
    void stop() override;
    Repeat* clone() const override;
    // The reversed inner action repeated as often; nullptr when it has no reverse.
    Repeat* reverse() const override;

    // The repeated action.
    FiniteTimeAction* getInnerAction() const { return inner_.get(); }
    // Rounds completed since the start.
    uint64_t getCompletedRounds() const { return done_; }

    Repeat() = default;

private:
    void finishRound();

    RefPtr<FiniteTimeAction> inner_;
    uint64_t times_ = 0;
    uint64_t done_ = 0;
    bool innerRunning_ = false;
    bool stepping_ = false; // inside step(): the elapsed time is at hand
};

} // namespace eng
