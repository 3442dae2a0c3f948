// Every screen that pops, replaces or restarts itself leaves once per frame: a close and the back key queued
// for the same frame (in either order), or a close in the frame a fresh round starts, make one scene change,
// and the scene below is the one the first of them leads to. The close alone is a row too, so a close that
// missed its button cannot pass for one that was ignored. Driven through the real game.
#include "desktop/GameHooks.h"
#include "frame/GameState.h"
#include "hub/HUDLayer.h"
#include "kitchen/Kitchen_View_Food.h"
#include "kitchen/Kitchen_stall_view.h"
#include "minigames/FlappyFruit_Level3.h"
#include "minigames/Foot_ball.h"
#include "minigames/Fruit_Crush_Game.h"
#include "minigames/JigsawPuzzle.h"
#include "minigames/JumpingGame.h"
#include "minigames/Memory_Playarea.h"
#include "minigames/PaintView.h"
#include "minigames/PumpkinMaker.h"
#include "platform/engine/Director.h"
#include "platform/engine/GLView.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Sprite.h"
#include "platform/store/UserDefault.h"
#include "platform/testing/Harness.h"
#include "rhymes/RhymeTable.h"
#include "rhymes/RhymesView.h"
#include "rhymes/Rymes_level_Screen.h"
#include "rooms/CareView.h"
#include "rooms/DJView.h"
#include "rooms/DressupView.h"
#include "rooms/SleepingView.h"
#include "rooms/SpriteWithHue.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <utility>

namespace {

using MakeScene = eng::Scene* (*)();

eng::Director* director() { return eng::Director::getInstance(); }

// The running scene's first child as a `T`, or nullptr.
template <typename T>
T* top()
{
    eng::Scene* scene = director()->getRunningScene();
    return scene && !scene->getChildren().empty() ? dynamic_cast<T*>(scene->getChildren().front()) : nullptr;
}

// Shows `make()`'s scene in place of the running one (as the hub enters a room) or over it (as a tile or a
// button opens a game or a stage), runs a frame and returns its screen.
template <typename T>
T* replaceWith(eng::Harness& h, MakeScene make)
{
    director()->replaceScene(make());
    h.step();
    return top<T>();
}
template <typename T>
T* pushOver(eng::Harness& h, MakeScene make)
{
    director()->pushScene(make());
    h.step();
    return top<T>();
}

// The living room as the hub enters it.
CareView* livingRoom(eng::Harness& h)
{
    LastView = 1;
    return replaceWith<CareView>(h, &CareView::createScene);
}

// The rhyme list over the bedroom, as the bedroom's rhyme button opens it.
Rymes_level_Screen* rhymeList(eng::Harness& h)
{
    LastView = 6;
    replaceWith<SleepingView>(h, &SleepingView::createScene);
    return pushOver<Rymes_level_Screen>(h, &Rymes_level_Screen::createScene);
}

// The window point of `button`, a child of `layer` (where a touch on it lands).
eng::Vec2 at(const eng::Node* layer, const eng::Node* button)
{
    return layer->convertToWorldSpace(button->getPosition());
}

// A mini-game over the living room; the close is its close button.
template <typename Game>
eng::Vec2 openGame(eng::Harness& h)
{
    livingRoom(h);
    Game* game = pushOver<Game>(h, &Game::createScene);
    return game ? at(game, game->closeButton) : eng::Vec2(-1, -1);
}

// A kitchen screen in place of the running scene, as the kitchen chain enters it; the close is its close
// button.
template <typename Screen>
eng::Vec2 openKitchen(eng::Harness& h)
{
    LastView = 3;
    Screen* screen = replaceWith<Screen>(h, &Screen::createScene);
    return screen ? at(screen, screen->closeButton) : eng::Vec2(-1, -1);
}

struct LeaveCase {
    const char* what;
    // Brings the screen up and returns the window point of its close.
    std::function<eng::Vec2(eng::Harness&)> open;
    const char* below;     // the running scene afterwards
    std::size_t scenes;    // the stack's size afterwards
    int screensMade;       // new screens set up by the leaving (each reports a screen view)
};

const LeaveCase kLeaves[] = {
    {"colouring book", &openGame<PaintView>, "CareView", 1, 0},
    {"memory game", &openGame<Memory_Playarea>, "CareView", 1, 0},
    {"snowman maker", &openGame<PumpkinMaker>, "CareView", 1, 0},
    {"jigsaw", &openGame<JigsawPuzzle>, "CareView", 1, 0},
    {"flying game", &openGame<FlappyFruit_Level3>, "CareView", 1, 0},
    {"football", &openGame<Foot_ball>, "CareView", 1, 0},
    {"fruit game", &openGame<Fruit_Crush_Game>, "CareView", 1, 0},
    {"jumping game", &openGame<JumpingGame>, "CareView", 1, 0},
    {"disco stage",
     [](eng::Harness& h) {
         livingRoom(h);
         DJView* stage = pushOver<DJView>(h, &DJView::createScene);
         return stage ? at(stage, stage->closeButton) : eng::Vec2(-1, -1);
     },
     "CareView", 1, 0},
    {"a room: the home button and the back key both go to the title",
     [](eng::Harness& h) {
         LastView = 2;
         auto* room = replaceWith<DressupView>(h, &DressupView::createScene);
         return room && room->hud ? at(room->hud, room->hud->homeButton) : eng::Vec2(-1, -1);
     },
     "MainScreen", 1, 1},
    {"kitchen stall", &openKitchen<Kitchen_stall_view>, "KitchenView", 1, 1},
    {"kitchen food picker (first section)", &openKitchen<Kitchen_View_Food>, "Kitchen_stall_view", 1, 1},
    {"rhyme list", [](eng::Harness& h) { return rhymeList(h) ? eng::Vec2(700, 920) : eng::Vec2(-1, -1); },
     "SleepingView", 1, 0},
    {"rhyme player",
     [](eng::Harness& h) {
         EXPECT_TRUE(h.copyAssetToDataDir(std::string("videos/") + rhyme(1).file));
         eng::UserDefault::getInstance()->setBoolForKey(rhyme(1).file, true);
         rhymeList(h);
         RhymesCount = 1;
         RhymesView* player = pushOver<RhymesView>(h, &RhymesView::createScene);
         return player ? eng::Harness::worldCenter(player->backButton) : eng::Vec2(-1, -1);
     },
     "Rymes_level_Screen", 2, 0},
};

class ScreenExitTest : public ::testing::Test {
protected:
    void SetUp() override { start(); }

    void start()
    {
        harness_.reset();
        harness_ = std::make_unique<eng::Harness>(gameHarnessConfig());
        ASSERT_TRUE(harness_->launched());
        h().step();
    }

    eng::Harness& h() { return *harness_; }
    static eng::GLView* view() { return director()->getOpenGLView(); }

    enum class Order { CloseOnly, CloseFirst, BackFirst };

    // A whole tap at `p` and, but for CloseOnly, a whole back key queued for one frame in the order given,
    // then that frame.
    void closeAndBack(eng::Vec2 p, Order order)
    {
        const auto close = [&] {
            view()->handleTouchesBegin(0, p.x, p.y);
            view()->handleTouchesEnd(0, p.x, p.y);
        };
        const auto back = [] {
            view()->queueKey(eng::EventKeyboard::KeyCode::KEY_BACK, true);
            view()->queueKey(eng::EventKeyboard::KeyCode::KEY_BACK, false);
        };
        if (order == Order::BackFirst)
            back();
        close();
        if (order == Order::CloseFirst)
            back();
        h().step();
    }

    std::unique_ptr<eng::Harness> harness_;
};

TEST_F(ScreenExitTest, ACloseAndTheBackKeyInOneFrameLeaveOnce)
{
    for (const LeaveCase& c : kLeaves) {
        for (const auto& [order, how] : {std::pair{Order::CloseOnly, ", the close alone"},
                                         std::pair{Order::CloseFirst, ", close first"},
                                         std::pair{Order::BackFirst, ", back key first"}}) {
            SCOPED_TRACE(std::string(c.what) + how);
            start();
            const eng::Vec2 close = c.open(h());
            ASSERT_GE(close.x, 0) << "the screen is up";
            h().stepSeconds(1.5); // the back key is listened to once the first second is over
            h().clearRecords();
            closeAndBack(close, order);
            h().step(2);
            EXPECT_EQ(h().runningSceneName(), c.below);
            EXPECT_EQ(director()->getSceneCount(), c.scenes);
            EXPECT_EQ(h().sceneHistory().size(), 1u) << "one scene change";
            EXPECT_EQ(h().hostCallCount("sendScreen"), c.screensMade);
        }
    }
}

// A fresh round pops the game and pushes a new one; a close in that frame, before or after it, leaves only.
TEST_F(ScreenExitTest, ACloseInTheFrameOfAFreshRoundLeavesOnlyTheGame)
{
    struct RoundCase {
        const char* what;
        MakeScene make;
        std::function<void(eng::Node*)> newRound;
    };
    const RoundCase rounds[] = {
        {"the pumpkin fell into the water", &JumpingGame::createScene,
         [](eng::Node* game) { static_cast<JumpingGame*>(game)->Navigation(); }},
        {"the cards are all turned", &Memory_Playarea::createScene,
         [](eng::Node* game) { static_cast<Memory_Playarea*>(game)->Replace_Scene(); }},
    };
    for (const RoundCase& c : rounds) {
        for (const bool closeFirst : {true, false}) {
            SCOPED_TRACE(std::string(c.what) + (closeFirst ? ", close first" : ", new round first"));
            start();
            livingRoom(h());
            director()->pushScene(c.make());
            h().step();
            eng::Layer* game = top<eng::Layer>();
            ASSERT_NE(game, nullptr);
            h().stepSeconds(1.5);
            eng::Vec2 close;
            if (auto* jumping = dynamic_cast<JumpingGame*>(game))
                close = at(jumping, jumping->closeButton);
            else
                close = at(game, static_cast<Memory_Playarea*>(game)->closeButton);
            // Input comes before the frame's timers, and functions run on the game thread before input.
            if (closeFirst)
                game->scheduleOnce([&c, game](float) { c.newRound(game); }, 0, "newRound");
            else
                director()->runOnGameThread([&c, game] { c.newRound(game); });
            h().clearRecords();
            view()->handleTouchesBegin(0, close.x, close.y);
            view()->handleTouchesEnd(0, close.x, close.y);
            h().step(3);
            if (closeFirst) {
                EXPECT_EQ(h().runningSceneName(), "CareView");
                EXPECT_EQ(director()->getSceneCount(), 1u);
            } else {
                EXPECT_NE(top<eng::Layer>(), game) << "a fresh game";
                EXPECT_EQ(director()->getSceneCount(), 2u) << "the room stays below";
            }
            EXPECT_EQ(h().sceneHistory().size(), 1u) << "one scene change";
        }
    }
}

} // namespace
