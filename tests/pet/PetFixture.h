#pragma once
// The pet's tests drive a real BabyAnimation on a real scene through the harness: a tiny application whose
// only scene holds one room-like layer; each test sets the process-wide flags it needs, then builds the pet
// into that layer. Frames are 1/60 s, touches are design units, sounds and host calls are recorded.
#include "frame/GameState.h"
#include "frame/NativeEntryPoints.h"
#include "frame/SceneToolkit.h"
#include "pet/BabyAnimation.h"
#include "platform/audio/RecordingAudioBackend.h"
#include "platform/engine/Application.h"
#include "platform/engine/Director.h"
#include "platform/engine/GLView.h"
#include "platform/engine/Layer.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Sprite.h"
#include "platform/skeleton/RegionAttachment.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/store/UserDefault.h"
#include "platform/testing/Harness.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace pettest {

// One scene with one window-sized layer standing in for a room.
class PetTestApp : public eng::Application {
public:
    bool applicationDidFinishLaunching() override
    {
        eng::Director* director = eng::Director::getInstance();
        director->getOpenGLView()->setDesignResolutionSize(768, 1024, eng::ResolutionPolicy::EXACT_FIT);
        eng::Scene* scene = eng::Scene::create();
        scene->addChild(eng::Layer::create());
        director->runWithScene(scene);
        return true;
    }
};

inline eng::HarnessConfig petHarnessConfig()
{
    eng::HarnessConfig config;
    config.makeApplication = [] { return std::make_unique<PetTestApp>(); };
    config.resetGameState = [] { resetGameState(); };
    config.callEntryPoint = [](const std::string& name, const std::string& arg) {
        return callNativeEntryPoint(name, arg);
    };
    config.assetDir = TOBBLE_ASSET_DIR;
    return config;
}

inline std::set<std::string> setOf(std::initializer_list<const char*> names)
{
    return std::set<std::string>(names.begin(), names.end());
}

} // namespace pettest

class PetTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        harness_ = std::make_unique<eng::Harness>(pettest::petHarnessConfig());
        ASSERT_TRUE(harness_->launched());
        harness_->step();
        room_ = dynamic_cast<eng::Layer*>(harness_->runningScene()->getChildren().front());
        ASSERT_NE(room_, nullptr);
    }

    void TearDown() override { harness_.reset(); }

    // Builds the pet with the flags as they are now, placed like a room places it; records start afresh.
    // A pet made earlier in the test leaves the room first, as when a room is left for another.
    BabyAnimation* makePet(eng::Vec2 position = {0, 0})
    {
        if (pet_)
            room_->removeChild(pet_);
        pet_ = BabyAnimation::create();
        EXPECT_NE(pet_, nullptr);
        pet_->setPosition(position);
        room_->addChild(pet_, 2);
        EXPECT_NE(pet_->skeleton, nullptr);
        harness_->clearRecords();
        return pet_;
    }

    eng::Harness& h() { return *harness_; }
    eng::SkeletonAnimation* skeleton() { return pet_->skeleton; }

    // The animation on track 0, "" when none.
    std::string current()
    {
        const eng::TrackEntry* entry = skeleton()->getCurrent(0);
        return entry ? entry->getAnimation()->getName() : "";
    }
    float lengthOf(const std::string& name) { return GetAnimationDuration(skeleton(), name); }
    // How many entries track 0 holds: the current one and everything queued after it.
    int trackLength()
    {
        int n = 0;
        for (const eng::TrackEntry* e = skeleton()->getCurrent(0); e; e = e->getNext())
            ++n;
        return n;
    }
    bool idling() { return current() == "Idle" || current() == "Idle_EB"; }

    void tapAt(eng::Vec2 p) { h().tap(p.x, p.y); }

    // Runs `seconds` of frames and returns every animation that was current on track 0 after a frame.
    std::set<std::string> animationsOver(double seconds)
    {
        std::set<std::string> seen{current()};
        const int frames = int(std::lround(seconds * 60));
        for (int i = 0; i < frames; ++i) {
            h().step();
            seen.insert(current());
        }
        return seen;
    }

    float slotAlpha(const std::string& slot)
    {
        const eng::Slot* s = skeleton()->findSlot(slot);
        return s ? s->getColor().a : -1;
    }

    // A hit zone by its member name, and the world point at its centre.
    eng::Node* zone(const std::string& name) { return pet_->getChildByName(name); }
    eng::Vec2 zoneCenter(const std::string& name) { return eng::Harness::worldCenter(zone(name)); }

    // Host calls of the listening switch ("startListening", "stopListnening") and of the sound switch.
    int hostCalls(const std::string& method) { return h().hostCallCount(method); }

    bool played(const std::string& effect)
    {
        const auto played = h().effectsPlayed();
        return std::find(played.begin(), played.end(), effect) != played.end();
    }
    std::set<std::string> playedSet()
    {
        const auto played = h().effectsPlayed();
        return std::set<std::string>(played.begin(), played.end());
    }

    eng::UserDefault* store() { return eng::UserDefault::getInstance(); }

    // The eyeball attachment shown in an eye slot now, or nullptr when the slot shows something else.
    eng::RegionAttachment* eyeball(const std::string& slot)
    {
        const eng::Slot* s = skeleton()->findSlot(slot);
        auto* region = s ? dynamic_cast<eng::RegionAttachment*>(s->getAttachment()) : nullptr;
        return region && region->getRegion().page && region->getRegion().page->getName() == slot ? region : nullptr;
    }

    std::unique_ptr<eng::Harness> harness_;
    eng::Layer* room_ = nullptr;
    BabyAnimation* pet_ = nullptr;
};
