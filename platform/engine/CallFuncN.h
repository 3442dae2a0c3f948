#pragma once
#include "platform/engine/ActionInstant.h"

#include <functional>

namespace eng {

// Calls a function with the node the action runs on, when applied (like CallFunc).
class CallFuncN : public ActionInstant {
public:
    // A call of `function`; nullptr when `function` is empty.
    static CallFuncN* create(std::function<void(Node*)> function);
    bool init(std::function<void(Node*)> function);

    // Calls the function with the current target.
    void execute();
    void update(float t) override;
    CallFuncN* clone() const override;
    // A copy: a call has no direction.
    CallFuncN* reverse() const override;

    CallFuncN() = default;

private:
    std::function<void(Node*)> function_;
};

} // namespace eng
