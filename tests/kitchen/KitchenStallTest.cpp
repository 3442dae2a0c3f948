// The food stall: its growing sections and the first second without input, the way into the picker by
// section, and the two ways back to a new table.
#include "KitchenFixture.h"

// Opens the stall as the table does and checks its timing, which picker category a touch leads to,
// and how it hands back to a table. A touch passes its choice on through the globals
// check_layer_pos and check_kitchen_inner_view, and the picker is then built from them. Tests that
// touch the stall first wait a second, because input is off until the sections have grown. The
// stock travels through the store, which each new table reads when it is built.
class KitchenStallTest : public KitchenTest {
protected:
    Kitchen_stall_view* openStall()
    {
        Kitchen_stall_view* stall = open<Kitchen_stall_view>();
        EXPECT_NE(stall, nullptr);
        return stall;
    }
    // The stall is unscaled, so a node's position can be tapped as a window point without
    // conversion.
    void tapAt(eng::Vec2 p) { h().tap(p.x, p.y); }
};

TEST_F(KitchenStallTest, SectionsGrowWhileInputAndKeysAreOff)
{
    Kitchen_stall_view* stall = openStall();
    ASSERT_NE(stall, nullptr);
    EXPECT_EQ(h().hostCallCount("showInterstitialAd"), 1) << "an advertisement on every entry";
    EXPECT_FALSE(inputOn());
    const eng::Vec2 sectionThree = stall->section(3)->getPosition();
    EXPECT_EQ(sectionThree, eng::Vec2(574, 504));
    // Section 3 would open the picker if input were on, so staying in the stall shows that the
    // touch was dropped and not merely misplaced.
    tapAt(sectionThree);
    h().back();
    h().stepSeconds(0.5);
    EXPECT_EQ(scene(), "Kitchen_stall_view") << "touches and the back key do nothing in the first second";
    EXPECT_EQ(playedCount("Tool Entry.mp3"), 1);
    h().stepSeconds(0.45);
    EXPECT_TRUE(inputOn());
    for (int k = 1; k <= 7; ++k)
        EXPECT_FLOAT_EQ(stall->section(k)->getScale(), 1) << "section " << k;
}

TEST_F(KitchenStallTest, EachSectionOpensThePickerOnItsCategory)
{
    for (int k = 1; k <= 7; ++k) {
        SCOPED_TRACE(k);
        Kitchen_stall_view* stall = openStall();
        ASSERT_NE(stall, nullptr);
        h().stepSeconds(1);
        // Cleared in each round, so a number left by an earlier section can't pass for this one's.
        check_layer_pos = 0;
        // The centre of a section may lie under a later one; a point of its own is found by sampling.
        const eng::Rect box = stall->section(k)->getBoundingBox();
        eng::Vec2 own = box.origin;
        for (float fx = 0.1f; fx < 1; fx += 0.1f)
            for (float fy = 0.1f; fy < 1; fy += 0.1f) {
                const eng::Vec2 p(box.origin.x + box.size.width * fx, box.origin.y + box.size.height * fy);
                bool lower = false;
                // Just the lower numbers are tested, since they win where sections overlap.
                // Section 1 has none before it, so any sampled point will do for it.
                for (int j = 1; j < k; ++j)
                    lower = lower || stall->section(j)->getBoundingBox().containsPoint(p);
                if (!lower)
                    own = p;
            }
        tapAt(own);
        EXPECT_EQ(check_layer_pos, k);
        EXPECT_EQ(scene(), "Kitchen_View_Food");
        auto* picker = current<Kitchen_View_Food>();
        ASSERT_NE(picker, nullptr);
        // One choice is kept in two countings: section 3 gives check_layer_pos 3 and
        // check_kitchen_inner_view 2, and the title reads "Vegetables".
        EXPECT_EQ(check_kitchen_inner_view, k - 1);
        EXPECT_EQ(picker->title->getString(), titleOf(k));
        h().stepSeconds(0.8);
    }
}

TEST_F(KitchenStallTest, OverlappingSectionsOpenTheLowerNumber)
{
    Kitchen_stall_view* stall = openStall();
    ASSERT_NE(stall, nullptr);
    h().stepSeconds(1);
    const eng::Rect one = stall->section(1)->getBoundingBox();
    const eng::Rect three = stall->section(3)->getBoundingBox();
    // Halfway between the right edge of section 1 and the left edge of section 3, which lies in
    // both if they overlap; the assertion below makes sure of it.
    const eng::Vec2 both((one.getMaxX() + three.getMinX()) / 2, 504);
    ASSERT_TRUE(one.containsPoint(both) && three.containsPoint(both));
    tapAt(both);
    EXPECT_EQ(check_layer_pos, 1);
}

TEST_F(KitchenStallTest, CloseAndBackKeyReturnToATableWithTheCurrentStock)
{
    stock(2, 4, 5);
    Kitchen_stall_view* stall = openStall();
    ASSERT_NE(stall, nullptr);
    h().stepSeconds(1);
    // Counted before the tap and compared afterwards, so calls made while the stall was open don't
    // matter.
    const int listens = h().hostCallCount("startListening");
    tapAt(stall->closeButton->getPosition());
    EXPECT_EQ(scene(), "KitchenView");
    EXPECT_GT(h().hostCallCount("startListening"), listens) << "the close button starts listening";
    EXPECT_EQ(playedCount("Other button.mp3"), 1);
    auto* table = current<KitchenView>();
    ASSERT_NE(table, nullptr);
    ASSERT_EQ(table->rack.plateCount(), 1);
    EXPECT_EQ(table->rack.plates()[0].label->getString(), "5");

    openStall();
    h().stepSeconds(1);
    // Changed while the stall is already open: the 6 on the plate can come only from a table that
    // read the store anew, not from the earlier one that showed 5.
    stock(2, 4, 6);
    h().clearRecords();
    h().back();
    // The back key's scene change takes effect in the next frame, so one is run before looking.
    h().step();
    EXPECT_EQ(scene(), "KitchenView");
    EXPECT_GE(h().stopAllEffectsCount(), 1);
    table = current<KitchenView>();
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->rack.plates()[0].label->getString(), "6");
    // Only the table's own set-up talks to the host on the way back, never a start of listening.
    EXPECT_EQ(h().hostCallCount("startListening"), 0);
}
