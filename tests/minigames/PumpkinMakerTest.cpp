// The snowman maker on the real engine: categories, pages and thumbnails, the pulses that mark choices and
// keep sprites from reacting, and the close button that acts as the touch begins.
#include "MiniGameFixture.h"

#include "minigames/PumpkinMaker.h"
#include "platform/engine/ParticleSystemQuad.h"
#include "platform/engine/Sprite.h"
#include "platform/render/TextureCache.h"

namespace {

// Opens the maker and plays it through touches at the positions of its own nodes, then reads its
// public state, the sounds recorded by the harness and the actions running on sprites. A running
// action is both the mark of a choice and the reason a sprite ignores touches, so the helpers let
// time pass after a tap before a test looks for either.
class MakerTest : public MiniGameTest {
protected:
    void SetUp() override
    {
        MiniGameTest::SetUp();
        // A failed ASSERT here also keeps the test body from running, so the tests can use maker
        // without checking it again.
        maker = open<PumpkinMaker>();
        ASSERT_NE(maker, nullptr);
    }
    // The result is dereferenced unchecked, so a name has to be spelled just as the maker knows
    // it, "PumpKin" and "Mufler" included.
    PumpkinMaker::Category& cat(const char* name) { return *maker->category(name); }
    // The index goes straight into thumbnails and counts from 1, matching the number in the image
    // names: thumbnail 3 of the gloves gives PB_Gloves_3.png.
    eng::Sprite* thumb(const char* name, int n) { return cat(name).thumbnails[n]; }
    void tapOn(const eng::Node* node)
    {
        tapAt(maker, node->getPosition());
        // Tests that need the fade itself call tapAt directly and skip this wait.
        h().stepSeconds(0.25);  // past the fade-ins a choice starts
    }
    static bool shows(const eng::Sprite* sprite, const std::string& image)
    {
        // Compares texture pointers, which works because the cache returns the same texture for a
        // name it has already loaded.
        return sprite->getTexture() == eng::TextureCache::getInstance()->addImage(image);
    }
    // Any running action counts, a fade-in as well as a pulse, so the answer means "marked" only
    // once the fades have ended.
    static bool pulsing(const eng::Node* node) { return node->getNumberOfRunningActions() > 0; }
    int sparkles() { return int(h().findAll<eng::ParticleSystemQuad>().size()); }
    // Which thumbnails of `name` are shown, 1-based.
    std::vector<int> shown(const char* name)
    {
        std::vector<int> out;
        for (int n = 1; n <= cat(name).count(); ++n)
            if (thumb(name, n)->isVisible())
                out.push_back(n);
        return out;
    }

    PumpkinMaker* maker = nullptr;
};

const std::vector<int> kFirstPage{1, 2, 3, 4, 5};
const std::vector<int> kSecondPage{6, 7, 8, 9, 10};

} // namespace

TEST_F(MakerTest, StartsOnThePumpkinsWithTheDefaultLook)
{
    EXPECT_EQ(maker->currentCategory, "PumpKin");
    EXPECT_EQ(shown("PumpKin"), kFirstPage);
    for (const char* other : {"RightEye", "Mufler", "Gloves", "Lips", "Clipart", "Bg"})
        EXPECT_TRUE(shown(other).empty()) << other;
    EXPECT_TRUE(pulsing(cat("PumpKin").button));
    EXPECT_TRUE(pulsing(thumb("Bg", 1))) << "the background in use, marked while hidden";
    EXPECT_TRUE(maker->downArrow->isVisible());
    EXPECT_FALSE(maker->upArrow->isVisible());
    EXPECT_TRUE(shows(cat("Gloves").item, "PB_Gloves_1.png"));
    EXPECT_TRUE(shows(maker->background, "PumpkinDressup_Bg_1.png"));
    EXPECT_FLOAT_EQ(maker->closeButton->getPositionY(), 1067);
}

TEST_F(MakerTest, AThumbnailChangesItsItemAndMarksAllButTheDefault)
{
    struct ThumbCase {
        const char* what;
        int n;
        bool sparkle, marked;
    };
    // The order matters: look 3 has to be pulsing before look 1 is tapped, so that the second row
    // also shows the old mark being taken away. Look 1 is what the gloves start with and could not
    // show a change if it came first.
    const ThumbCase kCases[] = {
        {"look 3: a sparkle and a pulse", 3, true, true},
        {"look 1 again: neither", 1, false, false},
    };
    tapOn(cat("Gloves").button);
    for (const ThumbCase& c : kCases) {
        SCOPED_TRACE(c.what);
        // Sparkles outlive the step that made them, so only the difference counts: 0 to 1 for look
        // 3, then 1 to 1 for look 1.
        const int before = sparkles();
        h().clearRecords();
        tapOn(thumb("Gloves", c.n));
        EXPECT_TRUE(shows(cat("Gloves").item, "PB_Gloves_" + std::to_string(c.n) + ".png"));
        // The sound goes with every accepted choice, even look 1, which gets no sparkle.
        EXPECT_EQ(playedCount("Sparkle 2.mp3"), 1);
        EXPECT_EQ(sparkles(), before + (c.sparkle ? 1 : 0));
        EXPECT_EQ(pulsing(thumb("Gloves", c.n)), c.marked);
        // After look 3 the other nine must be still; after look 1 all ten are, since the default
        // is not marked.
        for (int n = 1; n <= 10; ++n) {
            if (n != c.n) {
                EXPECT_FALSE(pulsing(thumb("Gloves", n))) << n;
            }
        }
    }
    // The sparkle stays where the gloves stand, above everything.
    auto all = h().findAll<eng::ParticleSystemQuad>();
    // One system from two choices: that of look 3, still alive after look 1 was taken.
    ASSERT_EQ(all.size(), 1u);
    EXPECT_EQ(all[0]->getPosition(), cat("Gloves").item->getPosition());
    EXPECT_EQ(all[0]->getLocalZOrder(), 500);
}

TEST_F(MakerTest, PulsingOrFadingSpritesDoNotReact)
{
    // The current category's button pulses.
    h().clearRecords();
    // This category is open from the start, so its button already pulses and the tap must pass
    // without a sound.
    tapOn(cat("PumpKin").button);
    EXPECT_EQ(playedCount("Other button.mp3"), 0);

    // A thumbnail while it fades in.
    tapAt(maker, cat("Lips").button->getPosition());
    h().clearRecords();
    // No time has passed since the category was opened, so the thumbnail's fade-in is still
    // running and blocks the tap.
    tapAt(maker, thumb("Lips", 2)->getPosition());
    EXPECT_EQ(playedCount("Sparkle 2.mp3"), 0);
    EXPECT_TRUE(shows(cat("Lips").item, "PB_Lips_1.png"));

    // The thumbnail chosen last pulses, and keeps pulsing in another category while hidden.
    h().stepSeconds(0.25);
    tapOn(thumb("Lips", 2));
    // Drops the sound of the accepted choice just before, so that the count below belongs to the
    // second tap alone.
    h().clearRecords();
    tapOn(thumb("Lips", 2));
    EXPECT_EQ(playedCount("Sparkle 2.mp3"), 0);
    tapOn(cat("Clipart").button);
    EXPECT_FALSE(thumb("Lips", 2)->isVisible());
    EXPECT_TRUE(pulsing(thumb("Lips", 2)));
    EXPECT_FALSE(pulsing(cat("Lips").button));
    EXPECT_TRUE(pulsing(cat("Clipart").button));
}

TEST_F(MakerTest, TheArrowsTurnToThumbnailsSixToTenInTheSameSlots)
{
    h().clearRecords();
    tapOn(maker->downArrow);
    EXPECT_EQ(playedCount("arrow up down.mp3"), 1);
    EXPECT_TRUE(maker->secondPage);
    EXPECT_EQ(shown("PumpKin"), kSecondPage);
    EXPECT_FALSE(maker->downArrow->isVisible());
    EXPECT_TRUE(maker->upArrow->isVisible());
    // Thumbnail 6 shares the slot of 1, and 10 that of 5, so a touch there has to be settled by
    // which of the two is visible.
    for (int n = 1; n <= 5; ++n)
        EXPECT_EQ(thumb("PumpKin", n + 5)->getPosition(), thumb("PumpKin", n)->getPosition());

    // Slot 1 reaches the shown thumbnail 6, never the hidden thumbnail 1 beneath it.
    tapOn(thumb("PumpKin", 6));
    EXPECT_TRUE(shows(cat("PumpKin").item, "PB_p6.png"));
    EXPECT_TRUE(pulsing(thumb("PumpKin", 6)));
    EXPECT_FALSE(pulsing(thumb("PumpKin", 1)));

    // A new category starts on its first page, whatever page was open.
    tapOn(cat("Mufler").button);
    EXPECT_FALSE(maker->secondPage);
    EXPECT_EQ(shown("Mufler"), kFirstPage);
    EXPECT_TRUE(shown("PumpKin").empty());
    EXPECT_TRUE(maker->downArrow->isVisible());
    EXPECT_FALSE(maker->upArrow->isVisible());

    tapOn(maker->downArrow);
    tapOn(maker->upArrow);
    EXPECT_EQ(shown("Mufler"), kFirstPage);
    EXPECT_TRUE(maker->downArrow->isVisible());
}

TEST_F(MakerTest, TheBackgroundsHaveOnePageAndMarkEveryChoice)
{
    // Leaves the pumpkins on page two, with the up arrow showing, so that opening the backgrounds
    // has to reset the page and hide that arrow as well.
    tapOn(maker->downArrow);
    tapOn(cat("Bg").button);
    EXPECT_EQ(shown("Bg"), kFirstPage);
    EXPECT_FALSE(maker->downArrow->isVisible());
    EXPECT_FALSE(maker->upArrow->isVisible());

    tapOn(thumb("Bg", 1));
    EXPECT_EQ(playedCount("Sparkle 2.mp3"), 0) << "background 1 pulses from the start: it does not react";
    // Choosing 4 moves the pulse away from 1, which is what lets 1 be tapped again further down.
    tapOn(thumb("Bg", 4));
    EXPECT_TRUE(shows(maker->background, "PumpkinDressup_Bg_4.png"));
    EXPECT_EQ(sparkles(), 0);
    EXPECT_FALSE(pulsing(thumb("Bg", 1)));
    tapOn(thumb("Bg", 1));
    EXPECT_TRUE(pulsing(thumb("Bg", 1))) << "background 1 is marked too";
    EXPECT_TRUE(shows(maker->background, "PumpkinDressup_Bg_1.png"));
}

TEST_F(MakerTest, OneTouchEndRunsEveryCheck)
{
    // A category button on the down arrow: the category opens, then its second page.
    cat("Gloves").button->setPosition(maker->downArrow->getPosition());
    // The result proves the order of the checks. Were the arrow handled first, the pumpkins would
    // turn their page and the gloves would then open on page one; were the touch used up by the
    // button, the page would not turn at all.
    tapAt(maker, maker->downArrow->getPosition());
    EXPECT_EQ(maker->currentCategory, "Gloves");
    EXPECT_TRUE(maker->secondPage);
    EXPECT_EQ(shown("Gloves"), kSecondPage);
}

TEST_F(MakerTest, TheCloseButtonActsWhenTheTouchBegins)
{
    h().clearRecords();
    // Only a press is sent, so the scene is compared while the finger is still down; the release
    // at the end just finishes the touch.
    pressAt(maker, maker->closeButton->getPosition());
    EXPECT_EQ(scene(), "CareView");
    EXPECT_EQ(playedCount("Other button.mp3"), 1);
    h().release(0, 0);
}

TEST_F(MakerTest, TheBackKeyWorksFromOneSecond)
{
    // The key is tried at 0.9 s and again at 1.1 s, one on each side of the limit.
    h().stepSeconds(0.9);
    h().back();
    EXPECT_EQ(scene(), "PumpkinMaker");
    h().stepSeconds(0.2);
    h().back();
    EXPECT_EQ(scene(), "CareView");
}
