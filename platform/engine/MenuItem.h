#pragma once
#include "platform/engine/Node.h"

#include <functional>

namespace eng {

// The call-back of a menu item; the sender is the item.
using ccMenuCallback = std::function<void(Ref* sender)>;

// A touchable entry of a Menu: the menu selects it while a finger is on it and activates it when the touch
// ends on it. Anchor (0.5, 0.5); opacity and colour cascade to its images. Game thread only.
class MenuItem : public Node {
public:
    // An item without content that calls `callback` when activated.
    static MenuItem* create(const ccMenuCallback& callback = nullptr);
    bool initWithCallback(const ccMenuCallback& callback);
    MenuItem();
    ~MenuItem() override;

    // Runs the call-back when the item is enabled.
    virtual void activate();
    // A finger went down on (or moved onto) the item.
    virtual void selected();
    // The finger left or lifted.
    virtual void unselected();
    bool isSelected() const { return selected_; }
    // A disabled item is ignored by its menu.
    virtual void setEnabled(bool enabled);
    bool isEnabled() const { return enabled_; }
    void setCallback(const ccMenuCallback& callback) { callback_ = callback; }

    // The item's box in its parent's space (position minus the anchor, content size).
    Rect rect() const;

private:
    ccMenuCallback callback_;
    bool selected_ = false;
    bool enabled_ = true;
};

} // namespace eng
