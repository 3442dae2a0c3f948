#pragma once
#include "platform/engine/ActionInterval.h"

namespace eng {

// Runs a ProgressTimer's percentage from its value at the start to `percent`: from + (percent − from)·t
// (the timer clamps to 0..100). On a node that is not a ProgressTimer it does nothing. Game thread only.
class ProgressTo : public ActionInterval {
public:
    // A change to `percent` over `duration` seconds; never nullptr.
    static ProgressTo* create(float duration, float percent);
    bool init(float duration, float percent);

    void startWithTarget(Node* target) override;
    void update(float t) override;
    ProgressTo* clone() const override;
    // nullptr: a change to a value has no reverse.
    ProgressTo* reverse() const override { return nullptr; }

    ProgressTo() = default;

private:
    float to_ = 0;
    float from_ = 0;
};

} // namespace eng
