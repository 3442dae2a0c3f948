/*
 * Exercises the scene node that plays a skeleton, from loading through playback to drawn pixels.
 * The fixture makes a fresh node from the pet files for each test; a test then queues animations
 * and moves time on, either by calling update directly or by running frames of the director with
 * the node in a scene. Results are read back as bone positions, slot colours, track times,
 * bounding boxes or pixels. The expected numbers come from the pet fixture's setup pose, so a
 * change to that file changes them here too. The drawing test needs a GL context and is skipped
 * without one.
 */
#include "SkeletonTestSupport.h"

#include "platform/engine/CallFunc.h"
#include "platform/engine/DelayTime.h"
#include "platform/engine/Director.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Sequence.h"
#include "platform/render/Image.h"
#include "platform/render/Renderer.h"
#include "platform/skeleton/RegionAttachment.h"
#include "platform/skeleton/SkeletonAnimation.h"

#include <cstdlib>

using namespace skeleton_test;

namespace {

class SkeletonAnimationTest : public ::testing::Test {
protected:
    // A fatal failure here keeps the test body from running, so the tests can use node without
    // checking it.
    void SetUp() override
    {
        node = eng::SkeletonAnimation::createWithJsonFile(fixture("pet.json"), fixture("pet.atlas"), 1);
        ASSERT_TRUE(node);
    }
    // The drain comes last so that it also takes in whatever the two steps before it leave in the
    // pool.
    void TearDown() override
    {
        node.reset();
        eng::Director::getInstance()->reset();
        eng::AutoreleasePool::instance().drain();
    }
    // Returns a reference, so the text for an idle track is static and outlives the call.
    const std::string& currentName(int track = 0) const
    {
        static const std::string none = "(none)";
        const eng::TrackEntry* entry = node->getCurrent(track);
        return entry ? entry->getAnimation()->getName() : none;
    }

    eng::RefPtr<eng::SkeletonAnimation> node;
};

TEST_F(SkeletonAnimationTest, MadeInTheSetupPoseWithWorldTransforms)
{
    // The arm sits at (60, 120), turned 90° with x scale 2, and the hand is at (30, 10) inside it.
    // World x is 60 + 2·cos 90°·30 − sin 90°·10 = 50 and world y is 120 + 2·sin 90°·30 + cos
    // 90°·10 = 180.
    EXPECT_NEAR(node->findBone("hand")->getWorldX(), 50, 1e-4) << "world values are ready before any update";
    EXPECT_NEAR(node->findBone("hand")->getWorldY(), 180, 1e-4);
    EXPECT_EQ(node->getContentSize(), eng::Size(0, 0));
    EXPECT_EQ(node->getCurrent(0), nullptr);
    ASSERT_NE(node->findAnimation("wave"), nullptr);
    EXPECT_FLOAT_EQ(node->findAnimation("wave")->getDuration(), 1);
    EXPECT_EQ(node->findAnimation("Idle"), nullptr);
    EXPECT_EQ(node->findSlot("eye _Ball_L"), node->getSkeleton()->findSlot("eye _Ball_L"));
}

TEST_F(SkeletonAnimationTest, LoadFailuresGiveNullAndOneLine)
{
    struct FailCase {
        const char* what;
        const char* json;
        const char* atlas;
        const char* mentions;
    };
    const FailCase kFails[] = {
        {"missing skeleton file", "nothere.json", "pet.atlas", "nothere.json"},
        {"missing atlas file", "pet.json", "nothere.atlas", "nothere.atlas"},
        {"atlas lacks a region the skeleton uses", "pet.json", "pet_missing_region.atlas", "region \"arm\""},
    };
    for (const auto& c : kFails) {
        SCOPED_TRACE(c.what);
        // A new capture for each case starts the count at zero, so one case's message cannot
        // satisfy the next.
        LogCapture log;
        EXPECT_EQ(eng::SkeletonAnimation::createWithJsonFile(fixture(c.json), fixture(c.atlas), 1), nullptr);
        ASSERT_EQ(log.lines.size(), 1u);
        EXPECT_NE(log.lines[0].find(c.mentions), std::string::npos) << log.lines[0];
        eng::AutoreleasePool::instance().drain();
    }
    EXPECT_EQ(eng::SkeletonAnimation::createWithData(nullptr), nullptr);
}

TEST_F(SkeletonAnimationTest, UpdateAdvancesAppliesAndRecomputesWorld)
{
    ASSERT_NE(node->setAnimation(0, "wave", false), nullptr);
    node->update(0.5f);
    EXPECT_NEAR(node->getCurrent()->getTrackTime(), 0.5f, 1e-6);
    // "wave" turns the arm from its setup 90° to 180° in one second, so half a second in it stands
    // at 90 + 45 = 135.
    EXPECT_NEAR(node->findBone("arm")->getRotation(), 135, 1e-3);
    // Arm turned 135° with x scale 2: the hand at (30, 10) in the arm moves with it at once.
    const float c = std::cos(135 * 3.14159265f / 180), s = std::sin(135 * 3.14159265f / 180);
    EXPECT_NEAR(node->findBone("hand")->getWorldX(), 60 + 2 * c * 30 - s * 10, 1e-3);
    EXPECT_NEAR(node->findBone("hand")->getWorldY(), 120 + 2 * s * 30 + c * 10, 1e-3);

    node->setTimeScale(2);
    // The time scale multiplies the step: 0.5 + 0.125 × 2 = 0.75.
    node->update(0.125f);
    EXPECT_NEAR(node->getCurrent()->getTrackTime(), 0.75f, 1e-6);

    // Local edits outside the update show once the world transform is recomputed.
    node->findBone("arm")->setRotation(0);
    node->updateWorldTransform();
    // Unrotated, the arm's x axis is only stretched: 60 + 2 × 30 = 120.
    EXPECT_NEAR(node->findBone("hand")->getWorldX(), 120, 1e-4);
}

TEST_F(SkeletonAnimationTest, SlotAlphaEditsLastUntilAnAnimationKeysTheColour)
{
    // What the game's show/hide slot helpers do: only the alpha of the slot colour.
    node->findSlot("head")->getColor().a = 0;
    node->setAnimation(0, "nod", true);
    node->update(0.3f);
    EXPECT_FLOAT_EQ(node->findSlot("head")->getColor().a, 0) << "nod keys no colour";
    EXPECT_FLOAT_EQ(node->findSlot("head")->getColor().r, 1);
    node->setAnimation(0, "wave", false);
    node->update(1);
    // The setup alpha is 128/255, so a value of 1 can come only from the key in "wave", not from a
    // reset to the setup pose.
    EXPECT_FLOAT_EQ(node->findSlot("head")->getColor().a, 1) << "wave keys the head colour";
    node->findSlot("head")->getColor().a = 0;
    node->setSlotsToSetupPose();
    EXPECT_FLOAT_EQ(node->findSlot("head")->getColor().a, 128 / 255.f);
}

TEST_F(SkeletonAnimationTest, BoundingBoxOfAttachmentsTimesScalePlusPosition)
{
    // Set-up pose in skeleton space: body x −50..50, y 0..200; arm x 55..65, y 120..160; head x −30..30,
    // y 180..240; eye x 5..15, y 205..215. Together: x −50..65, y 0..240.
    struct BoxCase {
        const char* what;
        eng::Vec2 position;
        float scaleX, scaleY, rotation;
        eng::Rect box;
    };
    // The unscaled box is 65 − (−50) = 115 wide and 240 high. At scale 0.85 that gives 97.75 ×
    // 204, with the left edge 50 × 0.85 = 42.5 left of the node. Mirroring turns x −50..65 into
    // −65..50, so the left edge moves to 184 − 65 while width and height stay positive.
    const BoxCase kBoxes[] = {
        {"at the origin", {0, 0}, 1, 1, 0, {-50, 0, 115, 240}},
        {"placed and scaled like the pet", {403, 80}, 0.85f, 0.85f, 0, {403 - 42.5f, 80, 97.75f, 204}},
        {"mirrored in x", {184, 512}, -1, 1, 0, {184 - 65, 512, 115, 240}},
        {"rotation is ignored", {0, 0}, 1, 1, 30, {-50, 0, 115, 240}},
    };
    for (const auto& c : kBoxes) {
        SCOPED_TRACE(c.what);
        node->setPosition(c.position);
        node->setScaleX(c.scaleX);
        node->setScaleY(c.scaleY);
        node->setRotation(c.rotation);
        const eng::Rect box = node->getBoundingBox();
        EXPECT_NEAR(box.origin.x, c.box.origin.x, 1e-3);
        EXPECT_NEAR(box.origin.y, c.box.origin.y, 1e-3);
        EXPECT_NEAR(box.size.width, c.box.size.width, 1e-3);
        EXPECT_NEAR(box.size.height, c.box.size.height, 1e-3);
    }
}

TEST_F(SkeletonAnimationTest, BoundingBoxFollowsThePoseAndIsEmptyWithoutPictures)
{
    // At the end of "wave" the arm points along −x (180°): x 20..60, so the box's right edge is now 60.
    node->setAnimation(0, "wave", false);
    node->update(1);
    const eng::Rect box = node->getBoundingBox();
    // The left edge still comes from the body, which "wave" leaves in place; only the arm's side
    // of the box shrinks.
    EXPECT_NEAR(box.getMinX(), -50, 1e-3);
    EXPECT_NEAR(box.getMaxX(), 60, 1e-3);

    for (const auto& slot : node->getSkeleton()->getSlots())
        slot->setAttachment(nullptr);
    node->setPosition(12, 34);
    // With nothing to enclose, the box is a zero-sized one at the node's position, not one at the
    // origin.
    EXPECT_EQ(node->getBoundingBox(), eng::Rect(12, 34, 0, 0));
}

TEST_F(SkeletonAnimationTest, AnimatesOnlyWhileInTheRunningScene)
{
    eng::Director* director = eng::Director::getInstance();
    director->reset();
    eng::Scene* scene = eng::Scene::create();
    director->runWithScene(scene);
    // One frame runs before the animation is set, so starting the scene has no part in the times
    // measured below.
    director->mainLoop(kFrame);
    node->setAnimation(0, "long", true);
    director->mainLoop(kFrame);
    EXPECT_FLOAT_EQ(node->getCurrent()->getTrackTime(), 0) << "not in a scene: no update";

    scene->addChild(node);
    // Thirty frames make half a second. "long" lifts the body by 50 over two seconds, so a quarter
    // of the way in it has risen 12.5 above its setup height of 100.
    for (int i = 0; i < 30; ++i)
        director->mainLoop(kFrame);
    EXPECT_NEAR(node->getCurrent()->getTrackTime(), 0.5f, 1e-5);
    EXPECT_NEAR(node->findBone("body")->getWorldY(), 100 + 12.5f, 1e-3);

    // The fixture's own reference keeps the node alive after it leaves the scene, so its track can
    // still be read.
    node->removeFromParent();
    director->mainLoop(kFrame);
    EXPECT_NEAR(node->getCurrent()->getTrackTime(), 0.5f, 1e-5) << "removed: no update";
}

TEST_F(SkeletonAnimationTest, QueueWaitTheLengthQueueAgainPlaysBackToBack)
{
    // The game's pattern: queue A, run a delay of A's length, then queue B. B must follow A at once.
    eng::Director* director = eng::Director::getInstance();
    director->reset();
    eng::Scene* scene = eng::Scene::create();
    director->runWithScene(scene);
    director->mainLoop(kFrame);
    scene->addChild(node);
    const float nodLength = node->findAnimation("nod")->getDuration();
    // The second animation is queued by the action system while the first is timed by its track,
    // so the two clocks have to agree to the frame. A late call would leave a gap and an early
    // switch would cut off the last pose of "nod".
    node->runAction(eng::Sequence::create(eng::CallFunc::create([this] { node->addAnimation(0, "nod", false); }),
                                          eng::DelayTime::create(nodLength),
                                          eng::CallFunc::create([this] { node->addAnimation(0, "wave", false); }),
                                          nullptr));
    int nodFrames = 0, nodEndFrame = -1, waveFrame = -1;
    // The frame limit makes a "wave" that never starts fail the checks below, with waveFrame still
    // −1, instead of looping forever.
    for (int frame = 1; frame <= 60 && waveFrame < 0; ++frame) {
        director->mainLoop(kFrame);
        if (currentName() == "nod") {
            ++nodFrames;
            // Records only the first frame at which "nod" has reached its end, which is the frame
            // that shows its last pose.
            if (nodEndFrame < 0 && node->getCurrent()->getAnimationTime() >= nodLength)
                nodEndFrame = frame;
        } else if (currentName() == "wave") {
            waveFrame = frame;
        }
    }
    EXPECT_EQ(nodFrames, 30);
    ASSERT_GT(nodEndFrame, 0);
    EXPECT_EQ(waveFrame, nodEndFrame + 1) << "wave starts the frame after nod showed its last pose";
    // On its first visible frame "wave" has already advanced by exactly one frame, so no time is
    // lost or gained at the switch.
    EXPECT_NEAR(node->getCurrent()->getTrackTime(), kFrame, 1e-6);
}

// Pixels: drawn through the real renderer on the headless GL context.
struct Rgba {
    int r, g, b;
};

Rgba pixelAt(const eng::Image& image, float designX, float designY)
{
    // Design y grows upwards while image rows count from the top, hence the flip: y 0 reads the
    // last row. Red sits in the highest byte of the packed pixel.
    const uint32_t p = image.pixelRGBA(int(designX), image.getHeight() - 1 - int(designY));
    return {int(p >> 24), int((p >> 16) & 255), int((p >> 8) & 255)};
}

::testing::AssertionResult near(const Rgba& got, const Rgba& want)
{
    // A difference of 2 per channel is allowed for rounding: a slot value of 0.5 gives 127.5,
    // which may be stored as 127 or 128.
    if (std::abs(got.r - want.r) <= 2 && std::abs(got.g - want.g) <= 2 && std::abs(got.b - want.b) <= 2)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "got (" << got.r << "," << got.g << "," << got.b << ") want (" << want.r
                                         << "," << want.g << "," << want.b << ")";
}

TEST_F(SkeletonAnimationTest, DrawsEachSlotTintedByNodeAndSlotColour)
{
    eng::Renderer& renderer = *eng::Renderer::getInstance();
    // This frame only probes for a context. Once begun it has to be ended, because each case below
    // begins a frame of its own.
    if (!renderer.beginFrame())
        GTEST_SKIP() << "no GL context here";
    renderer.endFrame();

    // Node at (200, 300): the body (white picture) covers x 150..250, y 300..500; its centre is (200, 400).
    node->setPosition(200, 300);
    struct DrawCase {
        const char* what;
        eng::Color4F slot;
        eng::Color3B nodeColor;
        uint8_t opacity;
        bool visible;
        Rgba expected;
    };
    // Channels multiply as fractions of 1. In "both multiply" red is 1 × 128/255, green is 0.5 ×
    // 255/255 and blue is 1 × 0, giving about (128, 128, 0).
    const DrawCase kDraws[] = {
        {"white picture as is", {1, 1, 1, 1}, {255, 255, 255}, 255, true, {255, 255, 255}},
        {"slot colour tints", {0.5f, 0.25f, 1, 1}, {255, 255, 255}, 255, true, {128, 64, 255}},
        {"node colour tints", {1, 1, 1, 1}, {255, 0, 255}, 255, true, {255, 0, 255}},
        {"both multiply", {1, 0.5f, 1, 1}, {128, 255, 0}, 255, true, {128, 128, 0}},
        {"half opacity over black", {1, 1, 1, 1}, {255, 255, 255}, 128, true, {128, 128, 128}},
        {"slot alpha 0 hides the picture", {1, 1, 1, 0}, {255, 255, 255}, 255, true, {0, 0, 0}},
        {"invisible node draws nothing", {1, 1, 1, 1}, {255, 255, 255}, 255, false, {0, 0, 0}},
    };
    for (const auto& c : kDraws) {
        SCOPED_TRACE(c.what);
        // Node and slot keep their values between cases, so each case sets all four, including
        // those it leaves at their defaults.
        node->findSlot("body")->setColor(c.slot);
        node->setColor(c.nodeColor);
        node->setOpacity(c.opacity);
        node->setVisible(c.visible);
        ASSERT_TRUE(renderer.beginFrame());
        // The node is visited directly, without a scene, so no animation time passes and the setup
        // pose is what gets drawn.
        node->visit(renderer, eng::AffineTransform::IDENTITY);
        renderer.endFrame();
        eng::RefPtr<eng::Image> image = renderer.readPixels();
        ASSERT_TRUE(image);
        // At (200, 400) only the body is drawn: the arm starts at x 255 and the head at y 480, so
        // no other slot can disturb the colour.
        EXPECT_TRUE(near(pixelAt(*image, 200, 400), c.expected));
    }

    // Each slot shows its own region of the page. A rotated region comes out upright: the eyelid picture
    // (stored turned on the page) is yellow on its left half and magenta on its right half.
    node->findSlot("body")->setColor({1, 1, 1, 1});
    node->setColor({255, 255, 255});
    node->setOpacity(255);
    node->setVisible(true);
    // The head's setup colour is a half-transparent red, which would hide the green of its region
    // in the last check.
    node->findSlot("head")->setColor({1, 1, 1, 1});
    auto* lid = dynamic_cast<eng::RegionAttachment*>(node->getSkeleton()->getAttachment("eye _Ball_L", "eye_closed"));
    ASSERT_NE(lid, nullptr);
    lid->setWidth(200);
    lid->setHeight(80);
    // Has to follow the size changes, so that the corners used for drawing are worked out from the
    // new width and height.
    lid->updateOffset();
    ASSERT_TRUE(node->setAttachment("eye _Ball_L", "eye_closed"));
    ASSERT_TRUE(renderer.beginFrame());
    node->visit(renderer, eng::AffineTransform::IDENTITY);
    renderer.endFrame();
    eng::RefPtr<eng::Image> image = renderer.readPixels();
    ASSERT_TRUE(image);
    // The eyelid, blown up to 200×80, spans x 110..310, y 470..550 over the head and the body.
    EXPECT_TRUE(near(pixelAt(*image, 160, 510), {255, 255, 0}));
    EXPECT_TRUE(near(pixelAt(*image, 260, 510), {255, 0, 255}));
    EXPECT_TRUE(near(pixelAt(*image, 200, 400), {255, 255, 255}));
    // An empty name takes the picture off the slot, which uncovers the head at x 170..230, y
    // 480..540.
    node->setAttachment("eye _Ball_L", "");
    ASSERT_TRUE(renderer.beginFrame());
    node->visit(renderer, eng::AffineTransform::IDENTITY);
    renderer.endFrame();
    image = renderer.readPixels();
    EXPECT_TRUE(near(pixelAt(*image, 200, 510), {0, 255, 0})) << "the head's own (green) region";
}

} // namespace
