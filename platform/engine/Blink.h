#pragma once
#include "platform/engine/ActionInterval.h"

namespace eng {

// Blinks the node `times` times: each of the equal slices is hidden in its first half and shown in its
// second. stop() (at the natural end only) puts back the visibility the node had at the start.
class Blink : public ActionInterval {
public:
    // `times` blinks over `duration` seconds; nullptr when `times` is 0.
    static Blink* create(float duration, unsigned int times);
    bool init(float duration, unsigned int times);

    void startWithTarget(Node* target) override;
    void update(float t) override;
    void stop() override;
    Blink* clone() const override;
    // The same blinking.
    Blink* reverse() const override;

    Blink() = default;

private:
    unsigned int times_ = 1;
    bool originalVisible_ = true;
};

} // namespace eng
