// The memory game on the real engine: the deal, picking, matches and mismatches, completion and the next
// level, and the ways out (close button, back key) with input and the deal's loop left as they should be.
#include "MiniGameFixture.h"

#include "minigames/Memory_Playarea.h"
#include "platform/engine/EventDispatcher.h"
#include "platform/engine/ParticleSystemQuad.h"
#include "platform/engine/Sprite.h"

#include <set>

namespace {

// Tests here play a real memory game by tapping cards and stepping time, then read the card nodes,
// the game's counters and the recorded sounds. Cards 2m and 2m + 1 are a pair, so turning 0 and 1
// makes a match and 0 and 2 a mismatch, whichever slots they lie in.
class MemoryTest : public MiniGameTest {
protected:
    Memory_Playarea* openGame()
    {
        game = open<Memory_Playarea>();
        return game;
    }
    // The deal of `count` cards is over 0.8 + 0.1 + 0.1 × count s after set-up.
    void waitForDeal() { h().stepSeconds(0.9 + 0.1 * double(game->cards.size()) + 0.05); }
    // Goes through the card's slot because card k need not lie in slot k. The tap is aimed at the
    // resting place, so the card must have landed.
    void tapCard(int k) { tapAt(game, game->grid.slots[game->cards[k].slot]); }
    // Taps card k and lets it finish opening (and its check run).
    void turn(int k)
    {
        tapCard(k);
        h().stepSeconds(0.5);
    }
    // The switch belongs to the director's dispatcher, not to the game, so a game that left it off
    // would also deafen the scene that follows.
    bool inputOn() const { return eng::Director::getInstance()->getEventDispatcher()->isEnabled(); }
    bool isOpen(int k) const { return game->cards[k].back->getScaleX() == 0; }
    bool markerShown(int k) const
    {
        return game->cards[k].back->getChildByTag(Memory_Playarea::kMarkerTag)->isVisible();
    }
    int bursts() { return int(h().findAll<eng::ParticleSystemQuad>().size()); }
    // Matches every pair in order.
    void matchAll()
    {
        // In index order an odd k is the second card of its pair, so the extra pause comes after
        // each match.
        for (std::size_t k = 0; k < game->cards.size(); ++k) {
            turn(int(k));
            if (k % 2 == 1)
                h().stepSeconds(0.05);
        }
    }

    // Borrowed from the running scene: after a pop or a level change it must be set again, through
    // openGame or current.
    Memory_Playarea* game = nullptr;
};

} // namespace

TEST_F(MemoryTest, DealsPairsOfDifferentFacesIntoSlotsOfTheirOwn)
{
    for (int level : {1, 5}) {
        SCOPED_TRACE(level);
        MemoryLevel = level;
        ASSERT_NE(openGame(), nullptr);
        const std::size_t count = level == 1 ? 4 : 20;
        ASSERT_EQ(game->cards.size(), count);
        EXPECT_TRUE(h().logContains("TotalCard ???:: " + std::to_string(count)));
        std::set<int> faces, slots;
        for (std::size_t k = 0; k < count; ++k) {
            const Memory_Playarea::Card& card = game->cards[k];
            // k ^ 1 flips the lowest bit and so names the partner: 6 gives 7, and 7 gives 6.
            EXPECT_EQ(card.faceNumber, game->cards[k ^ 1].faceNumber) << "cards 2m and 2m + 1 pair up";
            EXPECT_GE(card.faceNumber, 1);
            EXPECT_LE(card.faceNumber, 14);
            faces.insert(card.faceNumber);
            slots.insert(card.slot);
            EXPECT_EQ(card.face->getScaleX(), 0) << "closed";
            EXPECT_FLOAT_EQ(card.back->getScaleX(), game->grid.scale);
            EXPECT_EQ(card.face->getPosition(), game->grid.slots[card.slot]);
            // The back starts at the mirrored point: a slot at (200, 300) has its back waiting at
            // (-200, -300) while the face is already in place.
            EXPECT_EQ(card.back->getPosition(), -game->grid.slots[card.slot]) << "waits outside the screen";
            EXPECT_NE(card.face->getChildByTag(Memory_Playarea::kFacePictureTag), nullptr);
        }
        // Sets drop repeats: 20 cards must leave exactly 10 faces, so two pairs with one picture
        // would fail, as would two cards in one slot.
        EXPECT_EQ(faces.size(), count / 2);
        EXPECT_EQ(slots.size(), count);

        h().clearRecords();
        waitForDeal();
        h().stepSeconds(0.1);  // the last card lands 0.1 s after the deal has ended
        EXPECT_EQ(playedCount("CARD ENTRY.mp3"), 1);
        for (const Memory_Playarea::Card& card : game->cards)
            EXPECT_EQ(card.back->getPosition(), game->grid.slots[card.slot]);
        EXPECT_TRUE(h().effectsLooping().empty()) << "the deal's loop ends with the deal";
        // Back to the room before the next level opens, or the second game would be stacked on the
        // first.
        eng::Director::getInstance()->popScene();
        h().step();
    }
}

TEST_F(MemoryTest, AFirstSightMatchShinesTwiceAsMuchAsALaterOne)
{
    struct MatchCase {
        const char* what;
        bool mismatchFirst;
        int firstSightSounds, sparkles, bursts;
    };
    const MatchCase kCases[] = {
        {"both markers still shown", false, 1, 1, 4},
        {"after a mismatch of card 0", true, 0, 2, 2},
    };
    for (const MatchCase& c : kCases) {
        SCOPED_TRACE(c.what);
        ASSERT_NE(openGame(), nullptr);
        waitForDeal();
        // Turning 0 with 2 hides the marker of card 0 while card 1 keeps its own. One missing
        // marker is enough to lose the first-sight reward: 2 bursts in place of 4.
        if (c.mismatchFirst) {
            turn(0);
            turn(2);
            h().stepSeconds(1);  // closed again
        }
        h().clearRecords();
        turn(0);
        EXPECT_TRUE(isOpen(0));
        EXPECT_EQ(playedCount("CARD FLIP.mp3"), 1);
        EXPECT_TRUE(inputOn()) << "one open card waits for the second";
        turn(1);
        EXPECT_EQ(playedCount("1 TIME RIGHT PARTICLE.mp3"), c.firstSightSounds);
        EXPECT_EQ(playedCount("match sparkle.mp3"), c.sparkles);
        EXPECT_EQ(bursts(), c.bursts);
        EXPECT_FALSE(markerShown(0));
        EXPECT_TRUE(inputOn());
        // Counts cards, not pairs: one match adds 2.
        EXPECT_EQ(game->matchedCount, 2);

        // Matched cards stay face up at opacity 100 and can no longer be picked.
        h().stepSeconds(1);
        EXPECT_EQ(game->cards[0].face->getOpacity(), 100);
        EXPECT_EQ(game->cards[1].face->getChildByTag(Memory_Playarea::kFacePictureTag)->getOpacity(), 100);
        h().clearRecords();
        turn(0);
        EXPECT_EQ(playedCount("CARD FLIP.mp3"), 0);
        EXPECT_EQ(game->openCount, 0);
        eng::Director::getInstance()->popScene();
        h().step();
    }
}

TEST_F(MemoryTest, AMismatchTurnsBothCardsBackWithoutMarkers)
{
    ASSERT_NE(openGame(), nullptr);
    waitForDeal();
    turn(0);
    h().clearRecords();
    turn(2);
    EXPECT_EQ(playedCount("wrong tap.mp3"), 1);
    EXPECT_FALSE(inputOn()) << "the pair is still turning back";
    // The turn has already used 0.5 s, so input is still off 0.85 s after the second tap and is
    // back on by 0.95 s.
    h().stepSeconds(0.35);
    EXPECT_FALSE(inputOn());
    h().stepSeconds(0.1);
    EXPECT_TRUE(inputOn());
    for (int k : {0, 2}) {
        EXPECT_FALSE(isOpen(k)) << k;
        EXPECT_EQ(game->cards[k].face->getScaleX(), 0) << k;
        EXPECT_FALSE(markerShown(k)) << k;
    }
    EXPECT_TRUE(markerShown(1));
    EXPECT_EQ(game->openCount, 0);

    // An open card does not react to a second touch.
    turn(0);
    h().clearRecords();
    turn(0);
    EXPECT_EQ(playedCount("CARD FLIP.mp3"), 0);
    // A second touch counted as a second pick would compare the card with itself.
    EXPECT_EQ(game->openCount, 1);
}

TEST_F(MemoryTest, WhereTheFingerMeetsTwoCardsTheLowerIndexIsPicked)
{
    ASSERT_NE(openGame(), nullptr);
    waitForDeal();
    // waitForDeal stops 0.05 s past the deal's end, but the last card lands 0.1 s past it. A back
    // still moving could overwrite the position set below and would spoil the action counts.
    h().stepSeconds(0.1);
    // Card 3 is drawn above card 1 and now lies on the same spot.
    game->cards[3].back->setPosition(game->cards[1].back->getPosition());
    tapCard(1);
    EXPECT_EQ(game->cards[1].back->getNumberOfRunningActions(), 1u);
    EXPECT_EQ(game->cards[3].back->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(game->openCards[0], 1);

    // The gap between slots picks nothing: the finger's area reaches no card.
    h().stepSeconds(0.5);
    h().clearRecords();
    // The middle of the 768 x 745 area that starts at y 100: 100 + 745 / 2 = 472.5. In a 2 x 2
    // grid it lies between the four slots.
    tapAt(game, eng::Vec2(384, 472.5f));
    EXPECT_EQ(playedCount("CARD FLIP.mp3"), 0);
}

TEST_F(MemoryTest, ACardPickedAtTheEndOfTheDealKeepsInputOffUntilItHasTurned)
{
    ASSERT_NE(openGame(), nullptr);
    // Card 0 lands at 1.1 s; the deal ends at 1.3 s.
    h().stepSeconds(1.15);
    tapCard(0);
    EXPECT_FALSE(inputOn());
    // 1.15 + 0.25 = 1.4 s is past the deal's end at 1.3 s, yet just 0.25 s into a turn that is
    // done by 0.5 s.
    h().stepSeconds(0.25);  // past the deal's end
    EXPECT_TRUE(h().effectsLooping().empty());
    EXPECT_FALSE(inputOn()) << "the deal's end does not cut the turn short";
    h().stepSeconds(0.25);
    EXPECT_TRUE(inputOn());
    EXPECT_TRUE(isOpen(0));
}

TEST_F(MemoryTest, ACompletedGameLeadsToTheNextLevelUpToFive)
{
    MemoryLevel = 4;
    ASSERT_NE(openGame(), nullptr);
    waitForDeal();
    // Level 4 leads to level 5 with 20 cards, and completing level 5 deals level 5 again.
    for (int expectedCards : {20, 20}) {
        const std::vector<std::string> before = h().sceneHistory();
        matchAll();
        EXPECT_TRUE(game->completed);
        EXPECT_FALSE(inputOn());
        h().stepSeconds(0.8);
        ASSERT_EQ(scene(), "Memory_Playarea");
        EXPECT_EQ(h().sceneHistory().size(), before.size() + 1) << "a fresh game, the room never shown";
        EXPECT_EQ(MemoryLevel, 5);
        // The room and one game: the new level takes the old one's place on the stack.
        EXPECT_EQ(eng::Director::getInstance()->getSceneCount(), 2u);
        // The old layer has been replaced, and waitForDeal below needs the new game's card count.
        game = current<Memory_Playarea>();
        ASSERT_NE(game, nullptr);
        EXPECT_EQ(int(game->cards.size()), expectedCards);

        // The level-up game ignores input until its deal has ended.
        EXPECT_FALSE(inputOn());
        waitForDeal();
        EXPECT_TRUE(inputOn());
    }
}

TEST_F(MemoryTest, TheBackKeyWorksFromOneAndAHalfSeconds)
{
    ASSERT_NE(openGame(), nullptr);
    h().stepSeconds(1.4);
    h().back();
    h().step();
    EXPECT_EQ(scene(), "Memory_Playarea");
    h().stepSeconds(0.1);
    h().back();
    h().step();
    EXPECT_EQ(scene(), "CareView");
    EXPECT_GE(h().stopAllEffectsCount(), 1);
}

TEST_F(MemoryTest, TheCloseButtonLeavesInputOnAndStopsTheDeal)
{
    struct CloseCase {
        const char* what;
        double after;
        bool cardUnderButton;
    };
    const CloseCase kCases[] = {
        {"during the deal: its loop stops", 1.0, false},
        {"over a card: the card is not picked, input stays on", 2.0, true},
    };
    for (const CloseCase& c : kCases) {
        SCOPED_TRACE(c.what);
        ASSERT_NE(openGame(), nullptr);
        h().stepSeconds(c.after);
        if (c.cardUnderButton)
            game->cards[0].back->setPosition(game->closeButton->getPosition());
        // Confirms the starting point: at 1.0 s the four-card deal still loops its sound, and by
        // 2.0 s it has ended, at 1.3 s.
        EXPECT_EQ(h().effectsLooping().size(), c.cardUnderButton ? 0u : 1u);
        h().clearRecords();
        tapAt(game, game->closeButton->getPosition());
        EXPECT_EQ(scene(), "CareView");
        EXPECT_EQ(playedCount("Other button.mp3"), 1);
        EXPECT_EQ(playedCount("CARD FLIP.mp3"), 0);
        EXPECT_TRUE(h().effectsLooping().empty());
        EXPECT_TRUE(inputOn());
    }
}
