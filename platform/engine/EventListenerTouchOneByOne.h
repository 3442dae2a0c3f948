#pragma once
#include "platform/base/RefPtr.h"
#include "platform/engine/EventListener.h"
#include "platform/engine/Touch.h"

#include <functional>
#include <vector>

namespace eng {

// Touches one at a time. A listener that returns true from onTouchBegan claims that touch: it alone (with
// other claimers) gets its moves, end or cancel; with swallowing on, a claimed touch goes no further.
class EventListenerTouchOneByOne : public EventListener {
public:
    static constexpr const char* LISTENER_ID = "__eng_touch_one_by_one";

    using TouchBeganCallback = std::function<bool(Touch*, Event*)>;
    using TouchCallback = std::function<void(Touch*, Event*)>;

    // A new listener without call-backs (autoreleased).
    static EventListenerTouchOneByOne* create();
    bool init() { return true; }
    EventListenerTouchOneByOne();

    // Required: returning true claims the touch.
    TouchBeganCallback onTouchBegan;
    TouchCallback onTouchMoved;
    TouchCallback onTouchEnded;
    TouchCallback onTouchCancelled;

    // When on, a touch this listener claimed is not offered to listeners after it (default off).
    void setSwallowTouches(bool swallow) { swallow_ = swallow; }
    bool isSwallowTouches() const { return swallow_; }

    bool checkAvailable() const override { return bool(onTouchBegan); }
    EventListenerTouchOneByOne* clone() const override;

    // --- for the dispatcher: the touches this listener claimed and has not seen end ---
    bool hasClaimed(const Touch* touch) const;
    void claim(Touch* touch);
    void unclaim(const Touch* touch);
    void clearClaims() { claimed_.clear(); }

private:
    bool swallow_ = false;
    std::vector<RefPtr<Touch>> claimed_;
};

} // namespace eng
