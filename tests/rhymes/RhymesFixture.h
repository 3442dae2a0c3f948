#pragma once
// The rhyme screens' tests drive the real game through the harness, on the rooms' fixture: GameApplication
// starts as the program does, then a test pushes the rhyme list or the player over the running scene the
// way the bedroom and the list do. A rhyme is made present as the host would: its video copied from the
// pack into the writable directory and its presence key set. Points are in the screen layer's own space.
#include "rooms2/Rooms2Fixture.h"
#include "rhymes/RhymeTable.h"
#include "rhymes/RhymesView.h"
#include "rhymes/Rymes_level_Screen.h"
#include "platform/audio/SimpleAudioEngine.h"

class RhymesTest : public Rooms2Test {
protected:
    // Rhyme `number`'s video arrives: the file in the writable directory, its key true.
    void makePresent(int number)
    {
        ASSERT_TRUE(h().copyAssetToDataDir(std::string("videos/") + rhyme(number).file));
        store()->setBoolForKey(rhyme(number).file, true);
        store()->flush();
    }

    // Pushes the list or the player (with RhymesCount `number`), runs one frame, returns the screen.
    Rymes_level_Screen* openList()
    {
        h().clearRecords();
        eng::Director::getInstance()->pushScene(Rymes_level_Screen::createScene());
        h().step();
        return current<Rymes_level_Screen>();
    }
    RhymesView* openPlayer(int number)
    {
        RhymesCount = number;
        h().clearRecords();
        eng::Director::getInstance()->pushScene(RhymesView::createScene());
        h().step();
        return current<RhymesView>();
    }

    // A tap on the middle of `node`.
    void tapOn(const eng::Node* node)
    {
        const eng::Vec2 w = eng::Harness::worldCenter(node);
        h().tap(w.x, w.y);
    }

    // Download requests for `name` among the host calls.
    int downloadRequests(const std::string& name)
    {
        const auto calls = h().hostCalls();
        return int(std::count_if(calls.begin(), calls.end(), [&](const std::string& c) {
            return c.find("downloadVideo") != std::string::npos && c.find(name) != std::string::npos;
        }));
    }
};
