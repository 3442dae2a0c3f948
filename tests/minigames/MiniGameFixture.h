#pragma once
// The mini-games' tests drive the real game through the harness: GameApplication starts as the program does,
// the living room is entered as the hub enters it, and a game is pushed over it as the hub's tiles push it.
// Touches are given in the game layer's own coordinates and converted to the window (most games are scaled
// 0.8 in y about their centre), so a test reads like the game's own description.
#include "desktop/GameHooks.h"
#include "frame/GameState.h"
#include "platform/engine/Director.h"
#include "platform/engine/Scene.h"
#include "platform/store/UserDefault.h"
#include "platform/testing/Harness.h"
#include "rooms/CareView.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

class MiniGameTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        harness_ = std::make_unique<eng::Harness>(gameHarnessConfig());
        ASSERT_TRUE(harness_->launched());
        h().step();
        LastView = 1;
        eng::Director::getInstance()->replaceScene(CareView::createScene());
        h().step();
    }

    void TearDown() override { harness_.reset(); }

    eng::Harness& h() { return *harness_; }
    static eng::UserDefault* store() { return eng::UserDefault::getInstance(); }

    // Pushes `Game` over the room as the hub's tile does, runs one frame and returns the game's layer;
    // records start afresh just before the push, so the game's set-up is recorded.
    template <typename Game>
    Game* open()
    {
        h().clearRecords();
        eng::Director::getInstance()->pushScene(Game::createScene());
        h().step();
        Game* game = current<Game>();
        EXPECT_NE(game, nullptr);
        return game;
    }

    // The running scene's first child as a `T`, or nullptr.
    template <typename T>
    T* current()
    {
        eng::Scene* scene = h().runningScene();
        if (!scene || scene->getChildren().empty())
            return nullptr;
        return dynamic_cast<T*>(scene->getChildren().front());
    }

    std::string scene() const { return harness_->runningSceneName(); }

    // Touches at points of a layer's own space.
    static eng::Vec2 toWindow(const eng::Node* layer, eng::Vec2 p) { return layer->convertToWorldSpace(p); }
    void tapAt(const eng::Node* layer, eng::Vec2 p)
    {
        const eng::Vec2 w = toWindow(layer, p);
        h().tap(w.x, w.y);
    }
    void pressAt(const eng::Node* layer, eng::Vec2 p)
    {
        const eng::Vec2 w = toWindow(layer, p);
        h().press(w.x, w.y);
    }
    void moveTo(const eng::Node* layer, eng::Vec2 p)
    {
        const eng::Vec2 w = toWindow(layer, p);
        h().move(w.x, w.y);
    }
    void releaseAt(const eng::Node* layer, eng::Vec2 p)
    {
        const eng::Vec2 w = toWindow(layer, p);
        h().release(w.x, w.y);
    }

    // Effects played since the last clearRecords, and how often `file` was.
    std::vector<std::string> played() { return h().effectsPlayed(); }
    int playedCount(const std::string& file)
    {
        const auto all = played();
        return int(std::count(all.begin(), all.end(), file));
    }

    std::unique_ptr<eng::Harness> harness_;
};
