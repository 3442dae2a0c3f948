// The dress-up room: every outfit group cycled through all its items and back, with the sparkle and the
// dress reaction where they belong, and the press pulse that keeps a button from taking a second press.
#include "RoomsFixture.h"

#include "rooms/DressupView.h"

#include <functional>
#include <set>

namespace {

using Category = DressupView::Category;
using Names = std::set<std::string>;

// Puts the item number before each suffix: numbered(3, {"_Shoes_L", "_Shoes_R"}) gives "3_Shoes_L"
// and "3_Shoes_R". The result is a set, so comparisons ignore the order of the slots.
Names numbered(int n, std::initializer_list<const char*> suffixes)
{
    Names out;
    for (const char* s : suffixes)
        out.insert(std::to_string(n) + s);
    return out;
}

Names dressOf(int n)
{
    Names out = numbered(n, {"_LH_1", "_LH_2", "_RH_1", "_RH_2", "_Pent", "_body"});
    // These four dresses have two more body slots, so dressOf(2) holds eight names where
    // dressOf(1) holds six.
    if (n == 2 || n == 8 || n == 9 || n == 10)
        out.merge(numbered(n, {"_body_L", "_body_R"}));
    return out;
}

Names capOf(int n)
{
    // Written out by hand because the names follow no single pattern: "CAP" and "Cap" both occur
    // and some caps have two slots. The spelling must match the skeleton's slots exactly. Valid
    // indexes are 0 to 10.
    static const std::vector<Names> caps = {
        {"0_CAP", "0_Cap_upper_part"}, {"1_Cap"}, {"2_Cap"}, {"3_CAP_2", "3_Cap"}, {"4_Cap"}, {"5_Cap_1", "5_Cap"},
        {"6_Cap", "6_Cap_2"},          {"7_Cap", "7_Cap_2"}, {"8_Cap"}, {"9_Cap"},  {"10_Cap"},
    };
    return caps[std::size_t(n)];
}

// True if at least one part occurs anywhere in the name, so "_body" also catches "2_body_L" and
// "_Cap" catches "0_Cap_upper_part".
bool contains(const std::string& name, std::initializer_list<const char*> parts)
{
    return std::any_of(parts.begin(), parts.end(), [&](const char* p) { return name.find(p) != std::string::npos; });
}

bool isHandSlot(const std::string& name)
{
    // Compares whole names from "0_B" to "10_B". A search for "_B" inside the name could also
    // catch slots of other groups.
    for (int i = 0; i <= 10; ++i)
        if (name == std::to_string(i) + "_B")
            return true;
    return false;
}

// One outfit group: which slots belong to it, and what its n-th press shows.
struct GroupCase {
    const char* what;
    Category category;
    // Decides by slot name alone. It must cover all items of the group, or a slot wrongly left
    // showing would go unnoticed.
    std::function<bool(const std::string&)> inGroup;
    // After press k (1..10) the counter is k and these slots show, with a sparkle and a reaction.
    std::function<Names(int)> itemShown;
    // The 11th press.
    int counterAfterWrap;
    // May be empty, as for the glasses, which end with nothing worn.
    Names shownAfterWrap;
    // Also tells whether the dress reaction is expected on the wrap; the test uses this one value
    // for both.
    bool sparkleOnWrap;
};

// The groups differ on the 11th press. Dress and shoes jump to item 1, hand and cap return to item
// 0, and glasses come off; the cap alone sparkles there.
const GroupCase kGroups[] = {
    {"dress", Category::Dress,
     [](const std::string& s) { return contains(s, {"_LH_1", "_LH_2", "_RH_1", "_RH_2", "_Pent", "_body"}); },
     dressOf, 1, dressOf(1), false},
    {"hand object", Category::Hand, isHandSlot, [](int n) { return Names{std::to_string(n) + "_B"}; }, 0, {"0_B"},
     false},
    {"shoes", Category::Shoes, [](const std::string& s) { return contains(s, {"_Shoes_L", "_Shoes_R"}); },
     [](int n) { return numbered(n, {"_Shoes_L", "_Shoes_R"}); }, 1, numbered(1, {"_Shoes_L", "_Shoes_R"}), false},
    {"glasses", Category::Glasses, [](const std::string& s) { return contains(s, {"_glass"}); },
     [](int n) { return numbered(n, {"_glass"}); }, 0, {}, false},
    {"cap", Category::Cap, [](const std::string& s) { return contains(s, {"_CAP", "_Cap"}); }, capOf, 0, capOf(0),
     true},
};

} // namespace

class DressupViewTest : public RoomsTest {
protected:
    void SetUp() override
    {
        RoomsTest::SetUp();
        room_ = enter<DressupView>(2);
        ASSERT_NE(room_, nullptr);
        skeleton_ = room_->pet->skeleton;
        ASSERT_NE(skeleton_, nullptr);
    }

    // The slots of a group that show now.
    Names shown(const std::function<bool(const std::string&)>& inGroup)
    {
        // A slot counts as showing only at full alpha 1; outfit slots are hidden by their colour
        // and not removed.
        Names out;
        for (const auto& slot : skeleton_->getSkeleton()->getSlots())
            if (inGroup(slot->getData().name) && slot->getColor().a == 1)
                out.insert(slot->getData().name);
        return out;
    }
    // The pet back in a plain loop, so a reaction can be seen to start.
    void calmPet()
    {
        // Actions go first, so a sequence left from an earlier reaction cannot switch the
        // animation again after the idle has started.
        skeleton_->stopAllActions();
        skeleton_->clearTracks();
        skeleton_->setAnimation(0, "Idle", true);
    }
    // Does not wait afterwards, so a test that presses the same button again must first step past
    // its pulse.
    void press(Category c) { tapRoom(room_, room_->button(c)->getPosition()); }
    // Either of the two animations counts, so the tests hold whichever one the room plays.
    bool reacting()
    {
        const std::string now = current(skeleton_);
        return now == "Dress1" || now == "Dress2";
    }
    int dressSounds() { return playedCount("Dress1.mp3") + playedCount("Dress2.mp3"); }

    DressupView* room_ = nullptr;
    eng::SkeletonAnimation* skeleton_ = nullptr;
};

TEST_F(DressupViewTest, SetsTheDressUpFlagAfterItsHub)
{
    EXPECT_TRUE(isDressupView);
    EXPECT_TRUE(isSwipeDisable);
    struct ButtonCase {
        Category category;
        eng::Vec2 at;
    };
    const ButtonCase buttons[] = {{Category::Dress, {81, 737}},  {Category::Hand, {81, 537}},
                                  {Category::Glasses, {696, 837}}, {Category::Cap, {696, 637}},
                                  {Category::Shoes, {696, 437}}};
    for (const ButtonCase& b : buttons) {
        ASSERT_NE(room_->button(b.category), nullptr);
        EXPECT_EQ(room_->button(b.category)->getPosition(), b.at);
        EXPECT_EQ(room_->button(b.category)->getLocalZOrder(), 10);
        // All counters start at 0 while the first press gives 1, so item 0 is the outfit the pet
        // arrives in.
        EXPECT_EQ(room_->itemIndex(b.category), 0);
    }
}

TEST_F(DressupViewTest, EveryGroupCyclesThroughItsItemsAndWrapsAround)
{
    for (const GroupCase& g : kGroups) {
        SCOPED_TRACE(g.what);
        for (int k = 1; k <= 11; ++k) {
            SCOPED_TRACE(k);
            // Done before every press, because a reaction still running would keep a new one from
            // starting and fail the check.
            calmPet();
            h().clearRecords();
            // Sparkles of earlier presses may still be alive, so the check compares against this
            // count.
            const int sparkles = particlesAt(room_, 500);
            press(g.category);
            const bool wrap = k == 11;
            // On presses 1 to 10 sparkle and reaction are due in all groups; on press 11 the table
            // decides. For the dress, k = 11 expects counter 1, the first dress and no sparkle.
            const bool followUp = wrap ? g.sparkleOnWrap : true;
            EXPECT_EQ(playedCount("particle 1.mp3"), 1);
            EXPECT_EQ(room_->itemIndex(g.category), wrap ? g.counterAfterWrap : k);
            EXPECT_EQ(shown(g.inGroup), wrap ? g.shownAfterWrap : g.itemShown(k));
            EXPECT_EQ(particlesAt(room_, 500), sparkles + (followUp ? 1 : 0)) << "sparkle";
            EXPECT_EQ(reacting(), followUp) << "reaction";
            EXPECT_EQ(dressSounds(), followUp ? 1 : 0);
            h().stepSeconds(0.35); // past the press pulse
        }
    }
}

TEST_F(DressupViewTest, SparklesStandAtTheirGroupsPlace)
{
    struct PlaceCase {
        Category category;
        eng::Vec2 at;
    };
    const PlaceCase places[] = {{Category::Dress, {379, 283}},   {Category::Hand, {379, 283}},
                                {Category::Shoes, {379, 283}},   {Category::Glasses, {365, 576}},
                                {Category::Cap, {373, 690}}};
    for (const PlaceCase& p : places) {
        press(p.category);
        // Keeps the last match, which is the latest sparkle as long as later children stand
        // further back in the list.
        const eng::Node* newest = nullptr;
        for (const eng::Node* child : room_->getChildren())
            if (dynamic_cast<const eng::ParticleSystemQuad*>(child) && child->getLocalZOrder() == 500)
                newest = child;
        ASSERT_NE(newest, nullptr);
        EXPECT_EQ(newest->getPosition(), p.at);
        h().stepSeconds(0.35);
    }
}

TEST_F(DressupViewTest, ChosenHandObjectSurvivesTheDressWrap)
{
    press(Category::Hand);
    h().stepSeconds(0.35);
    // Ten presses go through the dresses and the eleventh wraps to the first, the step that could
    // reset other slots.
    for (int k = 1; k <= 11; ++k) {
        press(Category::Dress);
        h().stepSeconds(0.35);
    }
    EXPECT_FLOAT_EQ(slotAlpha(skeleton_, "1_B"), 1);
    // The default hand slot shows as well after the dress presses, while the chosen one stays
    // visible beside it.
    EXPECT_FLOAT_EQ(slotAlpha(skeleton_, "0_B"), 1);
}

TEST_F(DressupViewTest, ReactionRunsOnceAndHandsThePetBack)
{
    calmPet();
    press(Category::Dress);
    ASSERT_TRUE(reacting());
    h().stepSeconds(0.35);
    // The pause before this outlasts the press pulse but not the reaction, so the cap is pressed
    // while the pet is still reacting.
    press(Category::Cap);
    EXPECT_EQ(room_->itemIndex(Category::Cap), 1) << "the item changes during a reaction";
    EXPECT_EQ(particlesAt(room_, 500), 2);
    EXPECT_EQ(dressSounds(), 1) << "but no second reaction starts";

    // Counted while the reaction is still running, so a rise must come from its end.
    const int starts = h().hostCallCount("startListening");
    h().stepSeconds(GetAnimationDuration(skeleton_, "Dress1") + 0.6);
    EXPECT_GT(h().hostCallCount("startListening"), starts) << "listening again 0.5 s after the idle";
}

TEST_F(DressupViewTest, PressPulseKeepsTheSameButtonFromASecondPress)
{
    press(Category::Shoes);
    // Comes without a step between, so it falls into the pulse and is dropped: the counter stays
    // at 1. After 0.3 s the button answers again and the counter reaches 2.
    press(Category::Shoes);
    EXPECT_EQ(room_->itemIndex(Category::Shoes), 1);
    h().stepSeconds(0.3);
    press(Category::Shoes);
    EXPECT_EQ(room_->itemIndex(Category::Shoes), 2);
}

TEST_F(DressupViewTest, ScenerySilentAndOutfitNotKept)
{
    // Tapped before any button, so an empty sound list speaks for the scenery alone.
    tapRoom(room_, {300, 900});
    EXPECT_TRUE(tapSounds().empty()) << "no tap areas in this room";
    press(Category::Glasses);
    EXPECT_FLOAT_EQ(slotAlpha(skeleton_, "1_glass"), 1);
    // This replaces the room, so from here on the checks go through the new pointer and not
    // through room_ or skeleton_.
    DressupView* again = enter<DressupView>(2);
    ASSERT_NE(again, nullptr);
    EXPECT_FLOAT_EQ(slotAlpha(again->pet->skeleton, "1_glass"), 0) << "a new pet wears the default outfit";
    EXPECT_EQ(again->itemIndex(Category::Glasses), 0);
}
