#pragma once
// The rhyme screens' tests drive the real game through the harness: GameApplication starts as the program
// does, then a test pushes the rhyme list or the player over the running scene the way the bedroom and the
// list do. A rhyme is made present as the host would: its video copied from the pack into the writable
// directory and its presence key set. Points are in the screen layer's own space.
#include "desktop/GameHooks.h"
#include "frame/GameState.h"
#include "frame/SceneToolkit.h"
#include "rhymes/RhymeTable.h"
#include "rhymes/RhymesView.h"
#include "rhymes/Rymes_level_Screen.h"
#include "platform/audio/SimpleAudioEngine.h"
#include "platform/engine/Director.h"
#include "platform/engine/EventDispatcher.h"
#include "platform/engine/GLView.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Sprite.h"
#include "platform/files/FileUtils.h"
#include "platform/render/TextureCache.h"
#include "platform/store/UserDefault.h"
#include "platform/testing/Harness.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

class RhymesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        harness_ = std::make_unique<eng::Harness>(gameHarnessConfig());
        ASSERT_TRUE(harness_->launched());
        h().step();
    }
    void TearDown() override { harness_.reset(); }

    eng::Harness& h() { return *harness_; }
    static eng::UserDefault* store() { return eng::UserDefault::getInstance(); }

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

    // The running scene's first layer as a `Screen`, or nullptr.
    template <typename Screen>
    Screen* current()
    {
        eng::Scene* scene = h().runningScene();
        if (!scene || scene->getChildren().empty())
            return nullptr;
        return dynamic_cast<Screen*>(scene->getChildren().front());
    }

    // A tap at a point of `layer`'s own space.
    void tapAt(const eng::Node* layer, eng::Vec2 p)
    {
        const eng::Vec2 w = layer->convertToWorldSpace(p);
        h().tap(w.x, w.y);
    }
    // A tap on the middle of `node`.
    void tapOn(const eng::Node* node)
    {
        const eng::Vec2 w = eng::Harness::worldCenter(node);
        h().tap(w.x, w.y);
    }

    // Whether `sprite` (a sprite or a menu item's normal image) shows the pack's image `file`.
    static bool shows(const eng::Sprite* sprite, const std::string& file)
    {
        const std::string path = eng::FileUtils::getInstance()->fullPathForFilename(file);
        return sprite && !path.empty() && sprite->getTexture() == eng::TextureCache::getInstance()->addImage(path);
    }

    int playedCount(const std::string& file)
    {
        const auto all = h().effectsPlayed();
        return int(std::count(all.begin(), all.end(), file));
    }
    bool looping(const std::string& file)
    {
        const auto all = h().effectsLooping();
        return std::find(all.begin(), all.end(), file) != all.end();
    }
    // Host calls of `method` with `arg`, in the recorded form "AppActivity.downloadVideo(NAME)".
    int downloadRequests(const std::string& name)
    {
        const auto calls = h().hostCalls();
        return int(std::count_if(calls.begin(), calls.end(), [&](const std::string& c) {
            return c.find("downloadVideo") != std::string::npos && c.find("(" + name + ")") != std::string::npos;
        }));
    }

    std::unique_ptr<eng::Harness> harness_;
};
