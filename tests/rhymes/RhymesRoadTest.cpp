// The rhyme road from a fresh start, as a player goes it: the title screen, the living room's tutorial, the
// bedroom, the list, the player on rhyme 5, previous to the absent rhyme 4 and its download, and back.
#include "RhymesFixture.h"

class RhymesRoadTest : public RhymesTest {
protected:
    // The host reports a finished download: the video in the writable directory, then the entry point.
    void downloaded(const std::string& name)
    {
        ASSERT_TRUE(h().copyAssetToDataDir("videos/" + name));
        h().callEntryPoint("downloadVideoSuccess", name);
    }
};

TEST_F(RhymesRoadTest, FromTheTitleScreenToRhymeFourAndBack)
{
    downloaded("Twinkal.3gp");
    h().stepSeconds(3);
    h().tap(268, 263.2);  // play
    h().stepSeconds(9);
    for (int page = 0; page < 7; ++page) {  // the tutorial's next button, seven times
        h().tap(730, 226.4);
        h().stepSeconds(0.2);
    }
    h().stepSeconds(0.5);
    h().clearRecords();
    const size_t scenesBefore = h().sceneHistory().size();

    h().tap(700, 70.4);  // the hub's bedroom button
    h().stepSeconds(1.5);
    h().tap(716, 798.4);  // the bedroom's rhyme button
    h().stepSeconds(1.5);
    h().tap(550, 255);  // rhyme 5
    h().stepSeconds(1.5);
    h().tap(275, 978.4);  // previous: rhyme 4 is not there yet
    h().stepSeconds(1.5);
    downloaded("RainRain.3gp");
    h().stepSeconds(1.5);
    h().back();
    h().stepSeconds(1.5);
    h().back();
    h().stepSeconds(1.5);

    const std::vector<std::string> all = h().sceneHistory();
    const std::vector<std::string> scenes(all.begin() + std::ptrdiff_t(scenesBefore), all.end());
    EXPECT_EQ(scenes, (std::vector<std::string>{"SleepingView", "Rymes_level_Screen", "RhymesView", "Rymes_level_Screen",
                                                 "SleepingView"}));
    EXPECT_TRUE(store()->getBoolForKey("RainRain.3gp"));
    EXPECT_TRUE(store()->getBoolForKey("Twinkal.3gp"));
    EXPECT_FALSE(store()->getBoolForKey("isNext"));
    EXPECT_TRUE(store()->getBoolForKey("isRhymesView"));
    EXPECT_FALSE(store()->getBoolForKey("isRhymesViewSuccess"));
    EXPECT_EQ(RhymesCount, 4);

    const std::vector<std::string> calls = h().hostCalls();
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "AppActivity.downloadVideo(RainRain.3gp)"), 1)
        << ::testing::PrintToString(calls);
    // After the request, the step to rhyme 4: the old video stops and the new one plays.
    std::vector<std::string> events;
    for (const std::string& line : h().logLines())
        if (line.find("STOPPED") != std::string::npos || line.find("PLAYING") != std::string::npos)
            events.push_back(line.find("STOPPED") != std::string::npos ? "STOPPED" : "PLAYING");
    EXPECT_EQ(events, (std::vector<std::string>{"PLAYING", "STOPPED", "PLAYING"}));
}
