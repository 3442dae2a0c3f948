/*
 * Checks which listeners hear an event, in what order, and what makes the dispatcher leave one
 * out. A test builds a scene, registers listeners that note what they hear, hands touches, keys or
 * accelerometer readings to the view, runs a frame and compares the notes with an exact list.
 * Custom events go straight through the dispatcher and need no frame. A touch has two stages:
 * listeners are first asked to claim it, and those that do can then hear its moves and its end.
 * The last test checks how the view maps frame pixels to design units.
 */
#include "EngineFixture.h"

#include "platform/engine/EventAcceleration.h"
#include "platform/engine/EventCustom.h"
#include "platform/engine/EventDispatcher.h"
#include "platform/engine/EventKeyboard.h"
#include "platform/engine/EventListenerAcceleration.h"
#include "platform/engine/EventListenerCustom.h"
#include "platform/engine/EventListenerKeyboard.h"
#include "platform/engine/EventListenerTouchOneByOne.h"
#include "platform/engine/Layer.h"
#include "platform/engine/Touch.h"
#include "platform/host/Device.h"

#include <string>
#include <vector>

namespace {

using enginetest::EngineTest;
using Key = eng::EventKeyboard::KeyCode;

// Google Test makes a new fixture for each test, so log_ starts empty. TearDown resets the
// director while log_ still exists, which matters because the listeners write to it.
class EventTest : public EngineTest {
protected:
    eng::EventDispatcher* dispatcher() const { return director()->getEventDispatcher(); }

    // A touch listener on `node` that notes "began/moved/ended/cancelled <name>" and claims when `claim`.
    eng::EventListenerTouchOneByOne* listen(eng::Node* node, const std::string& name, bool claim = true,
                                            bool swallow = false)
    {
        // The callbacks are set before registration because a listener without onTouchBegan is
        // refused. They copy name and claim, which are gone by the time a touch arrives. A test
        // may replace onTouchBegan on the returned listener and keep the other callbacks.
        auto* listener = eng::EventListenerTouchOneByOne::create();
        listener->setSwallowTouches(swallow);
        listener->onTouchBegan = [this, name, claim](eng::Touch*, eng::Event*) {
            log_.push_back("began " + name);
            return claim;
        };
        listener->onTouchMoved = [this, name](eng::Touch*, eng::Event*) { log_.push_back("moved " + name); };
        listener->onTouchEnded = [this, name](eng::Touch*, eng::Event*) { log_.push_back("ended " + name); };
        listener->onTouchCancelled = [this, name](eng::Touch*, eng::Event*) { log_.push_back("cancelled " + name); };
        dispatcher()->addEventListenerWithSceneGraphPriority(listener, node);
        return listener;
    }

    // A whole touch in one frame: begin, a move of one unit, end. With plain listen() callbacks, a
    // claiming listener that stays active adds three notes, a declining one adds one.
    void tap(float x = 100, float y = 100)
    {
        view()->handleTouchesBegin(0, x, y);
        view()->handleTouchesMove(0, x + 1, y);
        view()->handleTouchesEnd(0, x + 1, y);
        frames(1);
    }

    std::vector<std::string> log_;
};

// expected lists one stage before the next: the began notes, then moved, then ended, front to back
// within each.
struct StackedCase {
    const char* what;
    bool claims[3];  // bottom, middle, top
    bool swallow[3]; // bottom, middle, top
    std::vector<std::string> expected;
};

// The listeners do not look at where the touch lands, so claim and swallow alone decide who hears
// it. Swallowing keeps a claimed touch from those behind, not from claimers in front: in the last
// case top and middle both follow it.
TEST_F(EventTest, ThreeStackedLayersAreAskedFrontMostFirstWithClaimAndSwallow)
{
    const StackedCase cases[] = {
        {"nobody claims: everyone is asked, top first, and nobody hears more",
         {false, false, false}, {true, true, true},
         {"began top", "began middle", "began bottom"}},
        {"everyone claims without swallowing: everyone follows the touch",
         {true, true, true}, {false, false, false},
         {"began top", "began middle", "began bottom", "moved top", "moved middle", "moved bottom", "ended top",
          "ended middle", "ended bottom"}},
        {"the top claims and swallows: it alone sees the touch",
         {true, true, true}, {false, false, true},
         {"began top", "moved top", "ended top"}},
        {"the top declines, the middle swallows: the bottom is never asked",
         {true, true, false}, {false, true, false},
         {"began top", "began middle", "moved middle", "ended middle"}},
        {"swallowing without claiming stops nothing",
         {true, false, false}, {false, false, true},
         {"began top", "began middle", "began bottom", "moved bottom", "ended bottom"}},
        {"a claimer without swallow lets a lower swallower end the chain",
         {true, true, true}, {false, true, false},
         {"began top", "began middle", "moved top", "moved middle", "ended top", "ended middle"}},
    };
    for (const StackedCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Called again for each case to reset the director and view, so layers of the previous
        // case cannot answer. log_ is not touched by it and needs its own clearing.
        SetUp();
        log_.clear();
        eng::Scene* scene = startScene();
        const char* names[3] = {"bottom", "middle", "top"};
        for (int i = 0; i < 3; ++i) {
            eng::Layer* layer = eng::Layer::create();
            scene->addChild(layer); // equal z: the later one is drawn on top
            listen(layer, names[i], c.claims[i], c.swallow[i]);
        }
        tap();
        EXPECT_EQ(log_, c.expected);
    }
}

TEST_F(EventTest, PriorityFollowsDrawOrderIncludingNegativeZAndGlobalZ)
{
    eng::Scene* scene = startScene();
    // Draw order: b (z -1), the scene, c (z -1 under a), a, e (z 1 under a), d; g (under b) has global z 1.
    eng::Node *a = eng::Node::create(), *b = eng::Node::create(), *c = eng::Node::create(),
              *d = eng::Node::create(), *e = eng::Node::create(), *g = eng::Node::create();
    // Children with a negative z are drawn before their parent, the others after it, and equal z
    // goes by arrival, so a comes before d. The global z of g lifts it out of b's subtree, above
    // the nodes left at global z 0.
    scene->addChild(a, 0);
    scene->addChild(b, -1);
    scene->addChild(d, 0);
    a->addChild(e, 1);
    a->addChild(c, -1);
    b->addChild(g);
    g->setGlobalZOrder(1);
    const std::pair<eng::Node*, const char*> nodes[] = {{scene, "scene"}, {a, "a"}, {b, "b"}, {c, "c"},
                                                        {d, "d"}, {e, "e"}, {g, "g"}};
    for (auto& [node, name] : nodes)
        listen(node, name, false);
    tap();
    // The draw order read backwards. Since everyone declines, the touch travels the whole way and
    // leaves one note per node.
    const std::vector<std::string> expected{"began g", "began d", "began e", "began a",
                                            "began c", "began scene", "began b"};
    EXPECT_EQ(log_, expected);

    // A new z order with the same value changes nothing; a new value puts the node on top of its z.
    log_.clear();
    a->setLocalZOrder(0);
    tap();
    EXPECT_EQ(log_, expected);
    log_.clear();
    // Leaving z 0 and coming back counts as a new arrival. a takes its subtree along, so e, a and
    // c are now asked before d, while g stays first.
    a->setLocalZOrder(1);
    a->setLocalZOrder(0); // now arrives after d
    tap();
    EXPECT_EQ(log_, (std::vector<std::string>{"began g", "began e", "began a", "began c", "began d",
                                              "began scene", "began b"}));
}

TEST_F(EventTest, FixedPrioritiesSurroundTheSceneGraph)
{
    eng::Scene* scene = startScene();
    listen(scene, "scene", false);
    auto fixed = [&](const std::string& name, int priority) {
        auto* l = eng::EventListenerTouchOneByOne::create();
        l->onTouchBegan = [this, name](eng::Touch*, eng::Event*) {
            log_.push_back(name);
            return false;
        };
        dispatcher()->addEventListenerWithFixedPriority(l, priority);
    };
    // Registration is out of order, so the expected list can come only from sorting: negative
    // priorities ascending, the scene graph, then positive ones ascending.
    fixed("after 2", 2);
    fixed("before -1", -1);
    fixed("after 1", 1);
    fixed("before -5", -5);
    tap();
    EXPECT_EQ(log_, (std::vector<std::string>{"before -5", "before -1", "began scene", "after 1", "after 2"}));
}

TEST_F(EventTest, PausedDisabledAndRemovedListenersAreSkipped)
{
    eng::Scene* scene = startScene();
    eng::Layer* bottom = eng::Layer::create();
    eng::Layer* middle = eng::Layer::create();
    eng::Layer* top = eng::Layer::create();
    scene->addChild(bottom);
    scene->addChild(middle);
    scene->addChild(top);
    listen(bottom, "bottom", false);
    listen(middle, "middle", false);
    auto* topListener = listen(top, "top", false);

    // Pausing a node silences its listener but keeps it registered; resume() below is enough to
    // bring it back.
    middle->pause();
    tap();
    EXPECT_EQ(log_, (std::vector<std::string>{"began top", "began bottom"}));

    log_.clear();
    middle->resume();
    topListener->setEnabled(false);
    tap();
    EXPECT_EQ(log_, (std::vector<std::string>{"began middle", "began bottom"}));

    // The top listener removes the middle layer while the touch is being dispatched.
    log_.clear();
    topListener->setEnabled(true);
    // middle is due right after top in the dispatch already under way, so it has to be skipped on
    // the spot and bottom still reached.
    topListener->onTouchBegan = [&](eng::Touch*, eng::Event*) {
        log_.push_back("began top");
        middle->removeFromParent();
        return false;
    };
    tap();
    EXPECT_EQ(log_, (std::vector<std::string>{"began top", "began bottom"}));
}

// The claim is known only once the callback returns, when its node has already left the scene. It
// must still count, or the touch would fall through to behind. No moved or ended note follows, as
// the listener went with its node.
TEST_F(EventTest, SwallowingListenerThatRemovesItsOwnNodeInBeganStillSwallows)
{
    eng::Scene* scene = startScene();
    eng::Layer* behind = eng::Layer::create();
    eng::Layer* front = eng::Layer::create();
    scene->addChild(behind);
    scene->addChild(front);
    listen(behind, "behind");
    auto* remover = listen(front, "front", true, true);
    remover->onTouchBegan = [&](eng::Touch*, eng::Event*) {
        log_.push_back("began front");
        front->removeFromParent();
        return true;
    };
    tap();
    EXPECT_EQ(log_, std::vector<std::string>{"began front"});
    log_.clear();
    tap(); // the front is gone: the touch reaches the layer behind
    EXPECT_EQ(log_, (std::vector<std::string>{"began behind", "moved behind", "ended behind"}));
}

TEST_F(EventTest, ClaimedTouchOfAPausedNodeIsNotFollowedAndAListenerAddedMidDispatchWaits)
{
    eng::Scene* scene = startScene();
    eng::Layer* layer = eng::Layer::create();
    scene->addChild(layer);
    listen(layer, "layer", true);
    view()->handleTouchesBegin(0, 10, 10);
    frames(1);
    // Claimed while running, paused before the move and the end come: an earlier claim does not
    // outweigh the pause.
    layer->pause();
    view()->handleTouchesMove(0, 20, 10);
    view()->handleTouchesEnd(0, 20, 10);
    frames(1);
    EXPECT_EQ(log_, std::vector<std::string>{"began layer"});

    log_.clear();
    layer->resume();
    auto* adder = eng::EventListenerTouchOneByOne::create();
    adder->onTouchBegan = [&](eng::Touch*, eng::Event*) {
        log_.push_back("began adder");
        eng::Node* late = eng::Node::create();
        // Priority -1 runs before the scene graph, and z 10 puts late in front of layer. Its
        // listener still has no say in the touch being dispatched, so no late note is expected.
        scene->addChild(late, 10);
        listen(late, "late", false);
        return false;
    };
    dispatcher()->addEventListenerWithFixedPriority(adder, -1);
    view()->handleTouchesBegin(0, 10, 10);
    view()->handleTouchesEnd(0, 10, 10);
    frames(1);
    EXPECT_EQ(log_, (std::vector<std::string>{"began adder", "began layer", "ended layer"}));
}

TEST_F(EventTest, StopPropagationEndsTheDispatch)
{
    eng::Scene* scene = startScene();
    eng::Layer* low = eng::Layer::create();
    eng::Layer* high = eng::Layer::create();
    scene->addChild(low);
    scene->addChild(high);
    listen(low, "low");
    auto* l = listen(high, "high");
    l->onTouchBegan = [&](eng::Touch*, eng::Event* event) {
        log_.push_back("began high");
        // high does not swallow, so stopping the event is what keeps low from being asked; without
        // a claim, low hears no move either. The stop ends with this began event: high still gets
        // its own move and end.
        event->stopPropagation();
        return true;
    };
    tap();
    EXPECT_EQ(log_, (std::vector<std::string>{"began high", "moved high", "ended high"}));
}

TEST_F(EventTest, GlobalSwitchDropsEventsAndStaysOffAcrossScenes)
{
    eng::Scene* scene = startScene();
    listen(scene, "first", true);
    std::vector<std::string> keys;
    auto* keyboard = eng::EventListenerKeyboard::create();
    keyboard->onKeyReleased = [&](Key, eng::Event*) { keys.push_back("released"); };
    dispatcher()->addEventListenerWithSceneGraphPriority(keyboard, scene);

    dispatcher()->setEnabled(false);
    view()->handleTouchesBegin(0, 1, 1);
    view()->queueKey(Key::KEY_BACK, false);
    frames(1);
    dispatcher()->setEnabled(true);
    frames(1); // nothing was kept for later
    // The begin of this touch was dropped, so nobody claimed it and its end has no one to go to.
    view()->handleTouchesEnd(0, 1, 1);
    frames(1);
    EXPECT_TRUE(log_.empty());
    EXPECT_TRUE(keys.empty());

    dispatcher()->setEnabled(false);
    eng::Scene* next = eng::Scene::create();
    // Registering works with the switch off, as the last tap proves. The first listener leaves
    // with its scene, so second answers alone.
    listen(next, "second", true);
    director()->replaceScene(next);
    frames(1);
    EXPECT_FALSE(dispatcher()->isEnabled());
    tap();
    EXPECT_TRUE(log_.empty());
    dispatcher()->setEnabled(true);
    tap();
    EXPECT_EQ(log_, (std::vector<std::string>{"began second", "moved second", "ended second"}));
}

TEST_F(EventTest, BackKeyArrivesOnReleaseAndEscapeIsTheSameKey)
{
    // The two names share one value, so a press sent as one and a release sent as the other arrive
    // as the same key.
    static_assert(Key::KEY_BACK == Key::KEY_ESCAPE);
    eng::Scene* scene = startScene();
    std::vector<std::pair<std::string, Key>> seen;
    auto* keyboard = eng::EventListenerKeyboard::create();
    keyboard->onKeyPressed = [&](Key k, eng::Event*) { seen.emplace_back("pressed", k); };
    keyboard->onKeyReleased = [&](Key k, eng::Event*) { seen.emplace_back("released", k); };
    dispatcher()->addEventListenerWithSceneGraphPriority(keyboard, scene);
    view()->queueKey(Key::KEY_BACK, true);
    frames(1);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].first, "pressed");
    view()->queueKey(Key::KEY_ESCAPE, false);
    frames(1);
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[1], std::make_pair(std::string("released"), Key::KEY_BACK));

    // A covered scene hears no keys.
    director()->pushScene(eng::Scene::create());
    // The frame lets the pushed scene take over before the key is queued.
    frames(1);
    view()->queueKey(Key::KEY_BACK, false);
    frames(1);
    EXPECT_EQ(seen.size(), 2u);
}

TEST_F(EventTest, AccelerometerAndCustomEventsReachTheirListeners)
{
    eng::Scene* scene = startScene();
    double x = 0, y = 0, z = 0;
    auto* acc = eng::EventListenerAcceleration::create([&](eng::Acceleration* a, eng::Event*) {
        x = a->x;
        y = a->y;
        z = a->z;
    });
    dispatcher()->addEventListenerWithSceneGraphPriority(acc, scene);
    // Switched off (as at start-up), readings are dropped.
    view()->queueAcceleration(9, 9, 9);
    frames(1);
    EXPECT_EQ(x, 0);
    eng::Device::setAccelerometerEnabled(true);
    view()->queueAcceleration(0.25, -0.5, 1);
    frames(1);
    EXPECT_EQ(x, 0.25);
    EXPECT_EQ(y, -0.5);
    EXPECT_EQ(z, 1);
    // A reading queued while on but dispatched after switching off is dropped too.
    view()->queueAcceleration(2, 2, 2);
    // The switch counts when the reading is dispatched, not just when it is queued, so x keeps
    // 0.25.
    eng::Device::setAccelerometerEnabled(false);
    frames(1);
    EXPECT_EQ(x, 0.25);

    int payload = 7, received = 0;
    std::vector<std::string> order;
    dispatcher()->addCustomEventListener("ping", [&](eng::EventCustom* e) {
        order.push_back("one");
        received = *static_cast<int*>(e->getUserData());
    });
    auto* second = eng::EventListenerCustom::create("ping", [&](eng::EventCustom*) { order.push_back("two"); });
    dispatcher()->addEventListenerWithFixedPriority(second, 1);
    dispatcher()->addCustomEventListener("other", [&](eng::EventCustom*) { order.push_back("other"); });
    // Listeners run during this call, without a frame, so a pointer to a local payload is still
    // good when read.
    dispatcher()->dispatchCustomEvent("ping", &payload);
    EXPECT_EQ(received, 7);
    EXPECT_EQ(order, (std::vector<std::string>{"one", "two"}));
    // Removal goes by name and takes both listeners, including the one registered by hand with a
    // fixed priority.
    dispatcher()->removeCustomEventListeners("ping");
    dispatcher()->dispatchCustomEvent("ping", &payload);
    EXPECT_EQ(order.size(), 2u);
}

TEST_F(EventTest, ListenerRegistrationRules)
{
    eng::Scene* scene = startScene();
    // Has to exist before the first refusal: each of the two refused calls writes one line,
    // counted below.
    enginetest::LogCapture capture;
    auto* empty = eng::EventListenerTouchOneByOne::create();
    dispatcher()->addEventListenerWithSceneGraphPriority(empty, scene); // no onTouchBegan: refused
    EXPECT_EQ(dispatcher()->getListenerCount(), 0u);
    auto* l = listen(scene, "scene", false);
    dispatcher()->addEventListenerWithSceneGraphPriority(l, scene); // twice: refused
    EXPECT_EQ(dispatcher()->getListenerCount(), 1u);
    eng::Node* other = eng::Node::create();
    scene->addChild(other);
    // A listener can be registered once, so a second node needs a clone. The clone keeps the
    // callbacks, which is why "began scene" comes twice later.
    dispatcher()->addEventListenerWithSceneGraphPriority(l->clone(), other);
    EXPECT_EQ(dispatcher()->getListenerCount(), 2u);
    EXPECT_EQ(capture.lines().size(), 2u);

    // A node that is not running gets its listener paused until it enters.
    eng::Node* offstage = eng::Node::create();
    // Holds the node while it has no parent. It also outlasts the removal at the end, so the
    // unregistering there comes from the cleanup and not from the node's destruction.
    eng::RefPtr<eng::Node> keep(offstage);
    listen(offstage, "offstage", false);
    log_.clear();
    tap();
    EXPECT_EQ(log_, (std::vector<std::string>{"began scene", "began scene"}));
    log_.clear();
    scene->addChild(offstage);
    tap();
    // Entering the scene woke the listener. offstage arrived last at z 0, so it is asked first.
    EXPECT_EQ(log_, (std::vector<std::string>{"began offstage", "began scene", "began scene"}));
    // Cleanup on removal unregisters it.
    offstage->removeFromParent();
    EXPECT_EQ(dispatcher()->getListenerCount(), 2u);
}

TEST_F(EventTest, TouchCarriesStartPreviousAndViewLocations)
{
    eng::Scene* scene = startScene();
    std::vector<eng::Vec2> seen;
    auto* l = eng::EventListenerTouchOneByOne::create();
    l->onTouchBegan = [&](eng::Touch* t, eng::Event*) {
        seen.push_back(t->getLocation());
        seen.push_back(t->getLocationInView());
        return true;
    };
    l->onTouchMoved = [&](eng::Touch* t, eng::Event*) {
        seen.push_back(t->getPreviousLocation());
        seen.push_back(t->getDelta());
    };
    l->onTouchEnded = [&](eng::Touch* t, eng::Event*) {
        seen.push_back(t->getStartLocation());
        seen.push_back(t->getLocation());
    };
    dispatcher()->addEventListenerWithSceneGraphPriority(l, scene);
    // y counts up from the bottom, the in-view location down from the top: 1024 - 1000 = 24.
    // Moving to (110, 990) gives the delta (10, -10), and the end still knows the start.
    view()->handleTouchesBegin(3, 100, 1000);
    view()->handleTouchesMove(3, 110, 990);
    view()->handleTouchesEnd(3, 120, 980);
    view()->handleTouchesMove(3, 1, 1); // after the end: dropped
    frames(1);
    const std::vector<eng::Vec2> expected{{100, 1000}, {100, 24}, {100, 1000}, {10, -10}, {100, 1000}, {120, 980}};
    EXPECT_EQ(seen, expected);
}

struct ViewCase {
    const char* what;
    eng::ResolutionPolicy policy;
    eng::Size frame;
    eng::Vec2 framePoint; // pixels, origin top-left
    eng::Vec2 design;     // design units, origin bottom-left
};

// SHOW_ALL takes the smaller of 1536 / 768 = 2 and 1024 / 1024 = 1, leaving bars of (1536 - 768) /
// 2 = 384 pixels, so design (0, 0) falls on pixel (384, 1024). In the stretched case y runs at
// half size: (512 - 256) / 0.5 = 512.
TEST_F(EventTest, ViewMapsFramePixelsToDesignUnits)
{
    const ViewCase cases[] = {
        {"exact fit at half size, top-left corner", eng::ResolutionPolicy::EXACT_FIT, {384, 512}, {0, 0}, {0, 1024}},
        {"exact fit at half size, bottom-right corner", eng::ResolutionPolicy::EXACT_FIT, {384, 512}, {384, 512}, {768, 0}},
        {"exact fit stretches each axis", eng::ResolutionPolicy::EXACT_FIT, {768, 512}, {384, 256}, {384, 512}},
        {"show all letterboxes a wide frame", eng::ResolutionPolicy::SHOW_ALL, {1536, 1024}, {384, 1024}, {0, 0}},
    };
    for (const ViewCase& c : cases) {
        SCOPED_TRACE(c.what);
        eng::GLView* v = eng::GLView::createWithFrameSize("view", c.frame);
        v->setDesignResolutionSize(768, 1024, c.policy);
        EXPECT_EQ(v->convertToDesign(c.framePoint), c.design);
        EXPECT_EQ(v->convertToFrame(c.design), c.framePoint);
        EXPECT_EQ(v->getVisibleSize(), eng::Size(768, 1024));
    }
    // The views made in the loop were not given to the director, so its own size is unchanged.
    EXPECT_EQ(director()->getWinSize(), eng::Size(768, 1024));
}

} // namespace
