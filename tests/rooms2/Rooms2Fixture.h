#pragma once
// The tests of the disco stage, the bedroom and the toilet drive the real game through the harness:
// GameApplication starts as the program does, then a test enters a room the way the hub does (LastView and
// the room flags set, the running scene replaced with the room's createScene()), or reaches the disco stage
// by tapping the living room's drum. Points are given in the room layer's own coordinates and converted to
// the window (rooms are scaled 0.8 in y about their centre); frames are 1/60 s; sounds, host calls and the
// store are the recorded ones.
#include "rooms1/RoomsFixture.h"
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

// The rooms' shared fixture (harness, entering a room, touches in the room's space, sounds), plus what the
// disco stage, bedroom and toilet tests add.
class Rooms2Test : public RoomsTest {
protected:
    // Writes the persisted meter of hub button `tag` (112..117), which the next hub loads.
    static void storeMeter(int tag, float value)
    {
        store()->setFloatForKey(getFormatedString("View%d", tag).c_str(), value);
        store()->flush();
    }
    static float storedMeter(int tag) { return store()->getFloatForKey(getFormatedString("View%d", tag).c_str()); }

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

    // Whether `sprite` shows the image `file` of the asset pack.
    static bool shows(const eng::Sprite* sprite, const std::string& file)
    {
        const std::string path = eng::FileUtils::getInstance()->fullPathForFilename(file);
        return sprite && !path.empty() && sprite->getTexture() == eng::TextureCache::getInstance()->addImage(path);
    }
};
