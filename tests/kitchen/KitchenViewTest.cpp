// The kitchen table: its set-up, feeding (accepted and refused drops, the last portion, the burp), the food
// button, the room's tap sounds and the input lock that must not outlive the table.
#include "KitchenFixture.h"

#include "rooms/DressupView.h"

namespace {

// One drag of the plate's food to a point, with the pet's state that decides the outcome. The food
// is eaten only if the meter is not full, the pet does not need the toilet and the finger lifts
// inside the mouth; each refused case breaks just one of these.
struct FeedCase {
    const char* what;
    float meter;
    int toilet;       // the toilet meter: below 50 makes isWantToilet 1
    int portions;     // on the only plate
    eng::Vec2 drop;   // where the finger lifts (table point)
    bool accepted;
};

} // namespace

// Tests of the table as a whole. The table builds its plates from the stock when it is entered, so
// each test stocks foods first and enters afterwards. Each entry gives a new table, and pointers
// to its pet, skeleton or buttons have to be fetched again. Sound counts start anew with each
// entry, which lets a loop of cases expect the same count every time.
class KitchenViewTest : public KitchenTest {};

TEST_F(KitchenViewTest, SetUpBuildsTheTableOverThePetWithTheRackAndFlags)
{
    // Both flags start at the opposite of what the table should leave, so the checks below can't
    // pass on a value that was there already.
    isSwipeDisable = false;
    isBubbleOnCharacter = true;
    stock(3, 5, 2);
    KitchenView* table = enterTable();
    ASSERT_NE(table, nullptr);
    EXPECT_TRUE(isSwipeDisable);
    EXPECT_FALSE(isBubbleOnCharacter);
    EXPECT_TRUE(isKitchenView);
    EXPECT_FLOAT_EQ(table->getScaleY(), 0.8f);
    EXPECT_FLOAT_EQ(table->background->getScaleY(), 1.35f);
    EXPECT_EQ(table->pet->getLocalZOrder(), 0);
    EXPECT_EQ(table->pet->getPosition(), eng::Vec2(0, -25));
    EXPECT_EQ(table->hud->getLocalZOrder(), 50);
    // The table is drawn over the lower part of the pet.
    const auto& children = table->getChildren();
    // The find results are positions in the child list, and among children of equal z the earlier
    // one is drawn first. If the pet came later, it would cover the table.
    EXPECT_LT(std::find(children.begin(), children.end(), table->pet),
              std::find(children.begin(), children.end(), table->table));

    // One vegetable plate in slot 0 labelled "2"; the other slots show empty plates; no arrows.
    ASSERT_EQ(table->rack.plateCount(), 1);
    const FoodPlate& plate = table->rack.plates()[0];
    EXPECT_EQ(plate.key, "Food_3_Item_5");
    EXPECT_EQ(plate.plate->getPosition(), eng::Vec2(122, 181));
    EXPECT_EQ(plate.label->getString(), "2");
    // Default plates are numbered from 1 and slots from 0, so default plate 1 belongs to slot 0,
    // which the food plate has taken.
    EXPECT_FALSE(table->rack.defaultPlate(1)->isVisible());
    EXPECT_TRUE(table->rack.defaultPlate(2)->isVisible());
    EXPECT_TRUE(table->rack.defaultPlate(3)->isVisible());
    EXPECT_FALSE(table->rightArrow->isVisible());
    EXPECT_FALSE(table->leftArrow->isVisible());
    EXPECT_TRUE(h().logContains("counter===1"));
    EXPECT_EQ(h().stopAllEffectsCount(), 0) << "the table leaves running effects alone";
}

TEST_F(KitchenViewTest, DropsOnTheMouthAreEatenOnlyWhenThePetMayEat)
{
    const FeedCase kCases[] = {
        {"hungry pet, three portions", 60, 60, 3, kMouth, true},
        {"full meter", 100, 60, 3, kMouth, false},
        {"pet needs the toilet", 60, 40, 3, kMouth, false},
        {"just outside the mouth, left edge", 60, 60, 3, {307, 470}, false},
        {"just inside the mouth, left edge", 60, 60, 3, {308, 470}, true},
        {"below the mouth", 60, 60, 3, {416, 434}, false},
    };
    for (const FeedCase& c : kCases) {
        SCOPED_TRACE(c.what);
        // Sets the portions afresh, since an accepted case has eaten one of them.
        stock(3, 5, c.portions);
        KitchenView* table = enterTable(c.meter, float(c.toilet));
        ASSERT_NE(table, nullptr);
        // The frame lets the pet's wish for the toilet follow from the meter before the drag
        // depends on it.
        h().step();
        EXPECT_EQ(isWantToilet == 1, c.toilet < 50);
        eng::SkeletonAnimation* skeleton = table->pet->skeleton;
        // A copy of the plate's entry, whose node pointers stay usable whatever the rack does with
        // its own list during the drop.
        const FoodPlate plate = table->rack.plates()[0];

        dragTable(table, plateGrip(table, 0), c.drop);
        h().step();
        EXPECT_FALSE(isFoodMoving);
        EXPECT_FALSE(inputOn()) << "the plate settles with input off";
        // The plate takes a moment to settle with input off, whether the food was eaten or not;
        // 0.6 s covers it.
        h().stepSeconds(0.6);
        EXPECT_TRUE(inputOn());
        EXPECT_EQ(plate.food->getPosition(), table->foodHome) << "the food lies on its plate again";

        if (c.accepted) {
            EXPECT_EQ(current(skeleton, 1), "Eat");
            EXPECT_EQ(playedCount("Eat.mp3"), 2) << "the sound step and the extra bite";
            EXPECT_EQ(stockOf(3, 5), c.portions - 1);
            EXPECT_EQ(plate.label->getString(), std::to_string(c.portions - 1));
            // A portion is worth 10 on the food meter, which is the bar under tag 114: a pet at 60
            // goes to 70.
            EXPECT_FLOAT_EQ(meter(table->hud, 114), c.meter + 10);
            EXPECT_TRUE(h().logContains("Key Food_3_Item_5"));
        } else {
            // Eat runs on track 1, over the idle animation on track 0, so a refused drop has to
            // leave that track without it.
            EXPECT_NE(current(skeleton, 1), "Eat");
            EXPECT_EQ(playedCount("Eat.mp3"), 0);
            EXPECT_EQ(stockOf(3, 5), c.portions);
            EXPECT_EQ(plate.label->getString(), std::to_string(c.portions));
            EXPECT_FLOAT_EQ(meter(table->hud, 114), c.meter);
        }
    }
}

TEST_F(KitchenViewTest, PickingAPlateStartsTheWaitingLoopOrTheRefusal)
{
    stock(3, 5, 3);
    // Toilet 40 is below 50, so the pet would refuse the drop. Picking the plate up still starts
    // the waiting loop: the toilet counts only when the food is dropped, while a full meter counts
    // at the pick.
    KitchenView* table = enterTable(60, 40);
    ASSERT_NE(table, nullptr);
    h().step();
    ASSERT_EQ(isWantToilet, 1);
    pressRoom(table, plateGrip(table, 0));
    eng::SkeletonAnimation* skeleton = table->pet->skeleton;
    // The waiting loop has two variants and either may be chosen, so the name is read once and
    // compared with both.
    const std::string first = current(skeleton, 0);
    EXPECT_TRUE(first == "Eat_Idle" || first == "Eat_Idle_EB") << first;
    EXPECT_TRUE(isFoodMoving);
    EXPECT_EQ(table->selectedPlate, 0);
    EXPECT_EQ(playedCount("Other button.mp3"), 1);
    h().step();
    EXPECT_TRUE(sounding("Eat_Idle.mp3"));
    releaseRoom(table, plateGrip(table, 0));

    // A full meter: the pet shakes its head and goes back to idling and listening.
    h().stepSeconds(1);
    table = enterTable(100);
    // The skeleton belongs to the table just entered; the pointer from above is that of the
    // previous pet.
    skeleton = table->pet->skeleton;
    pressRoom(table, plateGrip(table, 0));
    EXPECT_EQ(current(skeleton, 1), "No_Food");
    EXPECT_EQ(table->selectedPlate, 0) << "still selected: the child may drag it";
    h().step();
    EXPECT_TRUE(sounding("No_Food.mp3"));
    // Counted during the refusal, so that only a start of listening after the head shake can raise
    // it.
    const int listens = h().hostCallCount("startListening");
    h().stepSeconds(GetAnimationDuration(skeleton, "No_Food") + 0.1);
    EXPECT_GT(h().hostCallCount("startListening"), listens);
}

TEST_F(KitchenViewTest, NearlyFullPetEatsThenBurps)
{
    stock(3, 5, 3);
    KitchenView* table = enterTable(95);
    ASSERT_NE(table, nullptr);
    h().step();
    // The meter at 95 makes the table plan a burp before any food is picked; a pet at 60 gets an
    // extra bite in its place.
    ASSERT_TRUE(table->burp);
    eng::SkeletonAnimation* skeleton = table->pet->skeleton;
    dragTable(table, plateGrip(table, 0), kMouth);
    EXPECT_EQ(current(skeleton, 1), "Eat");
    // Burp follows only when Eat has run to its end, so the wait is taken from the animation's own
    // length plus a small margin.
    h().stepSeconds(GetAnimationDuration(skeleton, "Eat") + 0.05);
    EXPECT_EQ(current(skeleton, 1), "Burp");
    EXPECT_EQ(playedCount("Eat.mp3"), 1) << "no extra bite with a burp";
    EXPECT_EQ(playedCount("Burp.mp3"), 1);
    // 95 + 10 would be 105.
    EXPECT_FLOAT_EQ(meter(table->hud, 114), 100) << "the bar stops at 100";
    EXPECT_EQ(stockOf(3, 5), 2);
}

TEST_F(KitchenViewTest, TheLastPortionEmptiesTheRackAndBringsTheFoodButtonHome)
{
    stock(3, 5, 1);
    KitchenView* table = enterTable();
    ASSERT_NE(table, nullptr);
    // Copied before the drag, because the rack drops the entry together with the last portion and
    // plates()[0] would no longer exist.
    const FoodPlate plate = table->rack.plates()[0];
    // While there is food the button is parked far outside the screen, where no tap can reach it.
    EXPECT_EQ(table->foodButton->getPosition(), eng::Vec2(100000, 100000));
    dragTable(table, plateGrip(table, 0), kMouth);
    EXPECT_EQ(table->rack.plateCount(), 0);
    EXPECT_TRUE(h().logContains("counter==0"));
    EXPECT_EQ(stockOf(3, 5), 0);
    EXPECT_FALSE(plate.badge->isVisible());
    EXPECT_TRUE(plate.plate->isVisible()) << "an emptied plate of a short rack stays in its slot";
    // The emptied plate and the default plate both show in slot 0. Only the badge with the number
    // goes.
    EXPECT_TRUE(table->rack.defaultPlate(1)->isVisible());
    EXPECT_EQ(table->selectedPlate, -1);

    // The button is still on its way after 0.45 s and has arrived by 0.55 s, so the two checks
    // enclose the end of its move.
    h().stepSeconds(0.45);
    EXPECT_NE(table->foodButton->getPosition(), eng::Vec2(362, 235));
    h().stepSeconds(0.1);
    EXPECT_EQ(table->foodButton->getPosition(), eng::Vec2(362, 235));

    // The button and the empty plate in slot 0 both open the stall; the stock stays at 0.
    for (eng::Vec2 at : {eng::Vec2(362, 235), PlateRack::kSlots[0]}) {
        // Tapping leads to another scene, so each of the two points needs a table of its own,
        // entered with an empty stock.
        table = enterTable();
        h().stepSeconds(0.6);
        h().clearRecords();
        tapRoom(table, at);
        h().step();
        EXPECT_EQ(scene(), "Kitchen_stall_view");
        EXPECT_EQ(playedCount("Other button.mp3"), 1);
        EXPECT_EQ(stockOf(3, 5), 0);
        h().stepSeconds(1); // the stall's own input lock
    }
}

TEST_F(KitchenViewTest, TouchEndsOnTheRoomPlayItsSoundsFirstMatchOnly)
{
    struct TapCase {
        const char* what;
        eng::Vec2 at;
        std::vector<std::string> sounds;
    };
    const TapCase kCases[] = {
        {"fridge", {80, 500}, {"Fridge tap.mp3"}},
        {"window", {720, 600}, {"window tap 1.mp3"}},
        {"table", {250, 245}, {"table tap.mp3"}},
        {"wall behind the pet", {400, 800}, {"wall tap 1.mp3"}},
        {"wall over the fridge", {80, 850}, {"wall tap 1.mp3"}},
        {"wall right of the pet", {690, 350}, {"wall tap 1.mp3"}},
        {"ceiling left", {100, 950}, {"wall tap 2.mp3"}},
        {"ceiling right", {740, 950}, {"wall tap 2.mp3"}},
        {"two walls overlap: one sound", {400, 500}, {"wall tap 1.mp3"}},
        {"window over a wall: the window", {690, 500}, {"window tap 1.mp3"}},
        {"inside the box of hub button 112", {175, 70}, {}},
        {"the kitchen's own button 114 is not consulted", {385, 70}, {"table tap.mp3"}},
    };
    // Three foods fill the slots but bring no arrows, and the food button stays parked, so the
    // taps below meet only the room.
    stockFoods(3);
    KitchenView* table = enterTable();
    ASSERT_NE(table, nullptr);
    h().stepSeconds(1);
    for (const TapCase& c : kCases) {
        SCOPED_TRACE(c.what);
        h().clearRecords();
        tapRoom(table, c.at);
        // The whole list is compared, so a second sound from an overlapping area fails as well as
        // a wrong one, and an empty list demands silence.
        EXPECT_EQ(tapSounds(), c.sounds);
        EXPECT_EQ(scene(), "KitchenView");
    }

    // A second fridge tap stops the first before it plays again.
    h().clearRecords();
    tapRoom(table, {80, 500});
    tapRoom(table, {80, 500});
    EXPECT_EQ(playedCount("Fridge tap.mp3"), 2);
    const auto stopped = h().effectsStopped();
    // Two taps give two plays but a single stop, which comes from the second tap.
    EXPECT_EQ(std::count(stopped.begin(), stopped.end(), "Fridge tap.mp3"), 1);
}

TEST_F(KitchenViewTest, BackKeyFromOneSecondGoesToTheTitleScreen)
{
    KitchenView* table = enterTable();
    ASSERT_NE(table, nullptr);
    h().back();
    EXPECT_EQ(scene(), "KitchenView") << "no key listener before 1 s";
    h().stepSeconds(1);
    h().back();
    h().step();
    EXPECT_EQ(scene(), "MainScreen");
}

TEST_F(KitchenViewTest, RoomButtonThenArrowLeavesInputOnInTheNextRoom)
{
    // The arrows show only with four or more plates.
    stockFoods(5);
    KitchenView* table = enterTable();
    ASSERT_NE(table, nullptr);
    h().stepSeconds(1);
    // The dress-up button (hub (280, 70)) takes the tap; 0.3 s later the hub replaces the table.
    tapRoom(table, {280, 70 - 110});
    h().step(3);
    // The page turn locks input for 0.5 s, but the table is replaced 0.3 s after the button was
    // tapped. The lock therefore can't be left to a timer that goes away with the table, or the
    // next room would stay deaf.
    pressRoom(table, table->rightArrow->getPosition());
    EXPECT_FALSE(inputOn()) << "the page turn switched input off";
    h().stepSeconds(0.5);
    EXPECT_EQ(scene(), "DressupView");
    h().stepSeconds(2);
    EXPECT_TRUE(inputOn());
    EXPECT_FALSE(isFoodMoving);
    // The new room takes touches and the back key again.
    h().back();
    h().step();
    EXPECT_EQ(scene(), "MainScreen");
}
