// The bone-following sprite against a skeleton built in memory (root -> arm -> hand) whose bones move by
// animations, on a running scene of the real game process.
#include "RoomsFixture.h"

#include "rooms/SkeletonSprite.h"
#include "platform/engine/Layer.h"
#include "platform/engine/ScaleTo.h"
#include "platform/skeleton/RotateTimeline.h"
#include "platform/skeleton/ScaleTimeline.h"
#include "platform/skeleton/SkeletonData.h"
#include "platform/skeleton/TranslateTimeline.h"

namespace {

// Builds a three-bone skeleton in memory and hangs sprites on it, so that the expected place,
// angle and scale can be read from the bone itself. SetUp puts the rig into a new running scene,
// and follower() makes a sprite and, given a bone name, attaches it. Tests about movement then
// start an animation on track 0 and step frames before they compare. Sprites are children of the
// rig, so their positions are in the skeleton's space, the same space as the bones' world
// positions.
const char* const kImage = "BrushCleaning_Soap_Foam_Particle.png";

template <typename T>
std::unique_ptr<eng::AnimationClip> animationOf(const std::string& name, std::unique_ptr<T> timeline)
{
    // Filled with push_back, since an initializer list would have to copy the unique_ptr, which
    // cannot be copied.
    std::vector<std::unique_ptr<eng::Timeline>> timelines;
    timelines.push_back(std::move(timeline));
    return std::make_unique<eng::AnimationClip>(name, std::move(timelines));
}

// Bones: 0 root at (0, 0); 1 arm at (100, 0) under root; 2 hand at (50, 0) under arm. Animations of 1 s:
// "walk" moves the root by (200, 60), "swing" turns the arm to 90°, "wave" turns the hand to 45°, "grow"
// scales the arm to 2 × 3.
eng::SkeletonAnimation* makeRig()
{
    eng::SkeletonData* data = eng::SkeletonData::create();
    // addBone takes ownership and returns the stored bone. A child keeps its parent's address, so
    // a parent has to be added before its children.
    auto bone = [&](const char* name, const eng::BoneData* parent, float x) -> const eng::BoneData& {
        auto b = std::make_unique<eng::BoneData>();
        b->name = name;
        b->parent = parent;
        b->x = x;
        return data->addBone(std::move(b));
    };
    // The order of these three calls fixes the bone indices 0, 1 and 2 that the timelines below
    // refer to. Adding a bone in between would make them move the wrong one.
    const eng::BoneData& root = bone("root", nullptr, 0);
    const eng::BoneData& arm = bone("arm", &root, 100);
    bone("hand", &arm, 50);
    // Each frame gives its time first and then its values, so {1, 200, 60} is reached at 1 s.
    data->addAnimation(animationOf("walk", std::make_unique<eng::TranslateTimeline>(
                                               0, std::vector<eng::TranslateTimeline::Frame>{{0, 0, 0}, {1, 200, 60}})));
    data->addAnimation(animationOf(
        "swing", std::make_unique<eng::RotateTimeline>(1, std::vector<eng::RotateTimeline::Frame>{{0, 0}, {1, 90}})));
    data->addAnimation(animationOf(
        "wave", std::make_unique<eng::RotateTimeline>(2, std::vector<eng::RotateTimeline::Frame>{{0, 0}, {1, 45}})));
    data->addAnimation(animationOf(
        "grow", std::make_unique<eng::ScaleTimeline>(1, std::vector<eng::ScaleTimeline::Frame>{{0, 1, 1}, {1, 2, 3}})));
    return eng::SkeletonAnimation::createWithData(data);
}

} // namespace

class SkeletonSpriteTest : public RoomsTest {
protected:
    void SetUp() override
    {
        RoomsTest::SetUp();
        eng::Scene* scene = eng::Scene::create();
        eng::Layer* layer = eng::Layer::create();
        scene->addChild(layer);
        rig_ = makeRig();
        ASSERT_NE(rig_, nullptr);
        // The rig stands away from the origin, so a sprite placed in scene coordinates instead of
        // the skeleton's would miss its bone by (300, 200).
        rig_->setPosition(300, 200);
        layer->addChild(rig_);
        eng::Director::getInstance()->replaceScene(scene);
        h().step();
    }

    // An empty bone name leaves the sprite unattached. EXPECT is used because ASSERT returns
    // without a value and does not compile in a function that returns a pointer; hence the null
    // check after it.
    SkeletonSprite* follower(const std::string& bone)
    {
        SkeletonSprite* s = SkeletonSprite::create(kImage, rig_);
        EXPECT_NE(s, nullptr);
        if (s && !bone.empty())
            s->AttachBone(bone, 0, 0);
        return s;
    }
    eng::Bone* bone(const std::string& name) { return rig_->findBone(name); }

    // Held by the layer of the running scene, so the pointer is good only while that scene lives.
    eng::SkeletonAnimation* rig_ = nullptr;
};

TEST_F(SkeletonSpriteTest, FactoryAddsTheSpriteToTheSkeletonUnattached)
{
    SkeletonSprite* s = follower("");
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->getParent(), rig_);
    EXPECT_EQ(s->getTag(), eng::Node::INVALID_TAG);
    EXPECT_FALSE(s->isAttached());
    EXPECT_EQ(s->boneName(), "");
    EXPECT_GT(s->getContentSize().width, 0) << "the whole texture";
}

TEST_F(SkeletonSpriteTest, FactoryRefusesWhatCannotBeDrawn)
{
    EXPECT_EQ(SkeletonSprite::create("", rig_), nullptr);
    EXPECT_TRUE(h().logContains("Invalid filename for sprite"));
    EXPECT_EQ(SkeletonSprite::create("No_Such_Image.png", rig_), nullptr);
    EXPECT_EQ(SkeletonSprite::create(kImage, nullptr), nullptr);
    // The factory itself adds the sprite to the rig, so a refused call must not leave a child
    // behind.
    EXPECT_EQ(rig_->getChildrenCount(), 0u);
}

TEST_F(SkeletonSpriteTest, UnattachedSpriteKeepsItsOwnPlace)
{
    SkeletonSprite* s = follower("");
    s->setPosition(12, 34);
    s->setRotation(7);
    s->setScale(0.5f);
    rig_->setAnimation(0, "walk", false);
    // Halfway through "walk" the root has moved by about (100, 30), which an unattached sprite
    // must not pick up.
    h().stepSeconds(0.5);
    EXPECT_EQ(s->getPosition(), eng::Vec2(12, 34));
    EXPECT_FLOAT_EQ(s->getRotation(), 7);
    EXPECT_FLOAT_EQ(s->getScaleX(), 0.5f);

    s->AttachBone("no such bone", 5, 5);
    EXPECT_TRUE(h().logContains("Argument must be non-NULL, Can not find Bone"));
    EXPECT_FALSE(s->isAttached());
    h().step();
    // The failed attachment must not apply its offset of (5, 5) either.
    EXPECT_EQ(s->getPosition(), eng::Vec2(12, 34));
}

TEST_F(SkeletonSpriteTest, FollowsAMovingBoneEveryFrame)
{
    struct MoveCase {
        const char* what;
        const char* animation;
        const char* bone;
        // Whether the bone's origin travels more than 10 units, and below it whether the sprite
        // ends at an angle other than 0.
        bool boneMoves;
        bool spriteTurns;
    };
    const MoveCase cases[] = {
        {"the root walks", "walk", "hand", true, false},
        {"the arm turns: the hand moves but does not turn itself", "swing", "hand", true, false},
        {"the arm turns: its own sprite turns with it", "swing", "arm", false, true},
        {"the hand turns", "wave", "hand", false, true},
    };
    for (const MoveCase& c : cases) {
        SCOPED_TRACE(c.what);
        // The rows share one rig. Without the reset and the recomputed transforms, the start point
        // read below would still hold the pose in which the previous row ended.
        rig_->clearTracks();
        rig_->setToSetupPose();
        rig_->updateWorldTransform();
        SkeletonSprite* s = follower(c.bone);
        rig_->setAnimation(0, c.animation, false);
        const eng::Vec2 start = bone(c.bone)->getWorldPosition();
        // 45 frames are 0.75 s, so the one-second clip is still moving at the last comparison.
        // Comparing in each frame also catches a sprite that lags one frame behind.
        for (int frame = 0; frame < 45; ++frame) {
            h().step();
            const eng::Bone* b = bone(c.bone);
            ASSERT_EQ(s->getPosition(), b->getWorldPosition()) << "frame " << frame;
            // The sign flips between bone and node angles. The bone's own rotation is used, not
            // the inherited one: during "swing" the hand stays at 0 and its sprite does not tilt.
            ASSERT_FLOAT_EQ(s->getRotation(), -b->getRotation());
        }
        EXPECT_EQ(s->getPosition().distance(start) > 10, c.boneMoves);
        EXPECT_EQ(s->getRotation() != 0, c.spriteTurns);
        s->removeFromParent();
    }
}

TEST_F(SkeletonSpriteTest, OffsetAndSwitchesShapeTheFollow)
{
    SkeletonSprite* s = follower("hand");
    s->SetOffsetPosition(10, -20);
    rig_->setAnimation(0, "swing", false);
    h().stepSeconds(0.5);
    const eng::Bone* hand = bone("hand");
    // The offset is added along the skeleton's axes. The arm stands near 45° here, yet the offset
    // is still exactly (10, -20).
    EXPECT_EQ(s->getPosition(), hand->getWorldPosition() + eng::Vec2(10, -20));

    s->CanUpdatePosition(false);
    s->CanUpdateRotation(false);
    // The hand's own rotation stays 0 during "swing", so an angle of 3 can only last if following
    // is off. The arm keeps turning below, which tests the held position in the same way.
    s->setRotation(3);
    const eng::Vec2 held = s->getPosition();
    h().stepSeconds(0.25);
    EXPECT_EQ(s->getPosition(), held);
    EXPECT_FLOAT_EQ(s->getRotation(), 3);
}

TEST_F(SkeletonSpriteTest, ScaleFollowingOverridesScaleActions)
{
    SkeletonSprite* followsScale = follower("hand");
    SkeletonSprite* keepsOwn = follower("hand");
    keepsOwn->CanUpdateScaling(false);
    rig_->setAnimation(0, "grow", false);
    followsScale->runAction(eng::ScaleTo::create(0.5f, 0.1f));
    keepsOwn->runAction(eng::ScaleTo::create(0.5f, 0.1f));
    h().stepSeconds(0.5);
    const eng::Bone* hand = bone("hand");
    EXPECT_FLOAT_EQ(followsScale->getScaleX(), hand->getWorldScaleX());
    EXPECT_FLOAT_EQ(followsScale->getScaleY(), hand->getWorldScaleY());
    // Halfway through "grow" the arm is at about 1.5 × 2 and the hand inherits that, so y is near
    // 2; the action alone would have left 0.1.
    EXPECT_GT(followsScale->getScaleY(), 1.5f);
    EXPECT_FLOAT_EQ(keepsOwn->getScaleX(), 0.1f) << "the action shrinks it";
    EXPECT_EQ(keepsOwn->getPosition(), hand->getWorldPosition()) << "and it still follows";
}

TEST_F(SkeletonSpriteTest, SecondAttachmentWins)
{
    SkeletonSprite* s = follower("arm");
    s->AttachBone("hand", 4, 4);
    EXPECT_EQ(s->boneName(), "hand");
    EXPECT_EQ(s->offsetPosition(), eng::Vec2(4, 4));
    h().step();
    // No animation runs, so the hand is at 100 + 50 = 150 and the sprite at (154, 4). The second
    // call replaced the offset as well as the bone.
    EXPECT_EQ(s->getPosition(), bone("hand")->getWorldPosition() + eng::Vec2(4, 4));
}
