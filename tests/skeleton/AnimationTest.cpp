/*
 * Applies single animation clips straight to a skeleton at chosen times, with no tracks or queue
 * in between, and compares the bones and slots with values worked out from the keys. The pose
 * depends on the time passed in and on the set-up pose for keyed properties, while properties
 * without keys keep what they had.
 */
#include "SkeletonTestSupport.h"

using namespace skeleton_test;

namespace {

using AnimationTest = PetFixture;

TEST_F(AnimationTest, WavePoseAtTimes)
{
    // "wave": arm rotate 0→90 over 1 s; head translate (0,0)→(10,−4) at 0.5→(0,0) at 1; head colour
    // FF000080→0000FFFF over 1 s; eye attachment "eye" from 0, "eye_closed" from 0.5.
    struct PoseCase {
        const char* what;
        float time;
        bool loop;
        float armRotation, headX, headY;
        eng::Color4F headColor;
        const char* eye;
    };
    const float a0 = 128 / 255.f;
    // Bone keys are offsets from the set-up pose: arm 90, head (0, 80). At 0.25 s the head is half
    // way to its middle key, so x is 5 and y is 80 - 2 = 78. The attachment is not blended but
    // changes at its key, and it goes back to "eye" when the loop wraps.
    const PoseCase kPoses[] = {
        {"start", 0, false, 90, 0, 80, {1, 0, 0, a0}, "eye"},
        {"a quarter in", 0.25f, false, 112.5f, 5, 78, {0.75f, 0, 0.25f, a0 + (1 - a0) * 0.25f}, "eye"},
        {"at the middle key", 0.5f, false, 135, 10, 76, {0.5f, 0, 0.5f, a0 + (1 - a0) * 0.5f}, "eye_closed"},
        {"end", 1, false, 180, 0, 80, {0, 0, 1, 1}, "eye_closed"},
        {"past the end holds the last frame", 3.5f, false, 180, 0, 80, {0, 0, 1, 1}, "eye_closed"},
        {"looping wraps", 1.25f, true, 112.5f, 5, 78, {0.75f, 0, 0.25f, a0 + (1 - a0) * 0.25f}, "eye"},
    };
    const eng::AnimationClip& wave = *data->findAnimation("wave");
    for (const auto& c : kPoses) {
        SCOPED_TRACE(c.what);
        // The skeleton is not reset between cases. This works because each apply starts from the
        // set-up values; adding to the current pose would make the arm drift.
        wave.apply(*skeleton, c.time, c.loop);
        EXPECT_NEAR(bone("arm").getRotation(), c.armRotation, 1e-3);
        EXPECT_NEAR(bone("head").getX(), c.headX, 1e-4);
        EXPECT_NEAR(bone("head").getY(), c.headY, 1e-4);
        const eng::Color4F& color = slot("head").getColor();
        EXPECT_NEAR(color.r, c.headColor.r, 1e-5);
        EXPECT_NEAR(color.g, c.headColor.g, 1e-5);
        EXPECT_NEAR(color.b, c.headColor.b, 1e-5);
        EXPECT_NEAR(color.a, c.headColor.a, 1e-5);
        ASSERT_NE(slot("eye _Ball_L").getAttachment(), nullptr);
        EXPECT_EQ(slot("eye _Ball_L").getAttachment()->getName(), c.eye);
    }
}

TEST_F(AnimationTest, KeysBeforeTheFirstHoldAndScaleMultipliesSetup)
{
    // "nod" lists its head keys out of order (0.5: +20, 0.25: −20); body scale (1,1)→(2,0.5) over 0.5 s.
    struct NodCase {
        float time;
        float headRotation, bodyScaleX, bodyScaleY;
    };
    // At 0.1 s the scale is a fifth of the way: 1 + 0.2 = 1.2 and 1 - 0.5 * 0.2 = 0.9, while the
    // head holds its earliest key. At 0.375 s the head is midway between -20 and +20, which only
    // works with the keys in time order.
    const NodCase kNod[] = {
        {0, -20, 1, 1},
        {0.1f, -20, 1.2f, 0.9f},
        {0.375f, 0, 1.75f, 0.625f},
        {0.5f, 20, 2, 0.5f},
    };
    const eng::AnimationClip& nod = *data->findAnimation("nod");
    for (const auto& c : kNod) {
        SCOPED_TRACE(c.time);
        nod.apply(*skeleton, c.time, false);
        EXPECT_NEAR(bone("head").getRotation(), c.headRotation, 1e-4);
        EXPECT_NEAR(bone("body").getScaleX(), c.bodyScaleX, 1e-5);
        EXPECT_NEAR(bone("body").getScaleY(), c.bodyScaleY, 1e-5);
    }
}

TEST_F(AnimationTest, OnlyKeyedPropertiesAreWritten)
{
    // Values that differ from the set-up pose, so that a clip resetting properties it has no keys
    // for would be noticed.
    bone("arm").setRotation(33);
    bone("head").setX(7);
    slot("head").getColor().a = 0;
    skeleton->setAttachment("eye _Ball_L", "eye_closed");
    data->findAnimation("nod")->apply(*skeleton, 0.3f, false);
    EXPECT_FLOAT_EQ(bone("arm").getRotation(), 33);
    EXPECT_FLOAT_EQ(bone("head").getX(), 7) << "nod keys the head's rotation, not its position";
    EXPECT_FLOAT_EQ(slot("head").getColor().a, 0);
    EXPECT_EQ(slot("eye _Ball_L").getAttachment()->getName(), "eye_closed");
}

TEST_F(AnimationTest, AttachmentKeysHideAndShow)
{
    const eng::AnimationClip& blink = *data->findAnimation("blink");
    blink.apply(*skeleton, 0.1f, false);
    EXPECT_EQ(slot("eye _Ball_L").getAttachment(), nullptr) << "a null name hides";
    blink.apply(*skeleton, 0.2f, false);
    // The slot was empty a moment ago, so the pointer is checked before its name is read.
    ASSERT_NE(slot("eye _Ball_L").getAttachment(), nullptr);
    EXPECT_EQ(slot("eye _Ball_L").getAttachment()->getName(), "eye");
}

} // namespace
