#pragma once
#include "platform/engine/ActionInterval.h"

namespace eng {

// Runs a ProgressTimer's percentage from `from` to `to`: from + (to − from)·t (clamped by the timer). On a
// node that is not a ProgressTimer it does nothing. Game thread only.
class ProgressFromTo : public ActionInterval {
public:
    // A change from `from` to `to` percent over `duration` seconds; never nullptr.
    static ProgressFromTo* create(float duration, float from, float to);
    bool init(float duration, float from, float to);

    void update(float t) override;
    ProgressFromTo* clone() const override;
    // The change from `to` back to `from`.
    ProgressFromTo* reverse() const override;

    ProgressFromTo() = default;

private:
    float from_ = 0;
    float to_ = 0;
};

} // namespace eng
