#pragma once
// Shared by the skeleton tests: fixture paths, loading the pet fixture, log capture, frame stepping.
#include "platform/base/AutoreleasePool.h"
#include "platform/base/Log.h"
#include "platform/base/RefPtr.h"
#include "platform/skeleton/AnimationState.h"
#include "platform/skeleton/Atlas.h"
#include "platform/skeleton/Skeleton.h"
#include "platform/skeleton/SkeletonJson.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace skeleton_test {

inline constexpr float kFrame = 1.0f / 60.0f;

inline std::string fixture(const std::string& name)
{
    return std::string(TOBBLE_SOURCE_DIR) + "/tests/skeleton/fixtures/" + name;
}

// Collects log lines while alive and restores the previous sink afterwards.
class LogCapture {
public:
    LogCapture()
    {
        previous_ = eng::setLogSink([this](eng::LogPriority, const std::string& tag, const std::string& line) {
            lines.push_back(tag + ": " + line);
        });
    }
    ~LogCapture() { eng::setLogSink(previous_); }
    // Lines whose text contains `part`.
    std::vector<std::string> matching(const std::string& part) const
    {
        std::vector<std::string> found;
        for (const auto& l : lines)
            if (l.find(part) != std::string::npos)
                found.push_back(l);
        return found;
    }

    std::vector<std::string> lines;

private:
    eng::LogSink previous_;
};

// Loads tests/skeleton/fixtures/pet.json with its atlas at `scale`; fails the test when it cannot.
inline eng::RefPtr<eng::SkeletonData> loadPet(float scale = 1)
{
    eng::RefPtr<eng::Atlas> atlas = eng::Atlas::createFromFile(fixture("pet.atlas"));
    EXPECT_TRUE(atlas);
    if (!atlas)
        return nullptr;
    eng::SkeletonJson json(atlas);
    json.setScale(scale);
    eng::RefPtr<eng::SkeletonData> data = json.readSkeletonDataFile(fixture("pet.json"));
    EXPECT_TRUE(data);
    return data;
}

// A skeleton and an animation state on the pet fixture, driven one 1/60 s frame at a time the way the
// node does it (update, apply, world transforms).
class PetFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        data = loadPet();
        ASSERT_TRUE(data);
        skeleton = std::make_unique<eng::Skeleton>(data);
        state = std::make_unique<eng::AnimationState>(data);
    }
    void TearDown() override { eng::AutoreleasePool::instance().drain(); }

    void frames(int n)
    {
        for (int i = 0; i < n; ++i) {
            state->update(kFrame);
            state->apply(*skeleton);
            skeleton->updateWorldTransform();
        }
    }
    const std::string& currentName(int track = 0) const
    {
        static const std::string none = "(none)";
        const eng::TrackEntry* entry = state->getCurrent(track);
        return entry ? entry->getAnimation()->getName() : none;
    }
    eng::Bone& bone(const char* name) const { return *skeleton->findBone(name); }
    eng::Slot& slot(const char* name) const { return *skeleton->findSlot(name); }

    eng::RefPtr<eng::SkeletonData> data;
    std::unique_ptr<eng::Skeleton> skeleton;
    std::unique_ptr<eng::AnimationState> state;
};

} // namespace skeleton_test
