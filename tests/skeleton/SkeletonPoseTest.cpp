/*
 * Checks bone arithmetic, lookups, the setup pose and attachments against numbers worked out from
 * the pet fixture. PetFixture loads a fresh skeleton for each test, so an edit in one cannot reach
 * another. Local bone edits reach world values only through updateWorldTransform, so the bone
 * tests edit, update and then compare. Slot changes are read back at once, and the texture test
 * also counts references after draining the autorelease pool.
 */
#include "SkeletonTestSupport.h"

#include "platform/render/Texture2D.h"
#include "platform/skeleton/RegionAttachment.h"

#include <cmath>

using namespace skeleton_test;

namespace {

using SkeletonPoseTest = PetFixture;

TEST_F(SkeletonPoseTest, ChainWorldTransformsComposeParentsFirst)
{
    // body at (0, 100); arm at (60, 20) in body, turned 90° with x scale 2; hand at (30, 10) in arm,
    // turned 30°. Values worked out by hand from the bone matrices.
    struct BoneCase {
        const char* bone;
        float worldX, worldY, a, b, c, d, rotationX, scaleX, scaleY;
    };
    const float r3 = std::sqrt(3.f);
    // A child's origin goes through its parent's matrix: hand x = 0·30 − 1·10 + 60 = 50, y = 2·30
    // + 0·10 + 120 = 180. The column (a, c) gives rotation and x scale: atan2(√3, −0.5) is about
    // 106.1°, not 90 + 30, because the arm's x scale of 2 stretches the hand's axis.
    const BoneCase kChain[] = {
        {"body", 0, 100, 1, 0, 0, 1, 0, 1, 1},
        {"arm", 60, 120, 0, -1, 2, 0, 90, 2, 1},
        {"hand", 50, 180, -0.5f, -r3 / 2, r3, -1, 106.10211f, std::sqrt(3.25f), std::sqrt(1.75f)},
    };
    // The first pass runs before any explicit update, so making the skeleton must already have
    // computed the matrices. The second expects the same numbers: an update starts from the local
    // values and must not build on its last result.
    for (int pass = 0; pass < 2; ++pass) {
        SCOPED_TRACE(pass == 0 ? "as made" : "after an explicit update");
        for (const auto& c : kChain) {
            SCOPED_TRACE(c.bone);
            const eng::Bone& b = bone(c.bone);
            EXPECT_NEAR(b.getWorldX(), c.worldX, 1e-4);
            EXPECT_NEAR(b.getWorldY(), c.worldY, 1e-4);
            EXPECT_NEAR(b.getA(), c.a, 1e-5);
            EXPECT_NEAR(b.getB(), c.b, 1e-5);
            EXPECT_NEAR(b.getC(), c.c, 1e-5);
            EXPECT_NEAR(b.getD(), c.d, 1e-5);
            EXPECT_NEAR(b.getWorldRotationX(), c.rotationX, 1e-3);
            EXPECT_NEAR(b.getWorldScaleX(), c.scaleX, 1e-5);
            EXPECT_NEAR(b.getWorldScaleY(), c.scaleY, 1e-5);
        }
        skeleton->updateWorldTransform();
    }
    EXPECT_FLOAT_EQ(bone("hand").getRotation(), 30) << "the local rotation is relative to the parent";
}

TEST_F(SkeletonPoseTest, WorldValuesChangeOnlyInTheUpdateAndFollowTheRoot)
{
    bone("arm").setRotation(0);
    EXPECT_NEAR(bone("hand").getWorldX(), 50, 1e-4) << "editing a local value does not move children yet";
    skeleton->updateWorldTransform();
    // With rotation 0 the arm keeps its x scale of 2, so its matrix is (2, 0, 0, 1) and the hand's
    // local (30, 10) lands 60 to the right of the arm and 10 above it.
    EXPECT_NEAR(bone("hand").getWorldX(), 60 + 60, 1e-4);
    EXPECT_NEAR(bone("hand").getWorldY(), 120 + 10, 1e-4);

    skeleton->setX(-5);
    skeleton->setY(7);
    skeleton->updateWorldTransform();
    EXPECT_NEAR(bone("body").getWorldX(), -5, 1e-4);
    EXPECT_NEAR(bone("body").getWorldY(), 107, 1e-4);
}

TEST_F(SkeletonPoseTest, LocalToWorldAndBackRoundTrip)
{
    const eng::Bone& hand = bone("hand");
    const eng::Vec2 points[] = {{0, 0}, {10, 0}, {-3.5f, 8}, {100, -40}};
    for (const auto& p : points) {
        const eng::Vec2 world = hand.localToWorld(p);
        const eng::Vec2 back = hand.worldToLocal(world);
        EXPECT_NEAR(back.x, p.x, 1e-3);
        EXPECT_NEAR(back.y, p.y, 1e-3);
    }
    // The hand's x axis points along (−0.5, 1.732) in skeleton space.
    const eng::Vec2 tip = hand.localToWorld({10, 0});
    EXPECT_NEAR(tip.x, 50 - 5, 1e-3);
    EXPECT_NEAR(tip.y, 180 + 17.3205f, 1e-3);

    // A zero x scale makes the arm's a and c both 0, so the determinant a·d − b·c is 0 and the
    // matrix has no inverse; dividing by it unchecked could give NaN.
    bone("arm").setScaleX(0);
    skeleton->updateWorldTransform();
    const eng::Vec2 degenerate = bone("arm").worldToLocal({3, 4});
    EXPECT_FALSE(std::isnan(degenerate.x) || std::isnan(degenerate.y)) << "a zero-scale bone gives no NaN";
}

TEST_F(SkeletonPoseTest, FindByExactNameInDataOrder)
{
    EXPECT_EQ(skeleton->findBoneIndex("hand"), 4);
    EXPECT_EQ(skeleton->findBone("Hand"), nullptr);
    EXPECT_EQ(skeleton->findSlotIndex("eye _Ball_L"), 3);
    EXPECT_EQ(skeleton->findSlot("eye_Ball_L"), nullptr) << "the blank inside the name matters";
    EXPECT_EQ(&skeleton->findSlot("head")->getBone(), skeleton->findBone("head"));
    ASSERT_EQ(skeleton->getDrawOrder().size(), 5u);
    EXPECT_EQ(skeleton->getDrawOrder()[2]->getName(), "head");
}

TEST_F(SkeletonPoseTest, SetupPoseRestoresBonesSlotsAndDrawOrder)
{
    // Bone values, colour, attachment and draw order are all disturbed before either reset, so the
    // head must still be transparent once only the bones are restored.
    bone("arm").setX(1);
    bone("arm").setRotation(5);
    bone("arm").setScaleY(3);
    slot("head").getColor().a = 0;
    skeleton->setAttachment("head", "");
    std::swap(skeleton->getDrawOrder()[0], skeleton->getDrawOrder()[4]);

    skeleton->setBonesToSetupPose();
    EXPECT_FLOAT_EQ(bone("arm").getX(), 60);
    EXPECT_FLOAT_EQ(bone("arm").getRotation(), 90);
    EXPECT_FLOAT_EQ(bone("arm").getScaleY(), 1);
    EXPECT_FLOAT_EQ(slot("head").getColor().a, 0) << "bones only";

    skeleton->setSlotsToSetupPose();
    EXPECT_FLOAT_EQ(slot("head").getColor().a, 128 / 255.f);
    ASSERT_NE(slot("head").getAttachment(), nullptr);
    EXPECT_EQ(slot("head").getAttachment()->getName(), "head");
    EXPECT_EQ(skeleton->getDrawOrder()[0]->getName(), "body");
    EXPECT_EQ(slot("empty").getAttachment(), nullptr);
}

TEST_F(SkeletonPoseTest, SetAttachmentByName)
{
    struct AttachCase {
        const char* what;
        const char* slot;
        const char* attachment;
        bool ok;
        const char* shownAfter; // in "eye _Ball_L"
    };
    // The rows share one skeleton and run in order: the failed calls must leave eye_closed from
    // the first row in place, and the last row refills the slot that the row before it emptied.
    const AttachCase kCases[] = {
        {"another attachment of the slot", "eye _Ball_L", "eye_closed", true, "eye_closed"},
        {"unknown attachment changes nothing", "eye _Ball_L", "wink", false, "eye_closed"},
        {"unknown slot changes nothing", "tail", "eye", false, "eye_closed"},
        {"an attachment of another slot is not found", "eye _Ball_L", "head", false, "eye_closed"},
        {"empty name empties the slot", "eye _Ball_L", "", true, ""},
        {"back to the set-up one", "eye _Ball_L", "eye", true, "eye"},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(skeleton->setAttachment(c.slot, c.attachment), c.ok);
        const eng::Attachment* shown = slot("eye _Ball_L").getAttachment();
        EXPECT_EQ(shown ? shown->getName() : std::string(), c.shownAfter);
    }
}

TEST_F(SkeletonPoseTest, TextureAttachmentReplacesTheSlotPictureWithoutAccumulating)
{
    // A 10×6 picture: the eye tracking builds one of these per eye every frame.
    std::vector<uint8_t> pixels(10 * 6 * 4, 255);
    // RefPtr takes its own reference, so the one that came with `new` is given back and `texture`
    // is the sole owner.
    eng::RefPtr<eng::Texture2D> texture(new eng::Texture2D());
    texture->release();
    ASSERT_TRUE(texture->initWithData(pixels.data(), 10, 6));

    // A plain pointer is enough because the skin keeps this attachment alive after the slot lets
    // it go.
    auto* old = dynamic_cast<eng::RegionAttachment*>(slot("eye _Ball_L").getAttachment());
    ASSERT_NE(old, nullptr);
    eng::RefPtr<eng::RegionAttachment> first;
    for (int frame = 0; frame < 50; ++frame) {
        eng::RegionAttachment* made = eng::RegionAttachment::createFromTexture("eye _Ball_L", texture, 1.9f, -1.2f);
        ASSERT_NE(made, nullptr);
        // The new picture takes over the old one's place and turn. updateOffset comes last because
        // it works them into the corners checked below.
        made->setX(old->getX());
        made->setY(old->getY());
        made->setRotation(old->getRotation());
        made->updateOffset();
        ASSERT_TRUE(skeleton->setAttachmentObject("eye _Ball_L", made));
        // Keeps the first attachment alive past its replacement, so its count can still be read
        // after the loop.
        if (frame == 0)
            first = made;
        // Drops the pool's references each turn; counts read before this could still include them.
        eng::AutoreleasePool::instance().drain();
    }
    EXPECT_EQ(first->getReferenceCount(), 1u) << "a replaced attachment is held by nobody but us";
    EXPECT_EQ(old->getReferenceCount(), 1u) << "the skin's own attachment stays alive in the skin";

    auto* shown = dynamic_cast<eng::RegionAttachment*>(slot("eye _Ball_L").getAttachment());
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->getReferenceCount(), 1u) << "the slot holds the one it shows";
    EXPECT_EQ(shown->getName(), "eye _Ball_L");
    EXPECT_EQ(shown->getRegion().page->getName(), "eye _Ball_L");
    EXPECT_EQ(shown->getTexture(), texture.get());
    EXPECT_EQ(shown->getRegionOffsetX(), 1) << "offsets truncate toward zero";
    EXPECT_EQ(shown->getRegionOffsetY(), -1);
    EXPECT_EQ(shown->getRegionWidth(), 10);
    EXPECT_EQ(shown->getRegionOriginalHeight(), 6);
    EXPECT_FLOAT_EQ(shown->getWidth(), 10);
    EXPECT_EQ(shown->getUVs(), (std::array<float, 8>{0, 1, 0, 0, 1, 0, 1, 1}));
    // Unturned corners (−5+1, −3−1)…(5+1, 3−1), turned 90° about the old place (10, 30).
    const auto& quad = shown->getOffset();
    // Bottom left is (−4, −4) before the turn; 90° maps (x, y) to (−y, x), giving (4, −4) and so
    // (14, 26). Top right (6, 2) becomes (−2, 6) and so (8, 36).
    EXPECT_NEAR(quad[eng::RegionAttachment::BottomLeft * 2], 10 + 4, 1e-4);
    EXPECT_NEAR(quad[eng::RegionAttachment::BottomLeft * 2 + 1], 30 - 4, 1e-4);
    EXPECT_NEAR(quad[eng::RegionAttachment::TopRight * 2], 10 - 2, 1e-4);
    EXPECT_NEAR(quad[eng::RegionAttachment::TopRight * 2 + 1], 30 + 6, 1e-4);

    EXPECT_FALSE(skeleton->setAttachmentObject("no such slot", shown));
    EXPECT_EQ(eng::RegionAttachment::createFromTexture("x", nullptr), nullptr);
}

} // namespace
