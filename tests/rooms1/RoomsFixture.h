#pragma once
// The rooms' tests drive the real game through the harness: GameApplication starts as the program does
// (layout flags, store defaults, title screen), then a test enters a room the way the hub does, by
// replacing the running scene with the room's createScene(). Touches are given in the room layer's own
// coordinates and converted to the window (the room is scaled 0.8 in y about its centre).
#include "desktop/GameHooks.h"
#include "frame/GameState.h"
#include "frame/SceneToolkit.h"
#include "hub/HUDLayer.h"
#include "pet/BabyAnimation.h"
#include "platform/audio/RecordingAudioBackend.h"
#include "platform/engine/Director.h"
#include "platform/engine/EventDispatcher.h"
#include "platform/engine/GLView.h"
#include "platform/engine/ParticleSystemQuad.h"
#include "platform/engine/ProgressTimer.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Sprite.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/skeleton/TrackEntry.h"
#include "platform/store/UserDefault.h"
#include "platform/testing/Harness.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

class RoomsTest : public ::testing::Test {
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

    // A point of the room layer's own space in window (design) units.
    static eng::Vec2 toWindow(const eng::Node* room, eng::Vec2 p) { return room->convertToWorldSpace(p); }
    // Touches at points of the room layer's own space.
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
    // A key other than back, pressed and released (listeners act on the release): 2 frames.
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
    // The room's own sounds among them (scenery taps and the button sound), leaving out the pet's voice.
    std::vector<std::string> tapSounds()
    {
        std::vector<std::string> out;
        for (const std::string& f : played())
            if (f.find(" tap") != std::string::npos || f == "Other button.mp3")
                out.push_back(f);
        return out;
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

    // The animation on track `track` of a skeleton, "" when none.
    static std::string current(const eng::SkeletonAnimation* skeleton, int track = 0)
    {
        const eng::TrackEntry* entry = skeleton ? skeleton->getCurrent(track) : nullptr;
        return entry ? entry->getAnimation()->getName() : "";
    }
    static float slotAlpha(const eng::SkeletonAnimation* skeleton, const std::string& slot)
    {
        const eng::Slot* s = skeleton->findSlot(slot);
        return s ? s->getColor().a : -1;
    }

    // Whether the running scene holds a particle system directly under `parent` at z `z`, and how many.
    static int particlesAt(const eng::Node* parent, int z)
    {
        int n = 0;
        for (const eng::Node* child : parent->getChildren())
            n += dynamic_cast<const eng::ParticleSystemQuad*>(child) && child->getLocalZOrder() == z;
        return n;
    }

    // The percentage of the hub's meter fill on button `tag`.
    static float meter(const HUDLayer* hud, int tag) { return hud->meterFill(tag)->getPercentage(); }

    std::unique_ptr<eng::Harness> harness_;
};
