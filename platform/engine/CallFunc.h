#pragma once
#include "platform/engine/ActionInstant.h"

#include <functional>

namespace eng {

// Calls a function when applied (once per start: its first step, or its turn inside a container).
// The function may stop actions, run new ones or remove the node; the manager keeps the action and the
// node alive until the step returns.
class CallFunc : public ActionInstant {
public:
    // A call of `function`; nullptr when `function` is empty.
    static CallFunc* create(std::function<void()> function);
    bool init(std::function<void()> function);

    // Calls the function.
    void execute();
    void update(float t) override;
    CallFunc* clone() const override;
    // A copy: a call has no direction.
    CallFunc* reverse() const override;

    CallFunc() = default;

private:
    std::function<void()> function_;
};

} // namespace eng
