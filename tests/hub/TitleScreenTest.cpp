// The title screen: its set-up, the sound switch, the play, language and share buttons (under the screen's
// 0.8 scale in y), the pet's and the sheep's taps, the title taps and the back key.
#include "HubFixture.h"

#include "frame/ScreenExit.h"
#include "files/MediaTestSupport.h"

#include "hub/LanguageSelection.h"
#include "hub/MainScreen.h"
#include "platform/audio/SimpleAudioEngine.h"
#include "platform/engine/Layer.h"
#include "platform/render/Image.h"
#include "platform/skeleton/SkeletonAnimation.h"

#include <filesystem>
#include <fstream>
#include <iterator>

namespace {

using hub_test::HubTest;
using hub_test::shows;

// Plays the title screen through the harness as a finger would and reads the outcome from recorded
// host calls, sounds, the store and the screen's nodes. Time moves just when a test steps it, so
// waits are sums that land shortly before or after a deadline. Records pile up until cleared,
// which is why tests clear them right before the act they count. Screen pointers go stale when a
// scene is replaced, so title() looks the screen up afresh. The globals music, LanguageID and
// LastView carry state from one screen to the next.
eng::SimpleAudioEngine* audio() { return eng::SimpleAudioEngine::getInstance(); }

class TitleTest : public HubTest {
protected:
    // Finds the screen in the game at the moment of the call, so after a scene change it must be
    // called again instead of reusing an earlier result.
    MainScreen* title() { return game().find<MainScreen>(); }
    // A point of the screen's own space as it shows in the window (scale 0.8 in y about 512).
    static eng::Vec2 window(float x, float y) { return eng::Vec2(x, 512 + (y - 512) * 0.8f); }
    // Takes a point in the screen's own space: (300, 800) is tapped at y = 512 + 288 * 0.8 =
    // 742.4. It holds once the opening zoom has ended, since window() knows just the final scale.
    void tapScreen(float x, float y)
    {
        const eng::Vec2 p = window(x, y);
        game().tap(p.x, p.y);
    }
    bool inputOn() { return director()->getEventDispatcher()->isEnabled(); }
    // Taps the middle of a child's bounding box, as the screen reports it in its own space.
    void tapBoxOf(const eng::Node* node)
    {
        const eng::Rect box = node->getBoundingBox();
        // A bounding box is in the parent's space, so this works for direct children of the title.
        // Converting through the live node also covers whatever scale the screen has at that
        // moment.
        const eng::Vec2 p = title()->convertToWorldSpace(
            eng::Vec2(box.origin.x + box.size.width / 2, box.origin.y + box.size.height / 2));
        game().tap(p.x, p.y);
    }
};

TEST_F(TitleTest, SetUpClearsTheRoomFlagsAndEndsScaledToPoint8InY)
{
    // The flags and LastView start at values the set-up must change, otherwise the checks below
    // would pass without it doing anything.
    isSleepingView = isDressupView = isKitchenView = true;
    LastView = 4;
    // Cleared before the scene is built, so that front() below is the first host call the new
    // screen makes.
    game().clearRecords();
    switchTo(MainScreen::createScene());
    EXPECT_FALSE(isSleepingView);
    EXPECT_FALSE(isDressupView);
    EXPECT_FALSE(isKitchenView);
    EXPECT_EQ(LastView, 0);
    EXPECT_EQ(game().hostCalls().front(), "GoogleAnalytics.sendScreen(Pellorin : BathView)");
    EXPECT_EQ(game().hostCallCount("stopListnening"), 1);
    // The zoom starts at 1.5 and is checked before time is stepped; half a second later it has
    // reached its resting scale.
    EXPECT_FLOAT_EQ(title()->getScaleX(), 1.5f);
    game().stepSeconds(0.5);
    EXPECT_FLOAT_EQ(title()->getScaleX(), 1.0f);
    EXPECT_FLOAT_EQ(title()->getScaleY(), 0.8f);
    EXPECT_FLOAT_EQ(title()->background->getScaleY(), 1.3f);
}

TEST_F(TitleTest, StartVocalPlaysTheGreetingThenTheMusicAfterOneSecond)
{
    switchTo(MainScreen::createScene());
    game().clearRecords();
    // At 60 frames a second the greeting is due on frame 60: 59 frames must stay silent, and the
    // single frame after them must play it.
    game().step(59);
    EXPECT_EQ(countOf(game().effectsPlayed(), "Pellorin.mp3"), 0);
    game().step(1);
    EXPECT_EQ(countOf(game().effectsPlayed(), "Pellorin.mp3"), 1);
    EXPECT_EQ(game().musicName(), "main screen.mp3");
    EXPECT_TRUE(title()->soundIndicator->isVisible());
}

TEST_F(TitleTest, SoundSwitchTurnsMusicOffAndOnAndKeepsEffectsUntilTheNextTitleScreen)
{
    game().stepSeconds(2);
    MainScreen* screen = title();
    ASSERT_EQ(game().musicName(), "main screen.mp3");

    game().clearRecords();
    game().tap(screen->soundButton);
    EXPECT_EQ(music, 0);
    // The indicator is not hidden when sound is off but moved far outside the 768 x 1024 window,
    // so its position tells the state and its visibility does not.
    EXPECT_EQ(screen->soundIndicator->getPosition(), eng::Vec2(564564, 645564));
    EXPECT_EQ(game().musicName(), "");
    EXPECT_FLOAT_EQ(audio()->getBackgroundMusicVolume(), 0);
    EXPECT_FLOAT_EQ(audio()->getEffectsVolume(), 1) << "switching off leaves the effects";
    // The default passed is true, so a missing key would fail here; false proves that the switch
    // wrote it.
    EXPECT_FALSE(store()->getBoolForKey("SoundCheck", true));
    EXPECT_EQ(game().hostCallCount("stopSound"), 1);
    EXPECT_EQ(countOf(game().effectsPlayed(), "Other button.mp3"), 1);

    game().stepSeconds(0.35);
    // A button takes no tap while it runs an action, so some time passes between two taps on the
    // switch.
    game().tap(screen->soundButton);
    EXPECT_EQ(music, 1);
    EXPECT_EQ(screen->soundIndicator->getPosition(), eng::Vec2(307, 73));
    EXPECT_EQ(game().musicName(), "main screen.mp3");
    EXPECT_FLOAT_EQ(audio()->getBackgroundMusicVolume(), 1);
    EXPECT_TRUE(store()->getBoolForKey("SoundCheck"));
    EXPECT_EQ(game().hostCallCount("startSound"), 1);

    // Off, then a new title screen: sound stays off and effects go silent.
    game().stepSeconds(0.35);
    // This is the last use of the old screen pointer. The switchTo below replaces that screen, and
    // from there on title() is asked again.
    game().tap(screen->soundButton);
    switchTo(MainScreen::createScene());
    // A title built with sound off parks the indicator at a different far point than the switch
    // does, so the two places can't share one expected value.
    EXPECT_EQ(title()->soundIndicator->getPosition(), eng::Vec2(3044647, 456456));
    EXPECT_FALSE(store()->getBoolForKey("SoundCheck", true));
    // Effects fall silent here and not at the tap: the switch mutes the music alone, while setting
    // up a title with sound off mutes the effects too.
    EXPECT_FLOAT_EQ(audio()->getEffectsVolume(), 0);
    game().stepSeconds(1);
    EXPECT_EQ(game().musicName(), "") << "Start_Vocal starts no music while sound is off";

    game().stepSeconds(1);
    // Two seconds after the new title appeared its buttons have finished popping in, so this tap
    // counts and must bring back both volumes.
    game().tap(title()->soundButton);
    EXPECT_FLOAT_EQ(audio()->getEffectsVolume(), 1);
    EXPECT_FLOAT_EQ(audio()->getBackgroundMusicVolume(), 1);
}

TEST_F(TitleTest, LanguageAndShareButtonsSwitchInputOffForAWhile)
{
    game().stepSeconds(2);
    // Their centres (62, 603) and (62, 515) show at these window points under the 0.8 scale in y; the
    // pictures are 90 units high, so points 45.5 units above the one and below the other miss.
    struct PointCase {
        // Window points, already scaled: the share centre at y = 515 becomes 512 + 3 * 0.8 =
        // 514.4.
        float x, y;
        bool opensPicker, shares;
    };
    const PointCase kPoints[] = {
        {62, 584.8f, true, false}, {62, 514.4f, false, true}, {62, 621.2f, false, false}, {62, 477.6f, false, false},
    };
    for (const PointCase& c : kPoints) {
        SCOPED_TRACE(testing::Message() << c.x << ", " << c.y);
        // Each point gets a new title, so a picker opened by the case before can't be found by the
        // next one.
        switchTo(MainScreen::createScene());
        game().stepSeconds(2);
        game().clearRecords();
        game().tap(c.x, c.y);
        // The picker is there as soon as the tap is done, whereas sharing is delayed and is
        // checked after 1.1 s.
        EXPECT_EQ(title()->getChildByTag(MainScreen::kLanguagePopupTag) != nullptr, c.opensPicker);
        EXPECT_EQ(inputOn(), !(c.opensPicker || c.shares)) << "input is off after either button";
        game().stepSeconds(1.1);
        EXPECT_EQ(game().hostCallCount("SaveImageAndroidJNI"), c.shares ? 1 : 0);
        // 1.1 + 1 = 2.1 s after the tap, just past the 2 s for which a share keeps input off.
        game().stepSeconds(1);
        EXPECT_TRUE(inputOn());
    }
}

TEST_F(TitleTest, ATitleReplacedWhileAButtonHoldsInputOffGivesItBack)
{
    // A language pick replaces the title 0.1 s after it, whatever the title's own timers wait for: the
    // timer that would switch input on again goes with the old screen.
    game().stepSeconds(2);
    // The share button is used because it holds input off for 2 s, far longer than the single
    // frame stepped before the final check.
    game().tap(62, 514.4f);
    ASSERT_FALSE(inputOn());
    MainScreen* before = game().find<MainScreen>();
    replaceScreen(before, &MainScreen::createScene);
    game().step(1);
    // The old pointer serves as an address to compare with; nothing may be read through it once
    // the scene is replaced.
    ASSERT_NE(game().find<MainScreen>(), before);
    EXPECT_TRUE(inputOn()) << "input would stay off in every later screen";
}

TEST_F(TitleTest, ShareSavesTheScreenWithoutButtonsAsARgbPng)
{
    game().stepSeconds(2);
    const std::string file = game().dataDir() + "Image_Save.png";
    // Removed first, so that the file's existence later can come from this tap alone.
    std::filesystem::remove(file);
    game().tap(62, 514.4f);
    // The wait is turned into a frame count so that the exact frame can be pinned: no file after
    // all but one of the frames, a file and one host call after the last.
    const int framesToShare = framesAfterTap(1);
    game().step(framesToShare - 1);
    EXPECT_FALSE(std::filesystem::exists(file));
    EXPECT_EQ(game().hostCallCount("SaveImageAndroidJNI"), 0);
    game().step(1);
    ASSERT_TRUE(std::filesystem::exists(file)) << "1 s after the tap";
    EXPECT_EQ(game().hostCallCount("SaveImageAndroidJNI"), 1);
    EXPECT_FALSE(inputOn()) << "off for 2 s";
    for (eng::Node* node : {static_cast<eng::Node*>(title()->playButton), title()->soundIndicator,
                            static_cast<eng::Node*>(title()->soundButton)})
        EXPECT_TRUE(node->isVisible()) << "shown again after the picture";

    // The PNG colour type (byte 25 of the header): 2 is RGB without alpha.
    std::ifstream in(file, std::ios::binary);
    char header[26] = {};
    // The 25 bytes before the colour type are the signature (8), the chunk's length and type (8),
    // width and height (8) and the bit depth (1).
    in.read(header, sizeof header);
    EXPECT_EQ(header[25], 2);
    eng::Image image;
    ASSERT_TRUE(image.initWithImageFile(file));
    EXPECT_EQ(image.getWidth(), 768);
    EXPECT_EQ(image.getHeight(), 1024);

    // A second share replaces the file.
    game().stepSeconds(1.5);
    // Cut to 10 bytes, the old file can't pass for a new picture: a larger size afterwards means
    // it was written again.
    std::filesystem::resize_file(file, 10);
    game().tap(62, 514.4f);
    game().stepSeconds(1);
    EXPECT_GT(std::filesystem::file_size(file), 10u);
}

TEST_F(TitleTest, APictureThatCannotBeSavedIsNotSharedAndTheOldOneStaysWhole)
{
    game().stepSeconds(2);
    const std::string file = game().dataDir() + "Image_Save.png";
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // tap.
    std::ofstream(file, std::ios::binary | std::ios::trunc) << "an earlier picture";
    game().clearRecords();
    game().tap(62, 514.4f);
    {
        // The inner block sets how long the limit lasts: it covers the moment, 1 s after the tap,
        // when the picture is written, and ends before the checks.
        media_test::FileSizeLimit nearlyFull(4096);
        game().stepSeconds(1.1);
    }
    EXPECT_EQ(game().hostCallCount("SaveImageAndroidJNI"), 0) << "the host is never asked to share a stale picture";
    EXPECT_TRUE(game().logContains("nothing is shared"));
    std::ifstream in(file, std::ios::binary);
    // Comparing the full text shows that the failed save neither emptied nor partly overwrote the
    // earlier file.
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()), "an earlier picture");
    game().stepSeconds(1);
    EXPECT_TRUE(inputOn()) << "the screen carries on";
}

TEST_F(TitleTest, PlayButtonTurnsInputOffAndLeavesForTheLoadingScreen)
{
    game().stepSeconds(2);
    game().clearRecords();
    // Everything counted below starts from this tap, as the records were cleared just before it,
    // the two permission requests included.
    game().tap(title()->playButton);
    EXPECT_FALSE(inputOn());
    EXPECT_EQ(countOf(game().effectsPlayed(), "particle 1.mp3"), 1);
    EXPECT_EQ(countOf(game().effectsPlayed(), "Other button.mp3"), 0) << "no tap sound";
    game().stepSeconds(1);
    EXPECT_EQ(game().runningSceneName(), "LoadingScreen");
    EXPECT_TRUE(inputOn()) << "on again when the scene changes";
    EXPECT_EQ(game().musicName(), "");
    EXPECT_EQ(game().hostCallCount("askpermission"), 2);
}

TEST_F(TitleTest, ButtonsTakeNoTapDuringTheirPopInOrAnIdlePulse)
{
    game().stepSeconds(1.2);
    game().tap(title()->soundButton);
    EXPECT_EQ(music, 1) << "still popping in";

    game().stepSeconds(3.8); // 5 s: the first idle pulse starts
    // Confirms that the pulse is really running; the refusal tested next would otherwise have no
    // cause.
    ASSERT_GT(title()->soundButton->getNumberOfRunningActions(), 0u);
    game().tap(title()->soundButton);
    EXPECT_EQ(music, 1) << "pulsing";
    game().stepSeconds(0.3);
    game().tap(title()->soundButton);
    EXPECT_EQ(music, 0);
}

TEST_F(TitleTest, PetAndSheepReactOnlyWhenTheyRunNoAction)
{
    struct SkeletonCase {
        const char* what;
        // A pointer to member lets the table name the field while each round reads it from its own
        // new screen.
        eng::SkeletonAnimation* MainScreen::*skeleton;
        const char* animation;
        const char* sound;
    };
    const SkeletonCase kCases[] = {
        {"pet", &MainScreen::petSkeleton, "03ThumbsUp", "03ThumbsUp.mp3"},
        {"sheep", &MainScreen::sheepSkeleton, "Jump", "Black Sheep_Jump.mp3"},
    };
    for (const SkeletonCase& c : kCases) {
        SCOPED_TRACE(c.what);
        switchTo(MainScreen::createScene());
        eng::SkeletonAnimation* skeleton = title()->*c.skeleton;
        ASSERT_NE(skeleton, nullptr);
        game().stepSeconds(1.6);
        game().clearRecords();
        tapBoxOf(skeleton);
        EXPECT_EQ(countOf(game().effectsPlayed(), c.sound), 0) << "busy while it pops in or greets";

        // Wait until it runs no action any more (the pet's greeting lasts its animation's length).
        for (int i = 0; i < 600 && skeleton->getNumberOfRunningActions() > 0; ++i)
            game().step(1);
        // The wait gives up after 600 frames, so an action that never ends fails here instead of
        // hanging the test.
        ASSERT_EQ(skeleton->getNumberOfRunningActions(), 0u);
        tapBoxOf(skeleton);
        EXPECT_EQ(countOf(game().effectsPlayed(), c.sound), 1);
        ASSERT_NE(skeleton->getCurrent(0), nullptr);
        EXPECT_EQ(skeleton->getCurrent(0)->getAnimation()->getName(), c.animation);
        EXPECT_GT(skeleton->getNumberOfRunningActions(), 0u) << "the reaction's delay keeps it busy";
        // The third tap falls within the reaction's delay, so the count must stay at the one sound
        // of the second tap.
        tapBoxOf(skeleton);
        EXPECT_EQ(countOf(game().effectsPlayed(), c.sound), 1);
    }
}

TEST_F(TitleTest, TitleTapsWaitFourSecondsAndThenLockThemselves)
{
    switchTo(MainScreen::createScene());
    ASSERT_NE(title()->titleLayer, nullptr);
    // The title is either the animated layer or a single local image; the unused pointer stays
    // null, and the local title test checks the reverse.
    EXPECT_EQ(title()->localTitle, nullptr);
    game().stepSeconds(3.5);
    game().clearRecords();
    tapScreen(300, 800);
    EXPECT_TRUE(game().effectsPlayed().empty()) << "before 4 s";

    // 3.5 + 0.6 = 4.1 s, just past the four seconds. The whole list is compared next, so the
    // greeting must not have started together with the tap sound.
    game().stepSeconds(0.6);
    tapScreen(300, 800);
    EXPECT_EQ(game().effectsPlayed(), std::vector<std::string>{"Other button.mp3"});
    game().stepSeconds(1.05);
    EXPECT_EQ(countOf(game().effectsPlayed(), "Pellorin.mp3"), 1) << "1 s later";
    // Either sign is enough, since the entrance may be fading or scaling at this instant; at rest
    // the opacity is 255 and the scale 1.
    EXPECT_EQ(title()->titleBackground->getOpacity() < 255 || title()->titleBackground->getScaleX() != 1.0f, true)
        << "the entrance plays again";

    game().stepSeconds(2.5); // 3.5 s after the accepted tap: still within 4.2 s
    tapScreen(300, 800);
    EXPECT_EQ(countOf(game().effectsPlayed(), "Other button.mp3"), 1);
    // 1.05 + 2.5 + 1 = 4.55 s after the accepted tap, past the 4.2 s lock, so the next tap is
    // taken.
    game().stepSeconds(1);
    tapScreen(300, 800);
    EXPECT_EQ(countOf(game().effectsPlayed(), "Other button.mp3"), 2);

    tapScreen(99, 800);
    tapScreen(300, 650);
    EXPECT_EQ(countOf(game().effectsPlayed(), "Other button.mp3"), 2) << "the title area is strict";
}

TEST_F(TitleTest, LocalTitleShowsTheLanguagesImageAndRestsAtThreeQuarters)
{
    struct TitleCase {
        int language;
        const char* image;
    };
    const TitleCase kCases[] = {
        {2, "Arabic.png"},  {10, "German.png"},   {15, "Spanish.png"}, {19, "French.png"},
        {21, "Hindi.png"},  {26, "Japanese.png"}, {29, "Korean.png"},  {34, "Dutch.png"},
        {41, "Russian.png"}, {54, "Chinese(Simplified).png"}, {0, "Title.png"}, {12, "Title.png"},
    };
    for (const TitleCase& c : kCases) {
        SCOPED_TRACE(c.language);
        // Set before the scene is created, because the title's image is chosen while the screen is
        // built.
        LanguageID = c.language;
        switchTo(MainScreen::createScene());
        ASSERT_NE(title()->localTitle, nullptr);
        EXPECT_EQ(title()->titleLayer, nullptr);
        EXPECT_TRUE(shows(title()->localTitle, c.image));
    }
    // The loop leaves the screen of its last case, language 12, and the rest of the test runs on
    // that one. A case added at the end would change what the taps below check.
    game().stepSeconds(2.6);
    EXPECT_FLOAT_EQ(title()->localTitle->getScaleX(), 1.0f);
    game().stepSeconds(3);
    EXPECT_FLOAT_EQ(title()->localTitle->getScaleX(), 0.75f) << "after the first idle pulse";

    // Any other language: a tap on the title image plays the greeting at once, then locks for 3.5 s.
    game().clearRecords();
    game().tap(title()->localTitle);
    EXPECT_EQ(countOf(game().effectsPlayed(), "Pellorin.mp3"), 1);
    game().stepSeconds(3);
    game().tap(title()->localTitle);
    EXPECT_EQ(countOf(game().effectsPlayed(), "Pellorin.mp3"), 1);
}

TEST_F(TitleTest, BackKeyRemovesThePickerOrAsksTheHost)
{
    switchTo(MainScreen::createScene());
    game().clearRecords();
    // 57 frames are a little under a second, so the key pressed next comes too early and must
    // reach nobody.
    game().step(57);
    game().back();
    EXPECT_EQ(game().hostCallCount("getInstance"), 0) << "not live in the first second";

    game().stepSeconds(1);
    game().back();
    EXPECT_EQ(game().hostCallCount("getInstance"), 1);
    EXPECT_EQ(game().runningSceneName(), "MainScreen") << "the screen stays";

    // The picker is added by hand under the tag the language button uses, as the back key finds it
    // by that tag. The host's count then stays at 1: an open picker uses up the key.
    title()->addChild(LanguageSelection::create(), 1001, MainScreen::kLanguagePopupTag);
    game().back();
    EXPECT_EQ(title()->getChildByTag(MainScreen::kLanguagePopupTag), nullptr);
    EXPECT_EQ(game().hostCallCount("getInstance"), 1);
}

} // namespace
