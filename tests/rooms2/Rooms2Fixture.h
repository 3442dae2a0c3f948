#pragma once
// The tests of the disco stage, the bedroom and the toilet drive the real game through the harness:
// GameApplication starts as the program does, then a test enters a room the way the hub does (LastView and
// the room flags set, the running scene replaced with the room's createScene()), or reaches the disco stage
// by tapping the living room's drum. Points are given in the room layer's own coordinates and converted to
// the window (rooms are scaled 0.8 in y about their centre); frames are 1/60 s; sounds, host calls and the
// store are the recorded ones.
#include "desktop/GameHooks.h"
#include "frame/GameState.h"
#include "frame/SceneToolkit.h"
#include "hub/HUDLayer.h"
#include "pet/BabyAnimation.h"
#include "platform/audio/RecordingAudioBackend.h"
#include "platform/engine/Director.h"
#include "platform/engine/EventDispatcher.h"
#include "platform/engine/GLView.h"
#include "platform/engine/ProgressTimer.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Sprite.h"
#include "platform/files/FileUtils.h"
#include "platform/render/Texture2D.h"
#include "platform/render/TextureCache.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/skeleton/TrackEntry.h"
#include "platform/store/UserDefault.h"
#include "platform/testing/Harness.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

class Rooms2Test : public ::testing::Test {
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

    // Writes the persisted meter of hub button `tag` (112..117), which the next hub loads.
    static void storeMeter(int tag, float value)
    {
        store()->setFloatForKey(getFormatedString("View%d", tag).c_str(), value);
        store()->flush();
    }
    static float storedMeter(int tag) { return store()->getFloatForKey(getFormatedString("View%d", tag).c_str()); }

    // Enters `Room` as the hub does (LastView set, the scene replaced), runs one frame and returns the room;
    // records start afresh just before the scene change, so the room's set-up is recorded.
    template <typename Room>
    Room* enter(int lastView)
    {
        LastView = lastView;
        h().clearRecords();
        eng::Director::getInstance()->replaceScene(Room::createScene());
        h().step();
        Room* room = current<Room>();
        EXPECT_NE(room, nullptr);
        return room;
    }

    // The running scene's first layer as a `Room`, or nullptr.
    template <typename Room>
    Room* current()
    {
        eng::Scene* scene = h().runningScene();
        if (!scene || scene->getChildren().empty())
            return nullptr;
        return dynamic_cast<Room*>(scene->getChildren().front());
    }

    // Touches at points of `room`'s own space.
    static eng::Vec2 toWindow(const eng::Node* room, eng::Vec2 p) { return room->convertToWorldSpace(p); }
    void tapRoom(const eng::Node* room, eng::Vec2 p)
    {
        const eng::Vec2 w = toWindow(room, p);
        h().tap(w.x, w.y);
    }
    void pressRoom(const eng::Node* room, eng::Vec2 p)
    {
        const eng::Vec2 w = toWindow(room, p);
        h().press(w.x, w.y);
    }
    void moveRoom(const eng::Node* room, eng::Vec2 p)
    {
        const eng::Vec2 w = toWindow(room, p);
        h().move(w.x, w.y);
    }
    void releaseRoom(const eng::Node* room, eng::Vec2 p)
    {
        const eng::Vec2 w = toWindow(room, p);
        h().release(w.x, w.y);
    }
    // A key other than back, pressed and released: 2 frames.
    void otherKey()
    {
        eng::GLView* view = eng::Director::getInstance()->getOpenGLView();
        view->queueKey(eng::EventKeyboard::KeyCode::KEY_A, true);
        h().step();
        view->queueKey(eng::EventKeyboard::KeyCode::KEY_A, false);
        h().step();
    }

    // Effects played since the last clearRecords, and how often `file` was.
    std::vector<std::string> played() { return h().effectsPlayed(); }
    int playedCount(const std::string& file)
    {
        const auto all = played();
        return int(std::count(all.begin(), all.end(), file));
    }
    bool sounding(const std::string& file)
    {
        const auto all = h().effectsSounding();
        return std::find(all.begin(), all.end(), file) != all.end();
    }
    bool looping(const std::string& file)
    {
        const auto all = h().effectsLooping();
        return std::find(all.begin(), all.end(), file) != all.end();
    }
    // Host calls of the listening switch: "startListening", "stopListnening".
    int hostCalls(const std::string& method) { return h().hostCallCount(method); }

    // The animation playing on track 0 of a skeleton, "" when none.
    static std::string playing(const eng::SkeletonAnimation* skeleton)
    {
        const eng::TrackEntry* entry = skeleton ? skeleton->getCurrent(0) : nullptr;
        return entry ? entry->getAnimation()->getName() : "";
    }
    // How many entries track 0 holds: the current one and those queued after it.
    static int trackLength(const eng::SkeletonAnimation* skeleton)
    {
        int n = 0;
        for (const eng::TrackEntry* e = skeleton ? skeleton->getCurrent(0) : nullptr; e; e = e->getNext())
            ++n;
        return n;
    }

    // The percentage of the hub's meter fill on button `tag`.
    static float meter(const HUDLayer* hud, int tag) { return hud->meterFill(tag)->getPercentage(); }

    // Whether `sprite` shows the image `file` of the asset pack.
    static bool shows(const eng::Sprite* sprite, const std::string& file)
    {
        const std::string path = eng::FileUtils::getInstance()->fullPathForFilename(file);
        return sprite && !path.empty() && sprite->getTexture() == eng::TextureCache::getInstance()->addImage(path);
    }

    std::unique_ptr<eng::Harness> harness_;
};
