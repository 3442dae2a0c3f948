#pragma once
#include "platform/base/Vec2.h"
#include "platform/engine/ActionInstant.h"

namespace eng {

// Puts the node at a position when applied.
class Place : public ActionInstant {
public:
    // A jump to `position`; never nullptr.
    static Place* create(const Vec2& position);
    bool init(const Vec2& position);

    void update(float t) override;
    Place* clone() const override;
    // A copy.
    Place* reverse() const override;

    Place() = default;

private:
    Vec2 position_;
};

} // namespace eng
