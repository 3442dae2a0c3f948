#pragma once
#include "platform/base/RefPtr.h"
#include "platform/engine/Layer.h"
#include "platform/engine/MenuItem.h"

#include <vector>

namespace eng {

class EventListenerTouchOneByOne;

// A layer of menu items that takes touches for them. Window-sized; its position is where its bottom-left
// corner (the items' origin) sits, the window centre by default. Opacity and colour cascade to the items.
//
// Touch: one one-by-one listener with scene-graph priority that swallows what it claims. A touch that begins
// on an enabled, visible item (its content box; the top-most item wins) is claimed and the item selected;
// moving selects the item under the finger (or none); ending activates the item under the finger. A
// touch is not claimed while the menu, or any ancestor, is invisible or the menu is disabled.
// Game thread only.
class Menu : public Layer {
public:
    // A menu of the given items; the list ends at the first nullptr (`Menu::create(a, b, nullptr)`).
    template <typename... Items>
    static Menu* create(MenuItem* item, Items... more)
    {
        std::vector<MenuItem*> items{item, static_cast<MenuItem*>(more)...};
        return createWithArray(items);
    }
    // An empty menu.
    static Menu* create();
    // A menu of `items` (up to the first nullptr).
    static Menu* createWithArray(const std::vector<MenuItem*>& items);
    // A menu of one item.
    static Menu* createWithItem(MenuItem* item);

    bool init() override;
    bool initWithArray(const std::vector<MenuItem*>& items);
    Menu();
    ~Menu() override;

    // A disabled menu claims no touch.
    void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isEnabled() const { return enabled_; }

    // Stacks the items top to bottom (or left to right) about the menu's origin with `padding` between them.
    void alignItemsVertically();
    void alignItemsVerticallyWithPadding(float padding);
    void alignItemsHorizontally();
    void alignItemsHorizontallyWithPadding(float padding);

    void onExit() override;

    // The item being pressed, or nullptr.
    MenuItem* getSelectedItem() const { return selectedItem_.get(); }

private:
    bool onTouchBeganHandler(Touch* touch);
    void onTouchMovedHandler(Touch* touch);
    void onTouchEndedHandler(Touch* touch);
    void onTouchCancelledHandler(Touch* touch);
    MenuItem* itemForTouch(Touch* touch) const;

    enum class State { WAITING, TRACKING_TOUCH };
    State state_ = State::WAITING;
    RefPtr<MenuItem> selectedItem_; // kept alive: a call-back may remove it
    bool enabled_ = true;
    EventListenerTouchOneByOne* listener_ = nullptr; // owned by the dispatcher
};

} // namespace eng
