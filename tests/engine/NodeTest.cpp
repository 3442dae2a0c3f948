/*
 * Checks the scene-graph node against exact numbers: transforms and bounding boxes, child and draw
 * order, opacity and colour cascade, and what becomes of actions, timers and touch listeners when
 * a node is paused or leaves the stage. The geometry tests derive their expected values from size,
 * anchor, position, scale and rotation. The timing tests put nodes into the scene from
 * startScene() and advance time with frames(n). Their moves cover one unit per frame at 60 frames
 * a second, so a position also counts the frames an action has run.
 */
#include "EngineFixture.h"

#include "platform/engine/ActionManager.h"
#include "platform/engine/CallFunc.h"
#include "platform/engine/DelayTime.h"
#include "platform/engine/EventDispatcher.h"
#include "platform/engine/EventListenerTouchOneByOne.h"
#include "platform/engine/Layer.h"
#include "platform/engine/LayerColor.h"
#include "platform/engine/MoveBy.h"
#include "platform/engine/Scheduler.h"
#include "platform/engine/Sequence.h"
#include "platform/render/Renderer.h"

#include <cmath>
#include <string>
#include <vector>

namespace {

using enginetest::EngineTest;

class NodeTest : public EngineTest {};

struct BoxCase {
    const char* what;
    eng::Size size;
    eng::Vec2 anchor;
    eng::Vec2 position;
    float scaleX, scaleY, rotation;
    eng::Rect expected;
};

TEST_F(NodeTest, BoundingBoxIsTheTransformedContentInTheParentsSpace)
{
    // The box starts at position minus anchor times scaled size: for the 0.82 row x = 200 - 0.5 *
    // 82 = 159. Turned by 90 degrees, 100 x 50 becomes 50 x 100, so the corner is (200 - 25, 300 -
    // 50) = (175, 250). With scale -1 the content runs from x = 200 down to 100, and the box must
    // still report the smaller edge as its minimum and a positive width.
    const BoxCase cases[] = {
        {"no size: a point at the position", {0, 0}, {0.5f, 0.5f}, {62, 603}, 1, 1, 0, {62, 603, 0, 0}},
        {"anchor at the centre", {100, 50}, {0.5f, 0.5f}, {200, 300}, 1, 1, 0, {150, 275, 100, 50}},
        {"anchor bottom-centre, scaled", {100, 50}, {0.5f, 0}, {200, 300}, 0.82f, 0.82f, 0, {159, 300, 82, 41}},
        {"plain node anchor (0,0)", {10, 20}, {0, 0}, {5, 5}, 1, 1, 0, {5, 5, 10, 20}},
        {"rotated 90 degrees clockwise", {100, 50}, {0.5f, 0.5f}, {200, 300}, 1, 1, 90, {175, 250, 50, 100}},
        {"negative scale flips about the anchor", {100, 50}, {0, 0}, {200, 300}, -1, 1, 0, {100, 300, 100, 50}},
        {"scale 0 collapses onto the anchor", {100, 50}, {0.5f, 0.5f}, {200, 300}, 0, 0, 0, {200, 300, 0, 0}},
        {"scale 0.8 in y only", {768, 1024}, {0.5f, 0.5f}, {384, 512}, 1, 0.8f, 0, {0, 102.4f, 768, 819.2f}},
    };
    for (const BoxCase& c : cases) {
        SCOPED_TRACE(c.what);
        eng::Node* n = eng::Node::create();
        n->setContentSize(c.size);
        n->setAnchorPoint(c.anchor);
        n->setPosition(c.position);
        n->setScale(c.scaleX, c.scaleY);
        n->setRotation(c.rotation);
        const eng::Rect box = n->getBoundingBox();
        EXPECT_FLOAT_EQ(box.getMinX(), c.expected.getMinX());
        EXPECT_FLOAT_EQ(box.getMinY(), c.expected.getMinY());
        EXPECT_FLOAT_EQ(box.size.width, c.expected.size.width);
        EXPECT_FLOAT_EQ(box.size.height, c.expected.size.height);
    }
}

// Points on the far edges count as inside. That is what makes a node without size hittable at all:
// its minimum and maximum edges coincide, which leaves one point.
TEST_F(NodeTest, BoundingBoxIncludesItsEdgesAndASizelessBoxIsHitOnlyAtItsPoint)
{
    eng::Node* n = eng::Node::create();
    n->setContentSize({10, 10});
    n->setPosition(20, 30);
    const eng::Rect box = n->getBoundingBox();
    EXPECT_TRUE(box.containsPoint({20, 30}));
    EXPECT_TRUE(box.containsPoint({30, 40}));
    EXPECT_FALSE(box.containsPoint({30.01f, 40}));

    eng::Node* button = eng::Node::create();
    button->setPosition(62, 603);
    EXPECT_TRUE(button->getBoundingBox().containsPoint({62, 603}));
    EXPECT_FALSE(button->getBoundingBox().containsPoint({62, 603.01f}));
}

// The layer scales about its centre, so window y = 512 + (layer y - 512) * 0.8. Layer y 603 gives
// 512 + 91 * 0.8 = 584.8, and 0 gives 102.4. The way back has to hit 603 itself, since a box
// without size leaves no room for rounding errors.
TEST_F(NodeTest, LayerScaledInYMapsWindowPointsExactlyOntoItsOwnPoints)
{
    eng::Scene* scene = startScene();
    eng::Layer* layer = eng::Layer::create();
    scene->addChild(layer);
    layer->setScaleY(0.8f); // about its centre (384, 512)
    struct PointCase {
        const char* what;
        eng::Vec2 window, layer;
        bool backToTheSameFloat; // whether layer -> window also gives the window point's float exactly
    };
    const PointCase cases[] = {
        {"the language button", {62, 584.8f}, {62, 603}, true},
        {"the share button", {62, 514.4f}, {62, 515}, true},
        {"the centre stays", {384, 512}, {384, 512}, true},
        {"the bottom edge of the shown area", {0, 102.4f}, {0, 0}, false},
    };
    for (const PointCase& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(layer->convertToNodeSpace(c.window), c.layer);
        if (c.backToTheSameFloat) {
            EXPECT_EQ(layer->convertToWorldSpace(c.layer), c.window);
        }
    }
    // A sizeless button under the layer is hit by exactly that window point.
    eng::Node* button = eng::Node::create();
    button->setPosition(62, 603);
    layer->addChild(button);
    EXPECT_TRUE(button->getBoundingBox().containsPoint(layer->convertToNodeSpace({62, 584.8f})));
}

TEST_F(NodeTest, ConversionsSurviveScaleZeroAndRoundTripThroughNestedTransforms)
{
    eng::Scene* scene = startScene();
    eng::Node* parent = eng::Node::create();
    parent->setContentSize({200, 100});
    parent->setAnchorPoint({0.5f, 0.5f});
    parent->setPosition(300, 400);
    parent->setRotation(30);
    parent->setScale(1.5f, 0.5f);
    scene->addChild(parent);
    eng::Node* child = eng::Node::create();
    child->setContentSize({40, 40});
    child->setAnchorPoint({0.25f, 0.75f});
    child->setPosition(50, 20);
    child->setRotation(-45);
    child->setSkewX(10);
    parent->addChild(child);

    // The point passes through the rotation, skew and uneven scale of two nested nodes and back.
    // Sines and cosines round on the way, hence a tolerance instead of equality.
    const eng::Vec2 local(7.5f, 12.25f);
    const eng::Vec2 world = child->convertToWorldSpace(local);
    const eng::Vec2 back = child->convertToNodeSpace(world);
    EXPECT_NEAR(back.x, local.x, 1e-3);
    EXPECT_NEAR(back.y, local.y, 1e-3);
    // The AR variant measures from the anchor instead of the corner. The anchor lies at (0.25 *
    // 40, 0.75 * 40) = (10, 30), which is what gets subtracted.
    const eng::Vec2 ar = child->convertToNodeSpaceAR(world);
    EXPECT_NEAR(ar.x, local.x - 10, 1e-3);
    EXPECT_NEAR(ar.y, local.y - 30, 1e-3);

    // A 90 degree clockwise turn sends +x to -y exactly.
    eng::Node* turned = eng::Node::create();
    turned->setRotation(90);
    scene->addChild(turned);
    EXPECT_EQ(turned->convertToWorldSpace({1, 0}), eng::Vec2(0, -1));

    // Scale 0 has no inverse, and dividing by it would yield infinities or NaN. Below such a
    // parent no answer is the right one, so the loop asks just for finite numbers.
    parent->setScale(0);
    for (const eng::Vec2& p : {eng::Vec2(0, 0), eng::Vec2(300, 400), eng::Vec2(-5, 1e4f)}) {
        const eng::Vec2 q = child->convertToNodeSpace(p);
        EXPECT_TRUE(std::isfinite(q.x) && std::isfinite(q.y));
    }
    // A node scaled to 0 maps every point onto its anchor.
    EXPECT_EQ(parent->convertToNodeSpace({12, 34}), eng::Vec2(100, 50));
    // The way out collapses onto the position (300, 400). The (100, 50) above is the same anchor
    // in the parent's own points, half of 200 x 100.
    EXPECT_EQ(parent->convertToWorldSpace({12, 34}), eng::Vec2(300, 400));
}

// An unscaled layer keeps its bottom-left corner at its position whatever its anchor, unlike a
// plain node. The anchor still is the fixed point of scaling.
TEST_F(NodeTest, LayersAndScenesArePlacedByTheirCornerAndScaleAboutTheirAnchor)
{
    eng::Scene* scene = startScene();
    EXPECT_EQ(scene->getContentSize(), eng::Size(768, 1024));
    EXPECT_EQ(scene->getAnchorPoint(), eng::Vec2(0.5f, 0.5f));
    EXPECT_EQ(scene->getBoundingBox(), eng::Rect(0, 0, 768, 1024));

    eng::Layer* layer = eng::Layer::create();
    layer->setPosition(10, 20);
    EXPECT_EQ(layer->getBoundingBox(), eng::Rect(10, 20, 768, 1024));
    layer->setAnchorPoint({0, 0}); // anchor does not move it
    EXPECT_EQ(layer->getBoundingBox(), eng::Rect(10, 20, 768, 1024));
    layer->setAnchorPoint({0.5f, 0.5f});
    layer->setScale(0.5f);
    // The fixed point is (10 + 384, 20 + 512) = (394, 532). Half the size around it starts at (394
    // - 192, 532 - 256).
    EXPECT_EQ(layer->getBoundingBox(), eng::Rect(202, 276, 384, 512));

    // A scene hung from its top edge keeps that edge while it shrinks.
    eng::Scene* hung = eng::Scene::create();
    hung->setAnchorPoint({0.5f, 1});
    hung->setScale(0.5f);
    EXPECT_EQ(hung->getBoundingBox(), eng::Rect(192, 512, 384, 512));

    eng::LayerColor* tint = eng::LayerColor::create(eng::Color4B(10, 20, 30, 40));
    EXPECT_EQ(tint->getContentSize(), eng::Size(768, 1024));
    EXPECT_EQ(tint->getOpacity(), 40);
    EXPECT_EQ(tint->getFillColor(), eng::Color4B(10, 20, 30, 40));
}

// Siblings are sorted by z, and equal z keeps the order of arrival. Lookup and removal by tag
// follow that sorted order and stop at the first match, which need not be the oldest child.
TEST_F(NodeTest, ChildrenKeepZOrderThenArrivalAndTagLookupFindsTheFirst)
{
    eng::Node* parent = eng::Node::create();
    auto make = [&](int z, int tag, const char* name) {
        eng::Node* n = eng::Node::create();
        n->setName(name);
        parent->addChild(n, z, tag);
        return n;
    };
    EXPECT_EQ(eng::Node::create()->getTag(), -1);
    // Sorted by z this gives d (-2), b and e (0), a and c (1). Tag 5 belongs to a, b and e. The
    // lookup finds b, although a was added first.
    make(1, 5, "a");
    make(0, 5, "b");
    make(1, 6, "c");
    make(-2, 7, "d");
    make(0, 5, "e");
    auto names = [&] {
        std::string s;
        for (eng::Node* n : parent->getChildren())
            s += n->getName();
        return s;
    };
    EXPECT_EQ(names(), "dbeac");
    EXPECT_EQ(parent->getChildByTag(5)->getName(), "b");
    EXPECT_EQ(parent->getChildByTag(99), nullptr);
    EXPECT_EQ(parent->getChildByName("c")->getTag(), 6);

    parent->getChildByName("b")->setLocalZOrder(0); // same value: no change
    EXPECT_EQ(names(), "dbeac");
    parent->reorderChild(parent->getChildByName("b"), 1); // new value: after the others of z 1
    EXPECT_EQ(names(), "deacb");

    parent->removeChildByTag(5);
    EXPECT_EQ(names(), "dacb");
    eng::Node* orphan = eng::Node::create();
    parent->addChild(orphan);
    // The capture begins after the valid addChild, so the line it counts comes from the refused
    // call.
    enginetest::LogCapture capture;
    eng::Node::create()->addChild(orphan); // already has a parent: refused
    EXPECT_EQ(orphan->getParent(), parent);
    EXPECT_EQ(capture.lines().size(), 1u);
}

// Notes the order in which the scene is drawn.
class DrawProbe : public eng::Node {
public:
    // The probe writes into a string it does not own, so that string must outlive any visit. After
    // autorelease() a probe needs a parent or a RefPtr to stay alive.
    static DrawProbe* make(std::string* out, char name)
    {
        auto* p = new DrawProbe();
        p->autorelease();
        p->out_ = out;
        p->name_ = name;
        return p;
    }
    void draw(eng::Renderer&, const eng::AffineTransform&) override { *out_ += name_; }

private:
    std::string* out_ = nullptr;
    char name_ = '?';
};

// The walk takes children with negative z, then the node itself, then the other children by z. An
// invisible node ends it for its whole subtree, which is why x is missing although x itself is
// visible.
TEST_F(NodeTest, VisitDrawsNegativeZBeforeTheParentAndSkipsHiddenSubtrees)
{
    std::string drawn;
    DrawProbe* root = DrawProbe::make(&drawn, 'R');
    DrawProbe* behind = DrawProbe::make(&drawn, 'b');
    DrawProbe* front = DrawProbe::make(&drawn, 'f');
    DrawProbe* hidden = DrawProbe::make(&drawn, 'h');
    root->addChild(front, 1);
    root->addChild(behind, -1);
    root->addChild(hidden, 0);
    hidden->addChild(DrawProbe::make(&drawn, 'x'));
    hidden->setVisible(false);
    root->visit(*eng::Renderer::getInstance(), eng::AffineTransform::IDENTITY);
    EXPECT_EQ(drawn, "bRf");
}

// Counts how often its colour hook runs.
class ColorProbe : public eng::Node {
public:
    ENG_CREATE_FUNC(ColorProbe)
    int updates = 0;

protected:
    void updateColor() override { ++updates; }
};

// A node's own opacity stays as set. The displayed one becomes own * parent / 255 while the parent
// cascades, and falls back to the own value when the cascade is switched off.
TEST_F(NodeTest, OpacityIsAByteAndCascadesOnlyWhenAskedTo)
{
    eng::Node* parent = eng::Node::create();
    ColorProbe* child = ColorProbe::create();
    parent->addChild(child);
    child->setOpacity(200);
    EXPECT_EQ(child->updates, 1);
    parent->setOpacity(128);
    EXPECT_EQ(child->getDisplayedOpacity(), 200); // no cascade by default
    parent->setCascadeOpacityEnabled(true);
    EXPECT_EQ(child->getOpacity(), 200);
    EXPECT_EQ(child->getDisplayedOpacity(), 100); // 200 * 128 / 255
    // The cascade has to reach the child's hook at least once; how often it runs is left open.
    EXPECT_GE(child->updates, 2);
    parent->setCascadeOpacityEnabled(false);
    EXPECT_EQ(child->getDisplayedOpacity(), 200);

    parent->setColor(eng::Color3B(255, 0, 128));
    parent->setCascadeColorEnabled(true);
    child->setColor(eng::Color3B(255, 255, 255));
    // Colour cascades per channel: white under (255, 0, 128) gives 255 * 255 / 255 = 255, then 0,
    // then 255 * 128 / 255 = 128.
    EXPECT_EQ(child->getDisplayedColor(), eng::Color3B(255, 0, 128));
    EXPECT_EQ(child->getColor(), eng::Color3B::WHITE);
}

TEST_F(NodeTest, CleanupRemovesActionsTimersAndListenersRecursively)
{
    eng::Scene* scene = startScene();
    eng::Node* parent = eng::Node::create();
    eng::Node* child = eng::Node::create();
    parent->addChild(child);
    scene->addChild(parent);
    int callbacks = 0;
    // Parent and child get the same action, timer and listener, so a leftover on the child would
    // show that cleanup did not go down the tree.
    for (eng::Node* n : {parent, child}) {
        n->runAction(eng::Sequence::create(eng::DelayTime::create(0.1f), eng::CallFunc::create([&] { ++callbacks; }),
                                           nullptr));
        n->schedule([&](float) { ++callbacks; }, 0.1f, "tick");
        auto* l = eng::EventListenerTouchOneByOne::create();
        l->onTouchBegan = [](eng::Touch*, eng::Event*) { return true; };
        director()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(l, n);
    }
    // Removal drops the scene's reference. This one keeps the parent, and through it the child,
    // alive for the checks below.
    eng::RefPtr<eng::Node> keep(parent);
    parent->removeFromParentAndCleanup(true);
    EXPECT_EQ(child->getNumberOfRunningActions(), 0u);
    EXPECT_FALSE(child->isScheduled("tick"));
    EXPECT_EQ(director()->getEventDispatcher()->getListenerCount(), 0u);
    frames(30);
    EXPECT_EQ(callbacks, 0);
}

// Without cleanup the action and the timer stay but freeze. 10 frames on stage, 20 off and 5 on
// again must give 15 ticks and 15 units, so the time away is not made up afterwards.
TEST_F(NodeTest, RemovalWithoutCleanupPausesAndReAddingResumes)
{
    eng::Scene* scene = startScene();
    eng::Node* n = eng::Node::create();
    eng::RefPtr<eng::Node> keep(n);
    scene->addChild(n);
    n->runAction(eng::MoveBy::create(1, eng::Vec2(60, 0)));
    int ticks = 0;
    n->schedule([&](float) { ++ticks; }, "tick");
    frames(10);
    n->removeFromParentAndCleanup(false);
    frames(20);
    EXPECT_EQ(ticks, 10);
    EXPECT_FLOAT_EQ(n->getPositionX(), 10);
    EXPECT_EQ(n->getNumberOfRunningActions(), 1u);
    scene->addChild(n);
    frames(5);
    EXPECT_EQ(ticks, 15);
    EXPECT_FLOAT_EQ(n->getPositionX(), 15);
}

// Neither running an action on a node off stage nor entering the stage moves the node; the first
// step comes with the next frame. 30 units in 0.5 s make that step 1 unit.
TEST_F(NodeTest, RunActionStartsPausedOffStageAndStepsNextFrame)
{
    eng::Scene* scene = startScene();
    eng::Node* n = eng::Node::create();
    n->runAction(eng::MoveBy::create(0.5f, eng::Vec2(30, 0)));
    EXPECT_EQ(n->getNumberOfRunningActions(), 1u);
    frames(3);
    EXPECT_FLOAT_EQ(n->getPositionX(), 0); // not running: paused
    scene->addChild(n);
    EXPECT_FLOAT_EQ(n->getPositionX(), 0); // entering does not step
    frames(1);
    EXPECT_FLOAT_EQ(n->getPositionX(), 1);
    n->stopAllActions();
    frames(1);
    EXPECT_FLOAT_EQ(n->getPositionX(), 1);
}

TEST_F(NodeTest, PauseHoldsForActionsTimersAndListenersAddedAfterIt)
{
    eng::Scene* scene = startScene();
    eng::Node* n = eng::Node::create();
    n->setContentSize(eng::Size(768, 1024));
    scene->addChild(n);
    n->pause();
    n->runAction(eng::MoveBy::create(1, eng::Vec2(60, 0)));
    int ticks = 0;
    n->schedule([&](float) { ++ticks; }, "tick");
    int touches = 0;
    auto* listener = eng::EventListenerTouchOneByOne::create();
    listener->onTouchBegan = [&](eng::Touch*, eng::Event*) { return ++touches > 0; };
    director()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, n);
    // The touch calls take effect in the next frame, so a tap includes one and adds a frame of
    // time to the counts below.
    auto tap = [this] {
        view()->handleTouchesBegin(0, 100, 100);
        view()->handleTouchesEnd(0, 100, 100);
        frames(1);
    };
    frames(5);
    tap();
    EXPECT_FLOAT_EQ(n->getPositionX(), 0);
    EXPECT_EQ(ticks, 0);
    EXPECT_EQ(touches, 0);

    n->resume();
    frames(5);
    tap();
    // 5 frames plus the one inside tap() make 6. The tap made during the pause is not delivered
    // late, or touches would be 2.
    EXPECT_FLOAT_EQ(n->getPositionX(), 6);
    EXPECT_EQ(ticks, 6);
    EXPECT_EQ(touches, 1);
}

} // namespace
