/*
 * Holds the selected and enabled flags and the call-back of one menu entry. The owning menu drives
 * it through selected(), unselected() and activate(); subclasses override these to change the
 * look.
 */
#include "platform/engine/MenuItem.h"

namespace eng {

MenuItem* MenuItem::create(const ccMenuCallback& callback)
{
    auto* item = new MenuItem();
    if (!item->initWithCallback(callback)) {
        delete item;
        return nullptr;
    }
    item->autorelease();
    return item;
}

MenuItem::MenuItem() = default;
MenuItem::~MenuItem() = default;

bool MenuItem::initWithCallback(const ccMenuCallback& callback)
{
    if (!Node::init())
        return false;
    setAnchorPoint(Vec2(0.5f, 0.5f));
    setCascadeOpacityEnabled(true);
    setCascadeColorEnabled(true);
    callback_ = callback;
    return true;
}

void MenuItem::activate()
{
    if (!enabled_ || !callback_)
        return;
    // The call-back may remove the item (or its whole menu).
    RefPtr<MenuItem> keep(this);
    // Runs a copy, so a call-back that calls setCallback on this item does not destroy the
    // function being executed.
    ccMenuCallback callback = callback_;
    callback(this);
}

void MenuItem::selected()
{
    selected_ = true;
}

void MenuItem::unselected()
{
    selected_ = false;
}

void MenuItem::setEnabled(bool enabled)
{
    enabled_ = enabled;
}

// Scale is not applied. An item at (100, 50) sized 40 × 20 with a centred anchor gives (80, 40,
// 40, 20).
Rect MenuItem::rect() const
{
    const Vec2 anchor = getAnchorPointInPoints();
    return Rect(getPosition().x - anchor.x, getPosition().y - anchor.y, getContentSize().width,
                getContentSize().height);
}

} // namespace eng
