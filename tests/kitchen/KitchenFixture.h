#pragma once
// The kitchen's tests drive the real game through the harness, as the rooms' tests do: the table is entered
// the way the hub enters it, the stall and the picker the way the table and the stall open them. The stock
// and the meters are set in the store before a screen is built, as an earlier visit would have left them.
// Table points are given in the table layer's own space (scaled 0.8 in y about its centre); the stall and
// the picker are unscaled.
#include "rooms1/RoomsFixture.h"

#include "frame/Language.h"
#include "kitchen/FoodStock.h"
#include "kitchen/KitchenView.h"
#include "kitchen/Kitchen_View_Food.h"
#include "kitchen/Kitchen_stall_view.h"
#include "platform/engine/Label.h"

#include <string>
#include <vector>

class KitchenTest : public RoomsTest {
protected:
    // Sets the stock of one food, flushed.
    static void stock(int category, int item, int count)
    {
        store()->setIntegerForKey(FoodStock::key(category, item), count);
        store()->flush();
    }
    static int stockOf(int category, int item) { return FoodStock::count(FoodStock::key(category, item)); }
    // Foods 1..n of the stock order (category 1 items 1..8, then category 2, ...), each `count` portions.
    static void stockFoods(int n, int count = 1)
    {
        for (int i = 0; i < n; ++i)
            stock(1 + i / 8, 1 + i % 8, count);
    }

    // Enters a new table with the food meter (114) and the toilet meter (115) as given.
    KitchenView* enterTable(float food = 60, float toilet = 60)
    {
        store()->setFloatForKey("View114", food);
        store()->setFloatForKey("View115", toilet);
        store()->flush();
        return enter<KitchenView>(3);
    }

    // Opens a screen the way the kitchen's own buttons do (the scene replaced), runs one frame.
    template <typename Screen>
    Screen* open()
    {
        h().clearRecords();
        eng::Director::getInstance()->replaceScene(Screen::createScene());
        h().step();
        Screen* screen = current<Screen>();
        EXPECT_NE(screen, nullptr);
        return screen;
    }

    static bool inputOn() { return eng::Director::getInstance()->getEventDispatcher()->isEnabled(); }
    std::string scene() const { return harness_->runningSceneName(); }

    // Drags from `from` to `to` (table points) in a few moves and lifts there.
    void dragTable(const KitchenView* table, eng::Vec2 from, eng::Vec2 to)
    {
        pressRoom(table, from);
        for (int i = 1; i <= 4; ++i)
            moveRoom(table, from + (to - from) * (float(i) / 4));
        releaseRoom(table, to);
    }

    // Where a finger picks the plate in slot `slot`, and where it feeds the pet (table points).
    static eng::Vec2 plateGrip(const KitchenView* table, int index)
    {
        const eng::Vec2 at = table->rack.plates()[index].plate->getPosition();
        return at + eng::Vec2(10, 40);
    }
    static constexpr eng::Vec2 kMouth{416, 470};

    // The food plate index standing in slot `slot`, or -1.
    static int plateInSlot(const KitchenView* table, int slot)
    {
        const auto& plates = table->rack.plates();
        for (int i = 0; i < int(plates.size()); ++i)
            if (plates[i].plate->isVisible() && plates[i].plate->getPosition().distance(PlateRack::kSlots[slot]) < 10)
                return i;
        return -1;
    }

    // The picker's title text of category k.
    static std::string titleOf(int category)
    {
        static const char* const keys[] = {"Juices", "Fruits", "Vegetables", "Breakfast", "Fast Foods", "Fat Foods", "Special"};
        return QelMultiLanguageString(keys[category - 1]);
    }
};
