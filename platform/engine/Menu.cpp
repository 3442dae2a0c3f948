/*
 * Builds a layer of items and turns touches on it into selection and activation. The create
 * functions and init() all end in initWithArray, which sets up the layer, adds the items and
 * registers one listener whose lambdas forward to the four touch handlers. Those handlers share
 * state_ and selectedItem_: a claimed touch moves the menu from WAITING to TRACKING_TOUCH, and
 * end, cancel or leaving the scene moves it back. itemForTouch does the hit test for both began
 * and moved. The align functions stand apart from this and only set the children's positions.
 */
#include "platform/engine/Menu.h"

#include "platform/engine/Director.h"
#include "platform/engine/EventDispatcher.h"
#include "platform/engine/EventListenerTouchOneByOne.h"
#include "platform/engine/Touch.h"

#include <algorithm>

namespace eng {

Menu* Menu::create()
{
    return createWithArray({});
}

Menu* Menu::createWithItem(MenuItem* item)
{
    return createWithArray({item});
}

Menu* Menu::createWithArray(const std::vector<MenuItem*>& items)
{
    auto* menu = new Menu();
    if (!menu->initWithArray(items)) {
        delete menu;
        return nullptr;
    }
    menu->autorelease();
    return menu;
}

Menu::Menu() = default;
Menu::~Menu() = default;

bool Menu::init()
{
    return initWithArray({});
}

bool Menu::initWithArray(const std::vector<MenuItem*>& items)
{
    if (!Layer::init())
        return false;
    enabled_ = true;
    const Size win = Director::getInstance()->getWinSize();
    // With the anchor ignored, the position places the children's origin, so an item at (0, 0)
    // sits in the window centre. In a 960 × 640 window the menu is put at (480, 320).
    setIgnoreAnchorPointForPosition(true);
    setAnchorPoint(Vec2(0.5f, 0.5f));
    setContentSize(win);
    setPosition(Vec2(win.width / 2, win.height / 2));
    setCascadeOpacityEnabled(true);
    setCascadeColorEnabled(true);
    for (MenuItem* item : items) {
        // The first null ends the list: {a, nullptr, b} adds only a.
        if (!item)
            break;
        addChild(item);
    }

    listener_ = EventListenerTouchOneByOne::create();
    listener_->setSwallowTouches(true);
    listener_->onTouchBegan = [this](Touch* t, Event*) { return onTouchBeganHandler(t); };
    listener_->onTouchMoved = [this](Touch* t, Event*) { onTouchMovedHandler(t); };
    listener_->onTouchEnded = [this](Touch* t, Event*) { onTouchEndedHandler(t); };
    listener_->onTouchCancelled = [this](Touch* t, Event*) { onTouchCancelledHandler(t); };
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener_, this);
    return true;
}

// Children that are not menu items, or are hidden or disabled, are passed over, so an item below
// them can still be hit. The touch is converted into each item's own space, which is why the box
// tested starts at (0, 0) whatever the item's position or scale.
MenuItem* Menu::itemForTouch(Touch* touch) const
{
    const Vec2 location = touch->getLocation();
    const auto& children = getChildren();
    // Children are in draw order, so the last one is on top.
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        auto* item = dynamic_cast<MenuItem*>(*it);
        if (!item || !item->isVisible() || !item->isEnabled())
            continue;
        const Vec2 local = item->convertToNodeSpace(location);
        const Size size = item->getContentSize();
        if (Rect(0, 0, size.width, size.height).containsPoint(local))
            return item;
    }
    return nullptr;
}

// Refusing while a touch is already tracked keeps a second finger from replacing selectedItem_.
// Returning false leaves the touch to other listeners.
bool Menu::onTouchBeganHandler(Touch* touch)
{
    if (state_ != State::WAITING || !isVisible() || !enabled_)
        return false;
    // Each node's flag is checked on its own, since a hidden ancestor does not clear this menu's
    // flag.
    for (Node* n = getParent(); n; n = n->getParent())
        if (!n->isVisible())
            return false;
    MenuItem* item = itemForTouch(touch);
    if (!item)
        return false;
    selectedItem_ = item;
    item->selected();
    state_ = State::TRACKING_TOUCH;
    return true;
}

// Nothing happens while the finger stays on the same item, so selected() is not repeated. Sliding
// off every item leaves selectedItem_ null but the touch still tracked, so sliding back selects
// again.
void Menu::onTouchMovedHandler(Touch* touch)
{
    if (state_ != State::TRACKING_TOUCH)
        return;
    MenuItem* current = itemForTouch(touch);
    if (current == selectedItem_.get())
        return;
    if (selectedItem_)
        selectedItem_->unselected();
    selectedItem_ = current;
    if (current)
        current->selected();
}

void Menu::onTouchEndedHandler(Touch* touch)
{
    if (state_ != State::TRACKING_TOUCH)
        return;
    // State and selection are cleared before any item code runs. If the call-back takes the menu
    // out of the scene, onExit then finds WAITING and has nothing to undo. The two local
    // references keep menu and item alive until this handler returns.
    state_ = State::WAITING;
    RefPtr<Menu> keep(this);
    RefPtr<MenuItem> item = std::move(selectedItem_);
    selectedItem_.reset();
    if (item) {
        item->unselected();
        // An item that was removed from the menu during the touch is unselected but not activated.
        if (item->getParent() == this)
            item->activate();
    }
}

void Menu::onTouchCancelledHandler(Touch* touch)
{
    if (state_ != State::TRACKING_TOUCH)
        return;
    state_ = State::WAITING;
    if (selectedItem_)
        selectedItem_->unselected();
    selectedItem_.reset();
}

// Without this reset, a menu removed in mid-touch would stay in TRACKING_TOUCH and refuse new
// touches after being shown again.
void Menu::onExit()
{
    if (state_ == State::TRACKING_TOUCH) {
        if (selectedItem_)
            selectedItem_->unselected();
        selectedItem_.reset();
        state_ = State::WAITING;
    }
    Layer::onExit();
}

void Menu::alignItemsVertically()
{
    alignItemsVerticallyWithPadding(5);
}

void Menu::alignItemsVerticallyWithPadding(float padding)
{
    // Starting at -padding cancels the extra gap added after the last item. Two items 40 high with
    // padding 5 give 85, so y starts at 42.5 and the centres land at 22.5 and -22.5. Hidden
    // children take up room too.
    float height = -padding;
    for (Node* child : getChildren())
        height += child->getContentSize().height * child->getScaleY() + padding;
    float y = height / 2;
    for (Node* child : getChildren()) {
        const float h = child->getContentSize().height * child->getScaleY();
        child->setPosition(Vec2(0, y - h / 2));
        y -= h + padding;
    }
}

void Menu::alignItemsHorizontally()
{
    alignItemsHorizontallyWithPadding(5);
}

void Menu::alignItemsHorizontallyWithPadding(float padding)
{
    // Same scheme, running left to right: widths 100 and 50 with padding 5 give 155, so x starts
    // at -77.5 and the centres land at -27.5 and 52.5.
    float width = -padding;
    for (Node* child : getChildren())
        width += child->getContentSize().width * child->getScaleX() + padding;
    float x = -width / 2;
    for (Node* child : getChildren()) {
        const float w = child->getContentSize().width * child->getScaleX();
        child->setPosition(Vec2(x + w / 2, 0));
        x += w + padding;
    }
}

} // namespace eng
