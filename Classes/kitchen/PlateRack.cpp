/*
 * Lays out the stocked foods as plates and slides them through three visible slots as a ring.
 * build() fills plates_ in stock order, and a plate's place in that list is its index for paging
 * and removal. pageForward(), pageBack() and arrange() change first_ and start the moves that make
 * the table agree with it. Taking a plate away needs remove() and then arrange(), in that order,
 * since arrange() counts the plates that are left and brings first_ up to date.
 */
#include "kitchen/PlateRack.h"

#include "frame/SceneToolkit.h"
#include "kitchen/FoodStock.h"
#include "platform/base/Log.h"
#include "platform/engine/Label.h"
#include "platform/engine/Layer.h"
#include "platform/engine/MoveTo.h"
#include "platform/engine/Sprite.h"

#include <cmath>

namespace {

// Where the first three plates stand when the rack is built: the slots, all at y 181.
constexpr float kBuildY = 181;

// A slot position counts for a plate within this many units in x and in y.
constexpr float kSlotTolerance = 10;

} // namespace

eng::Sprite* PlateRack::defaultPlate(int n) const
{
    return n >= 1 && n <= 3 ? defaultPlates_[n - 1] : nullptr;
}

void PlateRack::build(eng::Node* table)
{
    for (int slot = 0; slot < 3; ++slot)
        defaultPlates_[slot] = createSprite(table, "Kitchen_Plate.png", kSlots[slot].x, kSlots[slot].y, 0);

    plateLayer_ = eng::Layer::create();
    table->addChild(plateLayer_, 2);

    for (int category = 1; category <= FoodStock::kCategories; ++category)
        for (int item = 1; item <= FoodStock::kItems; ++item)
            if (const int count = FoodStock::count(FoodStock::key(category, item)); count > 0)
                addPlate(plateLayer_, category, item, count);

    // Plates past the third are parked at x 998.4, beyond the 768 wide table. The first plate
    // starts at y 181 although slot 0 lies at 178; the tolerance in arrange() absorbs those 3
    // units.
    for (int i = 0; i < plateCount(); ++i)
        plates_[i].plate->setPosition(i < 3 ? eng::Vec2(kSlots[i].x, kBuildY) : eng::Vec2(kWaitRight, kBuildY));
    eng::log("counter===%d", plateCount());

    for (int slot = 0; slot < 3 && slot < plateCount(); ++slot)
        defaultPlates_[slot]->setVisible(false);
}

void PlateRack::addPlate(eng::Node* layer, int category, int item, int count)
{
    FoodPlate plate;
    plate.key = FoodStock::key(category, item);
    plate.count = count;
    plate.plate = createSprite(layer, "Kitchen_Plate.png", 0, 0, 0);
    const eng::Size size = plate.plate->getContentSize();
    const eng::Vec2 centre(size.width / 2, size.height / 2);

    plate.food = createSprite(plate.plate, FoodStock::picture(category, item),
                              centre.x, centre.y, 4);
    plate.food->setScale(0.8f);
    plate.food->setAnchorPoint(eng::Vec2(0.5f, 0.05f));

    plate.badge = createSprite(plate.plate, "Kitchen_lable_main.png", centre.x, centre.y, 4);
    plate.badge->setScale(1.5f);

    plate.label = eng::Label::createWithSystemFont(std::to_string(count), "Arial Rounded Mt Bold", 23);
    if (plate.label) {
        const eng::Size badge = plate.badge->getContentSize();
        plate.label->setColor(eng::Color3B::BLACK);
        plate.label->setPosition(eng::Vec2(badge.width / 2, badge.height - 15));
        plate.badge->addChild(plate.label, 0);
    }
    plates_.push_back(plate);
}

eng::Sprite* PlateRack::plateNode(int index) const
{
    const int n = plateCount();
    if (n == 0)
        return nullptr;
    // Indices wrap both ways, so callers can pass first_ + k as it is: with 5 plates, 5 gives
    // plate 0 and -1 gives plate 4. The second % is needed because C++ keeps the sign of a
    // negative remainder.
    return plates_[((index % n) + n) % n].plate;
}

void PlateRack::moveTo(int index, const eng::Vec2& target)
{
    eng::Sprite* plate = plateNode(index);
    if (!plate)
        return;
    // A plate sent off one side of the table from beyond the other side jumps there rather than crossing
    // the table in view.
    const float x = plate->getPosition().x;
    if ((target.x > 768 && x < 0) || (target.x < 0 && x > 768)) {
        plate->setPosition(target);
        return;
    }
    plate->runAction(eng::MoveTo::create(kMoveSeconds, target));
}

void PlateRack::jumpToX(int index, float x)
{
    if (eng::Sprite* plate = plateNode(index))
        plate->setPosition(eng::Vec2(x, plate->getPosition().y));
}

// A plate waiting on the left is first put at x 1228.8 so that it comes in from the right; one
// already on the table, say at 384 and bound for 122, just slides over.
void PlateRack::enterFromRight(int index, const eng::Vec2& target)
{
    if (eng::Sprite* plate = plateNode(index); plate && plate->getPosition().x < 0)
        jumpToX(index, kEnterRight);
    moveTo(index, target);
}

void PlateRack::enterFromLeft(int index, const eng::Vec2& target)
{
    if (eng::Sprite* plate = plateNode(index); plate && plate->getPosition().x > 768)
        jumpToX(index, kEnterLeft);
    moveTo(index, target);
}

// The plate in slot 0 leaves to the left and the other two shift down a slot. The branches differ
// in which plates wrap past the end of the list. With 5 plates, p 2 shows 2, 3, 4 and turns to 3,
// 4, 0; p 3 turns to 4, 0, 1; p 4 turns to 0, 1, 2.
void PlateRack::pageForward()
{
    const int n = plateCount();
    if (n == 0)
        return;
    const int p = first_;
    const eng::Vec2 outLeft(kEnterLeft, kBuildY);
    moveTo(p, outLeft);
    if (p == n - 1) {
        jumpToX(2, kEnterRight);
        first_ = 0;
        for (int k = 0; k < 3; ++k)
            enterFromRight(k, kSlots[k]);
    } else if (p == n - 2) {
        first_ = n - 1;
        moveTo(first_, eng::Vec2(kSlots[0].x, kBuildY));
        jumpToX(1, kEnterRight);
        enterFromRight(0, eng::Vec2(kSlots[1].x, kBuildY));
        enterFromRight(1, eng::Vec2(kSlots[2].x, kBuildY));
    } else if (p == n - 3) {
        first_ = n - 2;
        enterFromRight(first_, kSlots[0]);
        enterFromRight(first_ + 1, kSlots[1]);
        jumpToX(0, kEnterRight);
        moveTo(0, kSlots[2]);
    } else {
        first_ = p + 1;
        for (int k = 0; k < 3; ++k)
            enterFromRight(first_ + k, kSlots[k]);
    }
}

// The plate in slot 2 leaves to the right and the one before p enters slot 0. With 5 plates, p 0
// turns to 4, 0, 1 and p 4 turns to 3, 4, 0.
void PlateRack::pageBack()
{
    const int n = plateCount();
    if (n == 0)
        return;
    const int p = first_;
    const eng::Vec2 outRight(kEnterRight, 178);
    if (p == 0) {
        first_ = n - 1;
        moveTo(2, outRight);
        jumpToX(first_, kEnterLeft);
        moveTo(first_, kSlots[0]);
        enterFromLeft(0, kSlots[1]);
        enterFromLeft(1, kSlots[2]);
    } else if (p == n - 1) {
        moveTo(1, outRight);
        moveTo(0, kSlots[2]);
        enterFromLeft(p, kSlots[1]);
        enterFromLeft(p - 1, kSlots[0]);
        first_ = p - 1;
    } else if (p == n - 2) {
        moveTo(0, outRight);
        enterFromLeft(n - 1, kSlots[2]);
        enterFromLeft(n - 2, kSlots[1]);
        enterFromLeft(n - 3, kSlots[0]);
        first_ = p - 1;
    } else {
        first_ = p - 1;
        for (int k = 2; k >= 0; --k)
            enterFromLeft(first_ + k, kSlots[k]);
        // Sends off the plate that just left slot 2 and gathers the later ones at the same x: with
        // 6 plates and p going from 2 to 1, plates 4 and 5 move.
        for (int i = first_ + 3; i < n; ++i)
            moveTo(i, eng::Vec2(kEnterRight, kBuildY));
    }
}

void PlateRack::remove(int index)
{
    if (index < 0 || index >= plateCount())
        return;
    plates_.erase(plates_.begin() + index);
}

void PlateRack::arrange(const eng::Vec2& removedAt)
{
    int s = 0;
    while (s < 3 && !(std::fabs(kSlots[s].x - removedAt.x) <= kSlotTolerance &&
                      std::fabs(kSlots[s].y - removedAt.y) <= kSlotTolerance))
        ++s;
    if (s == 3) {
        eng::log("ArrangeFood: no slot at (%.1f, %.1f)", removedAt.x, removedAt.y);
        return;
    }

    const int n = plateCount();
    if (n == 3) {
        first_ = 0;
        for (int k = 0; k < 3; ++k)
            enterFromRight(k, kSlots[k]);
        eng::log("ArrangeFood 1");
        return;
    }
    if (n < 3) {
        defaultPlates_[s]->setVisible(true);
        return;
    }

    // The removed plate had index (p + s) mod (n + 1); when that came before p, p's own plate moved down one.
    const int p = first_;
    // These branches only choose the log text; the window is worked out below in the same way for
    // all of them.
    if (p + 2 < n) {
        eng::log(s == 0 ? "ArrangeFood 2" : s == 1 ? "ArrangeFood 3" : "ArrangeFood 4");
    } else if (p + 2 == n) {
        eng::log("3");
        eng::log("ArrangeFood 7");
    } else if (p + 1 == n && s < 2) {
        eng::log("ArrangeFood 6");
    } else {
        eng::log("ArrangeFood 5");
    }
    // With 5 plates before the removal and p 4, the slots held 4, 0, 1. Taking plate 0 (s 1, n now
    // 4) gives 4 + 1 >= 5, so p becomes 3, the new index of old plate 4. Taking plate 4 itself (s
    // 0) leaves p at 4, and % 4 turns that into 0.
    first_ = (p + s >= n + 1 ? p - 1 : p) % n;
    for (int k = 0; k < 3; ++k)
        enterFromRight(first_ + k, kSlots[k]);
}
