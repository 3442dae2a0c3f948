// The rhyme player: what it shows for each rhyme, stepping by button and by download report, the touch
// floor, leaving, the sound switch, the replay button and the lifecycle hooks.
#include "RhymesFixture.h"

#include "platform/engine/DelayTime.h"
#include "platform/video/VideoModule.h"

#include <cmath>

namespace {

// The same place makePresent copies to, so comparing with it shows that the player opens the
// downloaded file and not the one in the pack.
std::string videoPath(int number)
{
    return eng::FileUtils::getInstance()->getWritablePath() + rhyme(number).file;
}

} // namespace

// Both helpers work on the game that is running now. press aims at the button's position in layer
// space, so it works only for buttons placed directly in the player's layer. report does not set
// the presence key itself, unlike makePresent; that is left to the entry point.
class RhymesViewTest : public RhymesTest {
protected:
    // A tap on a button of the row, at its middle in layer space.
    void press(const RhymesView* player, const eng::Sprite* button) { tapRoom(player, button->getPosition()); }
    // The host reports a finished download of rhyme `number` (the file is placed first, as the host does).
    void report(int number)
    {
        // A failed assertion here leaves only this helper, not the test that called it.
        ASSERT_TRUE(h().copyAssetToDataDir(std::string("videos/") + rhyme(number).file));
        h().callEntryPoint("downloadVideoSuccess", rhyme(number).file);
    }
    // The log lines that are the player's video events, in order.
    std::vector<std::string> videoEvents()
    {
        // Collects events since the last clearRecords. A line counts when it ends in one of the
        // words and does not mention VideoPlayer; no word is the ending of another, so one line
        // gives at most one event.
        std::vector<std::string> out;
        for (const std::string& line : h().logLines())
            for (const char* e : {"PLAYING", "PAUSED", "STOPPED", "COMPLETED", "ERROR"})
                if (line.size() >= std::string(e).size() &&
                    line.compare(line.size() - std::string(e).size(), std::string::npos, e) == 0 &&
                    line.find("VideoPlayer") == std::string::npos)
                    out.push_back(e);
        return out;
    }
};

// Opening must put every flag in its starting state whatever RhymesCount was. Only the ends of the
// range hide a step button: previous at 1, next at 5.
TEST_F(RhymesViewTest, OpensOnTheRhymeWithItsButtonsAndFlags)
{
    struct Case {
        int count;     // RhymesCount when pushed
        int plays;     // the rhyme it plays
        bool previous, next;
    } const cases[] = {
        {1, 1, false, true}, {2, 2, true, true}, {3, 3, true, true}, {4, 4, true, true}, {5, 5, true, false},
        {0, 1, false, true},  // outside 1..5: rhyme 1, logged
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count);
        // Starts a fresh game for each row, so flags and presence keys cannot carry over. The
        // pairs stay balanced: the first TearDown ends the game begun by the framework, and the
        // framework ends the last one.
        TearDown();
        SetUp();
        // Uses the rhyme that will play, not the count pushed: for count 0 that is rhyme 1.
        makePresent(c.plays);
        // Set true beforehand, so that finding it false shows that opening the player cleared it.
        store()->setBoolForKey("isRhymesViewSuccess", true);
        RhymesView* player = openPlayer(c.count);
        ASSERT_NE(player, nullptr);
        EXPECT_EQ(RhymesCount, c.plays);
        EXPECT_EQ(player->previousButton->isVisible(), c.previous);
        EXPECT_EQ(player->nextButton->isVisible(), c.next);
        EXPECT_FALSE(player->replayButton->isVisible());
        EXPECT_EQ(player->video->getFileName(), videoPath(c.plays));
        EXPECT_TRUE(player->video->isPlaying());
        EXPECT_EQ(_videoPlayer, player->video);
        EXPECT_TRUE(isRhymesView);
        EXPECT_TRUE(store()->getBoolForKey("isRhymesView"));
        EXPECT_FALSE(store()->getBoolForKey("isRhymesViewSuccess"));
        EXPECT_EQ(h().hostCallCount("stopListnening"), 1);
        EXPECT_EQ(h().logContains("RhymesView: no rhyme 0"), c.count == 0);
        EXPECT_TRUE(shows(player->soundButton, "PA_sounon.png"));
        EXPECT_FLOAT_EQ(player->getScaleY(), 0.8f);
        EXPECT_EQ(player->nextButton->getPosition(), eng::Vec2(703, 1095));
        // openPlayer has already run one frame; the picture is due in the one after it.
        h().step();
        EXPECT_NE(player->video->getFrameTexture(), nullptr) << "the first picture in the player's next frame";
    }
}

// A button steps at once if the neighbour is present. If it is absent, the button asks the host
// for it and records the direction in isNext, and a later report steps that way. For example, next
// from 2 with 3 absent keeps the count at 2 and turns isNext true; a report with isNext true then
// goes from 2 to 3.
TEST_F(RhymesViewTest, StepsByButtonAndByDownloadReport)
{
    enum class Act { Next, Previous, Report };
    struct Case {
        const char* what;
        int from;
        std::vector<int> present;
        Act act;
        // In the button rows this is the opposite of the pressed direction: false for next, true
        // for previous. A write of isNext therefore shows, and the rows with a present neighbour
        // prove that an immediate step leaves the key alone.
        bool isNextBefore;
        int count;              // RhymesCount after
        const char* request;    // the download asked for, "" for none
        bool isNextAfter;
        bool previous, next;    // visible after
    } const cases[] = {
        {"next, 3 present: plays 3 at once", 2, {2, 3}, Act::Next, false, 3, "", false, true, true},
        {"next to the last rhyme hides next", 4, {4, 5}, Act::Next, false, 5, "", false, true, false},
        {"next, 3 absent: asks for it and stays", 2, {2}, Act::Next, false, 2, "Oldmacdonald.3gp", true, true, true},
        {"previous, 1 absent: asks for it and stays", 2, {2}, Act::Previous, true, 2, "BaBaBlackSheep.3gp", false,
         true, true},
        {"previous to the first rhyme hides previous", 2, {1, 2}, Act::Previous, true, 1, "", true, false, true},
        {"report with isNext false steps back", 2, {1, 2}, Act::Report, false, 1, "", false, false, true},
        {"report with isNext true steps forward", 2, {2, 3}, Act::Report, true, 3, "", true, true, true},
        {"report at 1 with isNext false changes nothing", 1, {1}, Act::Report, false, 1, "", false, false, true},
        {"report at 5 with isNext true changes nothing", 5, {5}, Act::Report, true, 5, "", true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        for (int n : c.present)
            makePresent(n);
        store()->setBoolForKey("isNext", c.isNextBefore);
        RhymesView* player = openPlayer(c.from);
        ASSERT_NE(player, nullptr);
        // Drops the PLAYING event of the opening, so that only what the act causes is counted.
        h().clearRecords();
        if (c.act == Act::Next)
            press(player, player->nextButton);
        else if (c.act == Act::Previous)
            press(player, player->previousButton);
        else
            h().callEntryPoint("downloadVideoSuccess", "Twinkal.3gp");  // which video arrived is not checked
        h().step();
        EXPECT_EQ(RhymesCount, c.count);
        EXPECT_EQ(player->video->getFileName(), videoPath(c.count));
        EXPECT_EQ(player->previousButton->isVisible(), c.previous);
        EXPECT_EQ(player->nextButton->isVisible(), c.next);
        EXPECT_EQ(store()->getBoolForKey("isNext"), c.isNextAfter);
        EXPECT_FALSE(store()->getBoolForKey("isRhymesViewSuccess"));
        // The tap sound belongs to the buttons; a report steps silently.
        EXPECT_EQ(playedCount("Other button.mp3"), c.act == Act::Report ? 0 : 1);
        // A row with a request expects exactly one, while the current video goes on. The other
        // rows search for the extension shared by the rhyme files, so a request for any of them
        // would fail the row.
        if (*c.request) {
            EXPECT_EQ(downloadRequests(c.request), 1);
            EXPECT_TRUE(player->video->isPlaying()) << "the rhyme on show keeps playing";
        } else {
            EXPECT_EQ(downloadRequests("3gp"), 0);
        }
        // A step stops the old video and then plays the new one, in that order. Without a step
        // there must be no event at all, which shows that the current video was not restarted.
        const bool stepped = c.count != c.from;
        EXPECT_EQ(videoEvents(), (stepped ? std::vector<std::string>{"STOPPED", "PLAYING"} : std::vector<std::string>{}));
        // Only a report that points past either end of the list writes this line, as at 1 going
        // back or at 5 going forward.
        EXPECT_EQ(h().logContains("to step to"), c.act == Act::Report && !stepped);
    }
}

// Joins the two halves that the table above tests apart: the direction stored by the button must
// still be there when the file arrives seconds later.
TEST_F(RhymesViewTest, ADownloadAskedForByNextStepsWhenItArrives)
{
    makePresent(2);
    RhymesView* player = openPlayer(2);
    press(player, player->nextButton);
    h().stepSeconds(3);
    // Rhyme 3 is absent, so neither the press nor the waiting may have moved the count.
    ASSERT_EQ(RhymesCount, 2);
    // The file has to be in place before the report, because the step it triggers plays that file.
    report(3);
    h().step();
    EXPECT_EQ(RhymesCount, 3);
    EXPECT_EQ(player->video->getFileName(), videoPath(3));
    EXPECT_TRUE(player->video->isPlaying());
}

// Rhymes 3 and 4 are both present, so only the lock can stop the second press from reaching 4.
// That press comes after 1.9 s and is dropped; the third, 0.2 s later, is past two seconds and
// goes through. The dropped press therefore does not start the lock again.
TEST_F(RhymesViewTest, AStepLocksItsButtonForTwoSeconds)
{
    for (int n : {2, 3, 4})
        makePresent(n);
    RhymesView* player = openPlayer(2);
    press(player, player->nextButton);
    ASSERT_EQ(RhymesCount, 3);
    h().stepSeconds(1.9);
    press(player, player->nextButton);
    EXPECT_EQ(RhymesCount, 3);
    h().stepSeconds(0.2);
    press(player, player->nextButton);
    EXPECT_EQ(RhymesCount, 4);
}

// Both taps fall inside the stretched button, which is centred at y 1095, so the floor alone
// decides between them. The limit itself counts as allowed: 929 is ignored and 930 steps.
TEST_F(RhymesViewTest, TouchesEndingBelowLayerY930DoNothing)
{
    makePresent(2);
    // With rhyme 3 present, an accepted tap changes the count at once instead of asking for a
    // download.
    makePresent(3);
    RhymesView* player = openPlayer(2);
    // No button of the row reaches that low: next gets a box from layer y 895 to 1295.
    player->nextButton->setScaleY(400 / player->nextButton->getContentSize().height);
    h().clearRecords();
    tapRoom(player, {703, 929});
    h().step();
    EXPECT_EQ(RhymesCount, 2);
    // No tap sound either: the touch is dropped before the button reacts.
    EXPECT_TRUE(h().effectsPlayed().empty());
    tapRoom(player, {703, 930});
    h().step();
    EXPECT_EQ(RhymesCount, 3);
}

// Both ways out return to the list, but they differ in sound: the button plays the tap sound and
// leaves looping effects running, while the back key plays nothing and stops them.
TEST_F(RhymesViewTest, LeavingByButtonOrBackKeyClearsTheOpenFlagAndKeepsTheRhyme)
{
    for (bool backKey : {false, true}) {
        SCOPED_TRACE(backKey ? "back key" : "back-to-list button");
        TearDown();
        SetUp();
        makePresent(3);
        Rymes_level_Screen* list = openList();
        RhymesView* player = openPlayer(3);
        // The back key is not accepted in the player's first second.
        h().stepSeconds(1);
        // A loop started while the player is open shows whether leaving it stops the effects.
        eng::SimpleAudioEngine::getInstance()->playEffect("Bed_Sleep2_Idle.mp3", true);
        h().clearRecords();
        if (backKey)
            h().back();
        else
            press(player, player->backButton);
        h().step();
        // Compares with the list pushed earlier: leaving pops back to that same screen and does
        // not build a new one.
        EXPECT_EQ(current<Rymes_level_Screen>(), list);
        EXPECT_FALSE(eng::VideoModule::isLoaded()) << "FFmpeg goes with the player, not in the list's frames";
        EXPECT_FALSE(isRhymesView);
        EXPECT_EQ(RhymesCount, 3);
        EXPECT_TRUE(store()->getBoolForKey("isRhymesView")) << "the list writes it false at its set-up only";
        EXPECT_EQ(looping("Bed_Sleep2_Idle.mp3"), !backKey) << "only the back key stops the effects";
        EXPECT_EQ(playedCount("Other button.mp3"), backKey ? 0 : 1);
        // The widget may outlive the pop by a few frames, so the global pointer is checked only
        // after two more.
        h().step(2);
        EXPECT_EQ(_videoPlayer, nullptr) << "cleared when the widget goes";
    }
}

TEST_F(RhymesViewTest, TheBackKeyWaitsForOneSecondAndForTheBackButton)
{
    makePresent(1);
    RhymesView* player = openPlayer(1);
    h().back();
    EXPECT_EQ(current<RhymesView>(), player) << "not before 1 s";
    h().stepSeconds(1);
    // The delay changes nothing on screen, but while it runs the button has an action, and that is
    // what holds the key back. By now the first second has passed, so the action is the only
    // obstacle.
    player->backButton->runAction(eng::DelayTime::create(1));
    h().back();
    EXPECT_EQ(current<RhymesView>(), player) << "not while the back-to-list button is busy";
    h().stepSeconds(1);
    h().back();
    h().step();
    EXPECT_NE(current<RhymesView>(), player);
}

// One press changes four things together: the music flag, the background volume, the button's
// picture and the SoundCheck key. They must agree after each switch, in both directions.
TEST_F(RhymesViewTest, TheSoundButtonSwitchesTheSoundAndHoldsInputForAQuarterSecond)
{
    makePresent(2);
    makePresent(3);
    RhymesView* player = openPlayer(2);
    // Gets past the back key's first second, so that its refusal further down can only come from
    // the sound button's hold.
    h().stepSeconds(1);
    eng::SimpleAudioEngine* audio = eng::SimpleAudioEngine::getInstance();

    press(player, player->soundButton);
    EXPECT_EQ(music, 0);
    EXPECT_FLOAT_EQ(audio->getBackgroundMusicVolume(), 0);
    EXPECT_TRUE(shows(player->soundButton, "PA_soundof.png"));
    EXPECT_FALSE(store()->getBoolForKey("SoundCheck"));
    h().clearRecords();
    // The host is told the sound state in every frame, not just on a change: five frames give five
    // stopSound calls and no startSound.
    h().step(5);
    EXPECT_EQ(h().hostCallCount("stopSound"), 5);
    EXPECT_EQ(h().hostCallCount("startSound"), 0);

    // Within the quarter second neither a touch nor the back key gets through.
    press(player, player->nextButton);
    h().back();
    EXPECT_EQ(RhymesCount, 2);
    EXPECT_EQ(current<RhymesView>(), player);
    // The frames since the press count towards the quarter second, so 0.2 s more is enough.
    h().stepSeconds(0.2);
    press(player, player->soundButton);
    EXPECT_EQ(music, 1);
    EXPECT_FLOAT_EQ(audio->getBackgroundMusicVolume(), 1);
    EXPECT_TRUE(shows(player->soundButton, "PA_sounon.png"));
    EXPECT_TRUE(store()->getBoolForKey("SoundCheck"));
    h().clearRecords();
    h().step(3);
    EXPECT_EQ(h().hostCallCount("startSound"), 3);
}

// There are three ways to the replay button: the rhyme's length running out and the widget's own
// completion show it pulsing, and the host's completion report shows it still.
TEST_F(RhymesViewTest, TheReplayButtonShowsAfterTheRhymesLengthOrWhenTheVideoEnds)
{
    makePresent(1);
    RhymesView* player = openPlayer(1);
    // Far longer than the 73.39 s of rhyme 1, so the video cannot end first and the timer alone
    // shows the button.
    player->video->setPlaybackLengthForTesting(200);
    h().stepSeconds(73.3);
    EXPECT_FALSE(player->replayButton->isVisible());
    // Brings the total to about 73.5 s, just past the length.
    h().stepSeconds(0.2);
    EXPECT_TRUE(player->replayButton->isVisible()) << "shown after 73.39 s without a completion";
    const float before = player->replayButton->getScale();
    h().stepSeconds(0.1);
    EXPECT_NE(player->replayButton->getScale(), before) << "pulsing";

    // Pressed, it plays the rhyme again and hides.
    press(player, player->replayButton);
    EXPECT_FALSE(player->replayButton->isVisible());
    EXPECT_TRUE(player->video->isPlaying());
    EXPECT_EQ(videoEvents().back(), "PLAYING");

    // The host's completion report shows it without a pulse and is cleared.
    h().callEntryPoint("videoCompleteCallBack");
    // The report is picked up in a frame, which also sets its key back to false; otherwise it
    // would count again later.
    h().step();
    EXPECT_TRUE(player->replayButton->isVisible());
    EXPECT_FALSE(store()->getBoolForKey("VideoCompleteCallBack"));
    const float held = player->replayButton->getScale();  // where the pressed pulse was cut off
    h().stepSeconds(0.2);
    EXPECT_FLOAT_EQ(player->replayButton->getScale(), held);

    // The widget's own completion shows it pulsing.
    press(player, player->replayButton);
    // Now the video ends long before the rhyme's length, so the timer cannot be what shows the
    // button.
    player->video->setPlaybackLengthForTesting(1);
    h().stepSeconds(1.05);
    EXPECT_EQ(videoEvents().back(), "COMPLETED");
    EXPECT_TRUE(player->replayButton->isVisible());
    h().stepSeconds(0.1);
    // A button standing still at full size would fail here; the pulse has already shrunk it.
    EXPECT_LT(player->replayButton->getScale(), 0.95f);
}

// The player trusts the presence key when it opens, so a missing file shows only as an ERROR
// event. No completion can follow, and the timer for the rhyme's length is what still brings the
// replay button.
TEST_F(RhymesViewTest, AMissingFileIsLoggedAndReplayStillComesAfterTheLength)
{
    store()->setBoolForKey("IncyWincySpider.3gp", true);  // the key says present, the file is not there
    RhymesView* player = openPlayer(2);
    // Records were cleared before the player was pushed, so this covers the whole opening: one
    // error and no PLAYING.
    EXPECT_EQ(videoEvents(), std::vector<std::string>{"ERROR"});
    EXPECT_FALSE(player->replayButton->isVisible());
    h().stepSeconds(54.6);
    EXPECT_TRUE(player->replayButton->isVisible());
}

// The hooks act on the video of the open player. After it has been left, going to the background
// and back must produce no video event.
TEST_F(RhymesViewTest, TheLifecycleHooksPauseAndResumeTheOpenPlayersVideoOnly)
{
    makePresent(1);
    RhymesView* player = openPlayer(1);
    h().stepSeconds(1);
    h().clearRecords();
    h().background();
    EXPECT_TRUE(player->video->isPaused());
    h().foreground();
    EXPECT_TRUE(player->video->isPlaying());
    EXPECT_EQ(videoEvents(), (std::vector<std::string>{"PAUSED", "PLAYING"}));

    press(player, player->backButton);
    // Lets the player and its widget go before the records are cleared, so that their own last
    // events are not counted.
    h().step(2);
    h().clearRecords();
    h().background();
    h().foreground();
    EXPECT_TRUE(videoEvents().empty());
}
