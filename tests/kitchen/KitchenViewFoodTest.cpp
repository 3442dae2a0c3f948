// The shelf picker: the start page, page turns with their wrap-arounds and input locks, picks with their
// flights into the basket, and the way back to the stall.
#include "KitchenFixture.h"

#include "platform/engine/Node.h"

// Drives the shelf picker through simulated frames: a test puts a page number in the process-wide
// check_layer_pos, opens the picker, and then acts on it only with taps, presses and keys at
// screen points. Turns and picks switch input off for a while, so every action has to be followed
// by enough stepped time, or the next one is dropped. What a turn should leave behind is checked
// in one place by expectAtRest, which compares the title, the strip, both parked copies and the
// two globals. Picks are checked through the stock, the log and the list of flying copies.
class KitchenViewFoodTest : public KitchenTest {
protected:
    Kitchen_View_Food* openOn(int category)
    {
        // The picker takes its start page from this global, so it has to be set before the picker
        // is opened.
        check_layer_pos = category;
        return open<Kitchen_View_Food>();
    }
    void tapAt(eng::Vec2 p) { h().tap(p.x, p.y); }
    void right(const Kitchen_View_Food* picker) { tapAt(picker->rightArrow->getPosition()); }
    void left(const Kitchen_View_Food* picker) { tapAt(picker->leftArrow->getPosition()); }
    // Where item i of the page on display shows on the screen.
    static eng::Vec2 onScreen(int category, int item) { return Kitchen_View_Food::itemPosition(category, item); }

    // The page the picker shows at rest agrees with its title and both process-wide numbers.
    void expectAtRest(const Kitchen_View_Food* picker, int category)
    {
        // check_layer_pos counts pages from 1 and check_kitchen_inner_view from 0. The strip moves
        // left one screen width of 768 per page, so page 3 rests at x -1536. The two copies have
        // to be back one screen to either side, ready for the next wrap-around.
        EXPECT_EQ(check_layer_pos, category);
        EXPECT_EQ(check_kitchen_inner_view, category - 1);
        EXPECT_EQ(picker->title->getString(), titleOf(category));
        EXPECT_FLOAT_EQ(picker->strip->getPosition().x, -768.0f * float(category - 1));
        EXPECT_EQ(picker->rightCopy->getPosition(), eng::Vec2(768, 0));
        EXPECT_EQ(picker->leftCopy->getPosition(), eng::Vec2(-768, 0));
    }
};

TEST_F(KitchenViewFoodTest, OpensOnTheStallsCategoryWithoutASlide)
{
    for (int k = 1; k <= 7; ++k) {
        SCOPED_TRACE(k);
        Kitchen_View_Food* picker = openOn(k);
        ASSERT_NE(picker, nullptr);
        expectAtRest(picker, k);
        // No running action means the strip was placed on its page directly; a slide still under
        // way would also show as one here.
        EXPECT_EQ(picker->strip->getNumberOfRunningActions(), 0u);
        EXPECT_EQ(picker->dropPoint, eng::Vec2(260, 109));
        EXPECT_TRUE(inputOn());
    }
    // A category the stall never hands over opens page 1.
    for (int bad : {0, 8}) {
        // 0 and 8 are the neighbours of the valid range 1 to 7. Both fall back to page 1 and leave
        // a log line naming the number.
        Kitchen_View_Food* picker = openOn(bad);
        ASSERT_NE(picker, nullptr);
        expectAtRest(picker, 1);
        EXPECT_TRUE(h().logContains("no category " + std::to_string(bad)));
    }
}

TEST_F(KitchenViewFoodTest, SevenTurnsEitherWayComeBackToTheStartPage)
{
    for (bool toTheRight : {true, false}) {
        SCOPED_TRACE(toTheRight ? "right" : "left");
        Kitchen_View_Food* picker = openOn(3);
        ASSERT_NE(picker, nullptr);
        int category = 3;
        for (int turn = 0; turn < 7; ++turn) {
            toTheRight ? right(picker) : left(picker);
            // The expected page is worked out apart from the picker. To the right, 7 % 7 + 1 gives
            // 1; to the left, (1 + 5) % 7 + 1 gives 7 and (3 + 5) % 7 + 1 gives 2, so both wraps
            // occur within seven turns.
            category = toTheRight ? category % 7 + 1 : (category + 5) % 7 + 1;
            // 0.6 s outlasts the longest turn lock of 0.55 s; with less, the next tap on an arrow
            // would be dropped.
            h().stepSeconds(0.6);
            SCOPED_TRACE(category);
            expectAtRest(picker, category);
        }
        EXPECT_EQ(category, 3);
    }
}

TEST_F(KitchenViewFoodTest, OnlyThePagesOnShowOrATurnAwayHoldTheirBackgrounds)
{
    Kitchen_View_Food* picker = openOn(3);
    ASSERT_NE(picker, nullptr);
    h().step(1);
    std::string held; // the pages whose backgrounds are decoded, at each look
    // Adds one group of digits per look. Pages are visited in ascending order, so the neighbours
    // of page 1 read as 127, not 712. A page may have no background at all, hence the null test
    // before isDecoded.
    const auto look = [&] {
        held += held.empty() ? "" : " ";
        for (int k = 1; k <= 7; ++k)
            if (picker->background(k) && picker->background(k)->isDecoded())
                held += std::to_string(k);
    };
    look();
    right(picker);
    h().stepSeconds(0.6);
    look();
    for (int turn = 0; turn < 3; ++turn) {
        left(picker);
        h().stepSeconds(0.6);
    }
    look();
    // Page 3 holds 2, 3 and 4; a right turn to 4 gives 3, 4 and 5; three left turns end on page 1,
    // whose neighbours are 7 and 2. Backgrounds that leave this range have to be released, or
    // extra digits would appear.
    EXPECT_EQ(held, "234 345 127");
}

TEST_F(KitchenViewFoodTest, WrapAroundsSlideInACopyOfPageOne)
{
    Kitchen_View_Food* picker = openOn(7);
    ASSERT_NE(picker, nullptr);
    right(picker);
    // The page number and the title change with the tap, while the strip is still sliding.
    EXPECT_EQ(check_layer_pos, 1);
    EXPECT_EQ(picker->title->getString(), titleOf(1));
    // Halfway: page 7 slides out to the left while the copy of page 1 slides in from the right.
    h().stepSeconds(0.05);
    // -4608 is page 7 at rest (6 × -768). The strip has to go on past it to the left, not run back
    // over pages 6 to 2.
    EXPECT_LT(picker->strip->getPosition().x, -4608);
    EXPECT_LT(picker->rightCopy->getPosition().x, 768);
    h().stepSeconds(0.5);
    expectAtRest(picker, 1);

    left(picker);
    EXPECT_EQ(check_layer_pos, 7);
    EXPECT_EQ(picker->title->getString(), titleOf(7));
    h().stepSeconds(0.1);
    EXPECT_GT(picker->leftCopy->getPosition().x, 0) << "the copy slides out to the right";
    // At -5376 (7 × -768) page 7 stands one screen to the left of view. The strip starts from
    // there and slides right to -4608, so page 7 enters from the left as the copy of page 1
    // leaves.
    EXPECT_GT(picker->strip->getPosition().x, -5376);
    h().stepSeconds(0.5);
    expectAtRest(picker, 7);
}

TEST_F(KitchenViewFoodTest, InputStaysOffUntilTheStripAndTheFlightHaveSettled)
{
    struct LockCase {
        const char* what;
        int page;
        // The pick presses item 5 of page 3 whatever the case says, so a pick case needs page 3.
        int action; // 0 right, 1 left, 2 pick
        double seconds;
    };
    const LockCase kCases[] = {
        {"right turn", 2, 0, 0.3},
        {"right turn from page 7 (the strip rests at 0.5 s)", 7, 0, 0.55},
        {"left turn", 2, 1, 0.55},
        {"left turn from page 1", 1, 1, 0.55},
        {"pick", 3, 2, 0.75},
    };
    for (const LockCase& c : kCases) {
        SCOPED_TRACE(c.what);
        Kitchen_View_Food* picker = openOn(c.page);
        ASSERT_NE(picker, nullptr);
        // The back key is not listened to before 1 s. Waiting longer makes sure that the key below
        // is ignored because of the lock and not for want of a listener.
        h().stepSeconds(1.1);
        if (c.action == 0)
            h().press(picker->rightArrow->getPosition().x, picker->rightArrow->getPosition().y);
        else if (c.action == 1)
            h().press(picker->leftArrow->getPosition().x, picker->leftArrow->getPosition().y);
        else
            h().press(onScreen(3, 5).x, onScreen(3, 5).y);
        // Read after the press, because a turn changes the number at once; a further turn that
        // slipped through the lock would change it again.
        const int pageAfter = check_layer_pos;
        // The added 0.5 rounds to the nearest frame, so a product just under a whole number loses
        // none: 0.3 s gives 18 frames, 0.55 s 33 and 0.75 s 45.
        const int frames = int(c.seconds * 60 + 0.5);
        // A turn and the back key while the lock holds are dropped (the key acts on its release).
        right(picker);
        // The press took one frame and the dropped tap two, so these bring the count to two short
        // of the lock's length. The key goes down in the next frame and up in the last one, where
        // input comes on: for 18 frames, 1 + 2 + 13 + 1 + 1.
        h().step(frames - 5);
        EXPECT_FALSE(inputOn());
        eng::GLView* view = eng::Director::getInstance()->getOpenGLView();
        view->queueKey(eng::EventKeyboard::KeyCode::KEY_BACK, true);
        h().step();
        EXPECT_FALSE(inputOn());
        view->queueKey(eng::EventKeyboard::KeyCode::KEY_BACK, false);
        h().step();
        EXPECT_TRUE(inputOn()) << "on again in the lock's last frame";
        h().step();
        EXPECT_EQ(scene(), "Kitchen_View_Food");
        EXPECT_EQ(check_layer_pos, pageAfter);
        expectAtRest(picker, pageAfter);
    }
}

TEST_F(KitchenViewFoodTest, PicksAddToTheStockAndFillTheBasketRowByRow)
{
    Kitchen_View_Food* picker = openOn(3);
    ASSERT_NE(picker, nullptr);
    const eng::Vec2 item = onScreen(3, 5);
    for (int pick = 1; pick <= 29; ++pick) {
        tapAt(item);
        // Waits out the pick's 0.75 s lock, so that each of the 29 taps counts.
        h().stepSeconds(0.75);
    }
    EXPECT_EQ(stockOf(3, 5), 29);
    // The logged value is the stock before the pick, so the first pick logs 0 and the 29th logs
    // 28.
    EXPECT_TRUE(h().logContains("key Food_3_Item_5 val 0"));
    EXPECT_TRUE(h().logContains("key Food_3_Item_5 val 28"));
    EXPECT_EQ(playedCount("Food Drop in Basket.mp3"), 29);
    ASSERT_EQ(picker->flyingCopies.size(), 29u);
    // Seven copies lie in a row, 50 apart, and rows are 50 apart: pick 7 lands at 260 + 6 × 50 =
    // 560 and pick 8 starts the row at y 159. The fourth row is the top one, so pick 29 goes back
    // to its start, where pick 22 already lies.
    const std::pair<int, eng::Vec2> kLandings[] = {
        {1, {260, 109}}, {7, {560, 109}}, {8, {260, 159}}, {22, {260, 259}}, {28, {560, 259}}, {29, {260, 259}},
    };
    for (const auto& [pick, at] : kLandings) {
        SCOPED_TRACE(pick);
        const eng::Sprite* copy = picker->flyingCopies[pick - 1];
        EXPECT_NEAR(copy->getPosition().x, at.x, 0.01);
        EXPECT_NEAR(copy->getPosition().y, at.y, 0.01);
        EXPECT_FLOAT_EQ(copy->getScale(), 0.5f);
        EXPECT_EQ(copy->getLocalZOrder(), 6);
    }
}

TEST_F(KitchenViewFoodTest, CopiesArcAwayFromTheFingersSideOfTheScreen)
{
    // Item 5 of page 3 covers x 384 and 385: left of the middle the arc swings right first, right of it
    // (x > 384) left first.
    float firstStep[2] = {};
    for (int side = 0; side < 2; ++side) {
        Kitchen_View_Food* picker = openOn(3);
        ASSERT_NE(picker, nullptr);
        const eng::Vec2 at(384.0f + float(side), onScreen(3, 5).y);
        // An item's box is in the strip's coordinates. With page 3 on show the strip stands at
        // -1536, so screen x 384 is x 1920 on the strip. The check makes sure that both finger
        // positions really hit the item.
        ASSERT_TRUE(picker->item(3, 5)->getBoundingBox().containsPoint(at - picker->strip->getPosition()));
        h().press(at.x, at.y);
        // Three frames are enough to show the first swing of the arc, well before the copy heads
        // for the basket.
        h().step(3);
        ASSERT_EQ(picker->flyingCopies.size(), 1u);
        firstStep[side] = picker->flyingCopies[0]->getPosition().x - onScreen(3, 5).x;
        h().release(at.x, at.y);
        h().stepSeconds(1);
    }
    EXPECT_GT(firstStep[0], 0) << "finger at 384";
    EXPECT_LT(firstStep[1], firstStep[0]) << "finger at 385";
}

TEST_F(KitchenViewFoodTest, OneTouchOnTwoItemsPicksBothInItemOrder)
{
    Kitchen_View_Food* picker = openOn(3);
    ASSERT_NE(picker, nullptr);
    // The pack's items do not overlap; item 4 is enlarged until it covers item 5's centre.
    picker->item(3, 4)->setScale(8);
    const eng::Vec2 at = onScreen(3, 5);
    ASSERT_TRUE(picker->item(3, 4)->getBoundingBox().containsPoint(at - picker->strip->getPosition()));
    tapAt(at);
    EXPECT_EQ(stockOf(3, 4), 1);
    EXPECT_EQ(stockOf(3, 5), 1);
    const auto lines = h().logLines();
    // The log keeps its lines in order, so the iterator found first belongs to the item picked
    // first.
    const auto four = std::find(lines.begin(), lines.end(), "key Food_3_Item_4 val 0");
    const auto five = std::find(lines.begin(), lines.end(), "key Food_3_Item_5 val 0");
    ASSERT_NE(four, lines.end());
    ASSERT_NE(five, lines.end());
    EXPECT_LT(four, five);
    ASSERT_EQ(picker->flyingCopies.size(), 2u);
    h().stepSeconds(0.8);
    // The drop point moves on with each pick, not with each landing, so two copies in the air at
    // once still get places 50 apart.
    EXPECT_EQ(picker->flyingCopies[0]->getPosition(), eng::Vec2(260, 109));
    EXPECT_EQ(picker->flyingCopies[1]->getPosition(), eng::Vec2(310, 109));
}

TEST_F(KitchenViewFoodTest, CloseAndBackKeyLeaveForTheStallAndComeBackToAnEmptyBasket)
{
    Kitchen_View_Food* picker = openOn(2);
    ASSERT_NE(picker, nullptr);
    h().stepSeconds(1);
    tapAt(onScreen(2, 1));
    // The pick's lock has to end first, as input is still off until then.
    h().stepSeconds(0.8);
    tapAt(picker->closeButton->getPosition());
    EXPECT_EQ(scene(), "Kitchen_stall_view");
    EXPECT_GE(h().stopAllEffectsCount(), 1);
    h().stepSeconds(1);

    picker = openOn(2);
    ASSERT_NE(picker, nullptr);
    // The basket belongs to one picker and starts empty at its first place again, while the stock
    // outlives it: the pick made earlier still counts 1 at the end.
    EXPECT_TRUE(picker->flyingCopies.empty());
    EXPECT_EQ(picker->dropPoint, eng::Vec2(260, 109));
    h().back();
    EXPECT_EQ(scene(), "Kitchen_View_Food") << "no key listener before 1 s";
    h().stepSeconds(1);
    h().back();
    h().step();
    EXPECT_EQ(scene(), "Kitchen_stall_view");
    EXPECT_EQ(stockOf(2, 1), 1);
}
