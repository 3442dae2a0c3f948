#pragma once
// The fixture of the hub's tests: the real game (GameApplication through the harness, on the build tree's
// asset pack, device language "en", the harness's fixed clock), plus a small stage that shows a hub by
// itself, laid out as a room lays it out (at (0, -110) in a layer scaled 0.8 in y), so the hub's own
// behaviour can be checked apart from the rooms'.
#include "desktop/GameHooks.h"
#include "frame/GameState.h"
#include "hub/HUDLayer.h"
#include "platform/audio/SimpleAudioEngine.h"
#include "platform/engine/Director.h"
#include "platform/engine/EventDispatcher.h"
#include "platform/engine/Layer.h"
#include "platform/engine/ProgressTimer.h"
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

namespace hub_test {

// A layer holding one hub where a room puts it.
class HubStage : public eng::Layer {
public:
    ENG_CREATE_FUNC(HubStage)
    bool init() override
    {
        if (!eng::Layer::init())
            return false;
        hud = HUDLayer::create();
        hud->setPosition(0, -110);
        addChild(hud, 50);
        setScaleY(0.8f);
        return true;
    }
    HUDLayer* hud = nullptr;
};

inline std::string viewKey(int tag) { return "View" + std::to_string(tag); }
inline std::string lastKey(int tag) { return "LastPercentage" + std::to_string(tag); }

// True when `node` is a sprite showing the image file `image` of the asset pack.
inline bool shows(const eng::Node* node, const std::string& image)
{
    const auto* sprite = dynamic_cast<const eng::Sprite*>(node);
    const std::string full = eng::FileUtils::getInstance()->fullPathForFilename(image);
    return sprite && !full.empty() && sprite->getTexture() == eng::TextureCache::getInstance()->addImage(full);
}

class HubTest : public ::testing::Test {
protected:
    void SetUp() override { start(gameHarnessConfig()); }
    void TearDown() override { h.reset(); }

    void start(eng::HarnessConfig config)
    {
        h.reset();
        h = std::make_unique<eng::Harness>(std::move(config));
        ASSERT_TRUE(h->launched());
    }

    eng::Harness& game() { return *h; }
    eng::UserDefault* store() { return eng::UserDefault::getInstance(); }
    eng::Director* director() { return eng::Director::getInstance(); }

    // Replaces the running scene with `scene` and runs the frame that switches it in.
    void switchTo(eng::Scene* scene)
    {
        director()->replaceScene(scene);
        h->step(1);
    }

    // Shows a hub by itself with LastView `room`; after this, its first frame has not run yet.
    HUDLayer* showHub(int room)
    {
        LastView = room;
        eng::Scene* scene = eng::Scene::create();
        HubStage* stage = HubStage::create();
        scene->addChild(stage);
        switchTo(scene);
        return stage->hud;
    }

    // The hub of the running scene (the first one found), or nullptr.
    HUDLayer* hub() const { return h->find<HUDLayer>(); }

    // Frames after tap() until something timed from the tap happens: the frame the release is dispatched
    // in counts as the first of `seconds` (0.3 s = 18 frames: 17 more after tap()).
    static int framesAfterTap(double seconds) { return int(seconds * 60 + 0.5) - 1; }

    // Waits until the hub's buttons have popped in (0.7 s), so they take taps.
    void waitForPopIn() { h->stepSeconds(0.75); }

    static float meter(HUDLayer* hud, int tag) { return hud->meterFill(tag)->getPercentage(); }

    // Stores every meter at `value` and marks it as shown, so no label flashes when a hub loads it.
    void storeMeters(float value)
    {
        for (int tag = 112; tag <= 117; ++tag) {
            store()->setFloatForKey(viewKey(tag), value);
            store()->setFloatForKey(lastKey(tag), tag == 113 ? 100 : value); // the dress meter shows 100
        }
        store()->flush();
    }

    // The living room's first-visit sequence (which turns input off for the pet's fall) is its own; the
    // hub's tests enter it as a later visit.
    void skipLivingRoomFirstVisit()
    {
        store()->setBoolForKey("CareViewFirstTime", true);
        store()->flush();
    }

    int countOf(const std::vector<std::string>& list, const std::string& item) const
    {
        return int(std::count(list.begin(), list.end(), item));
    }

    std::unique_ptr<eng::Harness> h;
};

} // namespace hub_test
