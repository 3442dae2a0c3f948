/*
 * Checks how the director stacks, swaps and drops scenes, and in what order one frame does its
 * work. ProbeScene counts its ticks and touches and writes enter, exit and cleanup into a journal,
 * which the tests compare with the expected sequence. A requested scene change takes effect at the
 * end of the next frame, so a push, pop or replace is followed by frames(1) before its result is
 * read, and the old top scene still runs during that frame. Later tests cover releasing idle
 * sounds, pausing, stopping animation and a full reset.
 */
#include "EngineFixture.h"

#include "platform/audio/RecordingAudioBackend.h"
#include "platform/audio/SimpleAudioEngine.h"

#include "platform/engine/ActionInterval.h"
#include "platform/engine/ActionManager.h"
#include "platform/engine/EventDispatcher.h"
#include "platform/engine/EventListenerTouchOneByOne.h"
#include "platform/engine/MoveBy.h"
#include "platform/engine/RepeatForever.h"
#include "platform/engine/Scheduler.h"

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <thread>
#include <vector>

namespace {

using enginetest::EngineTest;

// A scene that counts its own timer calls, moves by 1 unit per frame through an action, takes every touch
// and records its life cycle, so a test can tell exactly what ran while it was covered.
class ProbeScene : public eng::Scene {
public:
    // The journal must be given and must outlive the scene's last life-cycle call, because
    // onEnter(), onExit() and cleanup() write to it without a null check. The destroyed flag is
    // optional. The scene comes back autoreleased, so the caller hands it to the director or holds
    // it in a RefPtr.
    static ProbeScene* make(const std::string& name, std::vector<std::string>* journal, bool* destroyed = nullptr)
    {
        auto* scene = new ProbeScene();
        scene->init();
        scene->autorelease();
        scene->name_ = name;
        scene->journal_ = journal;
        scene->destroyed_ = destroyed;
        scene->mover = eng::Node::create();
        scene->addChild(scene->mover);
        // One move lasts one frame and covers 1 unit, so the mover's x equals the number of frames
        // in which the scene's actions ran.
        scene->mover->runAction(eng::RepeatForever::create(eng::MoveBy::create(1.0f / 60, eng::Vec2(1, 0))));
        // The timer and the listener capture the scene as a plain pointer. They add no reference
        // that would keep it alive, which the tests of the destroyed flag rely on.
        scene->schedule([scene](float) { ++scene->ticks; }, "tick");
        auto* listener = eng::EventListenerTouchOneByOne::create();
        listener->onTouchBegan = [scene](eng::Touch*, eng::Event*) {
            ++scene->touches;
            return false;
        };
        scene->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, scene);
        return scene;
    }
    // Sets the caller's flag, the way a test can see that the last reference is gone without
    // touching the dead scene.
    ~ProbeScene() override
    {
        if (destroyed_)
            *destroyed_ = true;
    }
    void onEnter() override
    {
        // The base call comes first here and in the two methods below, so a journal entry stands
        // for a step that is already done.
        eng::Scene::onEnter();
        journal_->push_back("enter " + name_);
    }
    void onExit() override
    {
        eng::Scene::onExit();
        journal_->push_back("exit " + name_);
    }
    void cleanup() override
    {
        eng::Scene::cleanup();
        journal_->push_back("cleanup " + name_);
    }

    eng::Node* mover = nullptr;
    int ticks = 0;
    int touches = 0;

private:
    std::string name_;
    std::vector<std::string>* journal_ = nullptr;
    bool* destroyed_ = nullptr;
};

class SceneStackTest : public EngineTest {
protected:
    // Runs no frame itself. The touch reaches a listener in the next frame the test runs.
    void tap()
    {
        view()->handleTouchesBegin(0, 10, 10);
        view()->handleTouchesEnd(0, 10, 10);
    }
    std::vector<std::string> journal_;
};

// A covered scene exits without cleanup, so its timer and action stay and go on from the same
// count later. A popped scene exits, is cleaned up, and then the one below enters again.
TEST_F(SceneStackTest, CoveredScenesPauseAndResumeUnchangedThroughNestedPushAndPop)
{
    ProbeScene* a = ProbeScene::make("A", &journal_);
    director()->runWithScene(a);
    frames(1); // A enters at the end of this frame
    frames(10);
    EXPECT_EQ(a->ticks, 10);
    EXPECT_FLOAT_EQ(a->mover->getPositionX(), 10);

    ProbeScene* b = ProbeScene::make("B", &journal_);
    director()->pushScene(b);
    frames(1); // A still runs this frame; the push lands at its end
    EXPECT_EQ(director()->getRunningScene(), b);
    frames(5);
    ProbeScene* c = ProbeScene::make("C", &journal_);
    director()->pushScene(c);
    frames(1);
    tap();
    frames(20);
    // C is read before the pop below, which gives up the stack's reference to it.
    EXPECT_EQ(c->touches, 1);
    EXPECT_EQ(b->touches, 0);
    EXPECT_EQ(a->touches, 0);
    EXPECT_EQ(b->ticks, 6); // five frames + the one in which C was pushed
    // 10 frames alone plus the one in which B was pushed.
    EXPECT_EQ(a->ticks, 11);
    EXPECT_FLOAT_EQ(a->mover->getPositionX(), 11);

    director()->popScene();
    frames(1);
    EXPECT_EQ(director()->getRunningScene(), b);
    frames(4);
    tap();
    frames(1);
    // 6 from before, the frame in which C was popped does not count, then 4 and 1 more make 11.
    EXPECT_EQ(b->ticks, 11);
    EXPECT_FLOAT_EQ(b->mover->getPositionX(), 11);
    EXPECT_EQ(b->touches, 1);

    director()->popScene();
    frames(1);
    EXPECT_EQ(director()->getRunningScene(), a);
    frames(9);
    // 11 + 9: the frame in which B was popped still belonged to B.
    EXPECT_EQ(a->ticks, 20);
    EXPECT_FLOAT_EQ(a->mover->getPositionX(), 20);
    EXPECT_EQ(director()->getSceneCount(), 1u);

    const std::vector<std::string> expected{"enter A", "exit A", "enter B", "exit B", "enter C", "exit C",
                                            "cleanup C", "enter B", "exit B", "cleanup B", "enter A"};
    EXPECT_EQ(journal_, expected);
}

// A replace asked for inside a timer must not pull the scene away under the scheduler. A stays the
// running scene, its later timer still fires, and the swap follows after that.
TEST_F(SceneStackTest, SceneChangesWaitForTheEndOfTheFrameAfterTimers)
{
    ProbeScene* a = ProbeScene::make("A", &journal_);
    director()->runWithScene(a);
    frames(1);
    ProbeScene* b = ProbeScene::make("B", &journal_);
    // B is autoreleased and reaches the director only when the timer fires, so the test holds it
    // until then.
    eng::RefPtr<ProbeScene> keepB(b);
    a->scheduleOnce(
        [&](float) {
            director()->replaceScene(b);
            journal_.push_back("asked");
            EXPECT_EQ(director()->getRunningScene(), a);
        },
        0, "swap");
    a->scheduleOnce([&](float) { journal_.push_back("later timer"); }, 0, "after");
    frames(1);
    EXPECT_EQ(director()->getRunningScene(), b);
    const std::vector<std::string> expected{"enter A", "asked", "later timer", "exit A", "cleanup A", "enter B"};
    EXPECT_EQ(journal_, expected);
}

// A row starts from the stack A, B. The expected stack is listed bottom first, and the cleaned-up
// names are in alphabetical order because the result is sorted before it is compared.
struct StackCase {
    const char* what;
    std::vector<std::string> ops; // "push X", "pop", "replace X", "root"
    std::vector<std::string> expectedStack;
    std::vector<std::string> cleanedUp;
};

TEST_F(SceneStackTest, ChangesAskedInOneFrameApplyInOrder)
{
    // In the last row N takes B's place and is then popped, so A is left and both B and N are
    // cleaned up, although N never had a frame of its own.
    const StackCase cases[] = {
        {"pop then push leaves the scene below and the new one", {"pop", "push N"}, {"A", "N"}, {"B"}},
        {"push then pop changes nothing but drops the pushed scene", {"push N", "pop"}, {"A", "B"}, {"N"}},
        {"two replaces: only the last arrives", {"replace N", "replace M"}, {"A", "M"}, {"B", "N"}},
        {"push twice keeps both", {"push N", "push M"}, {"A", "B", "N", "M"}, {}},
        {"pop to root cleans every scene above it", {"root"}, {"A"}, {"B"}},
        {"replace then pop returns to the scene below", {"replace N", "pop"}, {"A"}, {"B", "N"}},
    };
    for (const StackCase& c : cases) {
        SCOPED_TRACE(c.what);
        director()->reset();
        std::vector<std::string> journal;
        // These references keep the scenes alive after the director has dropped them, so their
        // pointers stay valid for the comparison during the walk.
        std::map<std::string, eng::RefPtr<ProbeScene>> scenes;
        for (const char* name : {"A", "B", "N", "M"})
            scenes[name] = ProbeScene::make(name, &journal);
        director()->runWithScene(scenes["A"]);
        frames(1);
        director()->pushScene(scenes["B"]);
        frames(1);
        // Drops the entries of the setup, so the journal starts with what the operations cause.
        journal.clear();
        // The operations run with no frame between them and queue up. The name follows the prefix:
        // substr(5) skips "push ", substr(8) skips "replace ".
        for (const std::string& op : c.ops) {
            if (op == "pop")
                director()->popScene();
            else if (op == "root")
                director()->popToRootScene();
            else if (op.rfind("push ", 0) == 0)
                director()->pushScene(scenes[op.substr(5)]);
            else
                director()->replaceScene(scenes[op.substr(8)]);
        }
        EXPECT_TRUE(director()->hasPendingSceneChange());
        frames(1);
        // Walk the stack by popping it, top first.
        std::vector<std::string> stack;
        // The count is taken once, before the popping starts. Names are inserted at the front,
        // which turns the top-first walk into a bottom-first list.
        for (std::size_t n = director()->getSceneCount(); n > 0; --n) {
            for (auto& [name, scene] : scenes)
                if (director()->getRunningScene() == scene.get())
                    stack.insert(stack.begin(), name);
            director()->popScene();
            frames(1);
        }
        EXPECT_EQ(stack, c.expectedStack);
        std::vector<std::string> cleaned;
        // The walk above has added cleanups of its own. Those caused by the operations come first,
        // so reading stops at the expected number: after pop and push N the journal has B, then N
        // and A from the walk, and just B is taken.
        for (std::size_t i = 0; i < journal.size() && cleaned.size() < c.cleanedUp.size(); ++i)
            if (journal[i].rfind("cleanup ", 0) == 0)
                cleaned.push_back(journal[i].substr(8));
        std::sort(cleaned.begin(), cleaned.end());
        EXPECT_EQ(cleaned, c.cleanedUp);
    }
}

TEST_F(SceneStackTest, ReplacedSceneIsReleasedAndPoppingTheLastSceneEnds)
{
    bool destroyed = false;
    // The test keeps no reference to A, so the flag shows that the director has let go of it once
    // B is in place.
    director()->runWithScene(ProbeScene::make("A", &journal_, &destroyed));
    frames(1);
    director()->replaceScene(ProbeScene::make("B", &journal_));
    frames(1);
    EXPECT_TRUE(destroyed);
    EXPECT_FALSE(director()->isEndRequested());
    director()->popScene();
    frames(1);
    EXPECT_EQ(director()->getRunningScene(), nullptr);
    EXPECT_TRUE(director()->isEndRequested());
}

TEST_F(SceneStackTest, LeavingASceneReleasesTheSoundsNothingPlays)
{
    // The backend is handed over as a unique_ptr, so the count lives outside it and is reached
    // through a pointer.
    struct CountingAudio : eng::RecordingAudioBackend {
        int* releases;
        explicit CountingAudio(int* count) : releases(count) {}
        void releaseIdleEffects() override { ++*releases; }
    };
    int releases = 0;
    eng::SimpleAudioEngine::getInstance()->setBackend(std::make_unique<CountingAudio>(&releases));
    // The steps build on each other: the pop needs the push before it. The number is the running
    // total after the step, not the calls made by that step.
    struct Step { const char* what; std::function<void()> change; int releases; };
    const Step steps[] = {
        {"the first scene", [] { director()->runWithScene(eng::Scene::create()); }, 0},
        {"a push covers, leaves nothing", [] { director()->pushScene(eng::Scene::create()); }, 0},
        {"a pop", [] { director()->popScene(); }, 1},
        {"a replace", [] { director()->replaceScene(eng::Scene::create()); }, 2},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        step.change();
        frames(1);
        EXPECT_EQ(releases, step.releases);
    }
    // The audio engine is shared between tests and its backend points at the local count, so it is
    // ended before the test returns.
    eng::SimpleAudioEngine::end();
}

// The three are asked for in the reverse of the expected order, timer, touch, work, so the result
// cannot come from the order of asking.
TEST_F(SceneStackTest, FrameRunsGameThreadWorkThenInputThenTheSchedulerPass)
{
    eng::Scene* scene = startScene();
    std::vector<std::string> order;
    auto* listener = eng::EventListenerTouchOneByOne::create();
    listener->onTouchBegan = [&](eng::Touch*, eng::Event*) {
        order.push_back("touch");
        return false;
    };
    director()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, scene);
    scene->scheduleOnce([&](float) { order.push_back("timer"); }, 0, "t");
    view()->handleTouchesBegin(1, 5, 5);
    std::thread worker([&] { director()->runOnGameThread([&] { order.push_back("work"); }); });
    // Joining first makes sure the work is queued before the frame. The empty list then shows that
    // neither the work nor the touch ran at once.
    worker.join();
    EXPECT_TRUE(order.empty());
    frames(1);
    EXPECT_EQ(order, (std::vector<std::string>{"work", "touch", "timer"}));
}

// pause() holds back timers and actions, while touches and scene changes go on. stopAnimation()
// goes further and makes the frame do nothing.
TEST_F(SceneStackTest, DirectorPauseStopsTheSchedulerButNotInputOrSceneChanges)
{
    ProbeScene* a = ProbeScene::make("A", &journal_);
    director()->runWithScene(a);
    frames(1);
    director()->pause();
    tap();
    frames(10);
    EXPECT_EQ(a->ticks, 0);
    EXPECT_FLOAT_EQ(a->mover->getPositionX(), 0);
    EXPECT_EQ(a->touches, 1);
    ProbeScene* b = ProbeScene::make("B", &journal_);
    director()->replaceScene(b);
    frames(1);
    EXPECT_EQ(director()->getRunningScene(), b);
    director()->resume();
    frames(2);
    EXPECT_EQ(b->ticks, 2);
    // While animation is stopped (the app is in the background) frames do nothing at all.
    director()->stopAnimation();
    frames(5);
    EXPECT_EQ(b->ticks, 2);
    director()->startAnimation();
    frames(1);
    // One tick for one frame: the 5 frames skipped while stopped are not made up.
    EXPECT_EQ(b->ticks, 3);
}

// Leaves something of each kind behind first: two scenes on the stack, a pending replace, a
// disabled dispatcher, a paused director and queued work.
TEST_F(SceneStackTest, ResetLeavesAFreshEngine)
{
    bool destroyedA = false, destroyedB = false;
    director()->runWithScene(ProbeScene::make("A", &journal_, &destroyedA));
    frames(1);
    director()->pushScene(ProbeScene::make("B", &journal_, &destroyedB));
    frames(1);
    director()->replaceScene(ProbeScene::make("C", &journal_)); // still pending
    director()->getEventDispatcher()->setEnabled(false);
    director()->pause();
    // Fails if it runs at all. The frames after the reset below would carry it out if the queue
    // had been kept.
    director()->runOnGameThread([] { ADD_FAILURE() << "queued work survived the reset"; });

    director()->reset();
    EXPECT_TRUE(destroyedA);
    EXPECT_TRUE(destroyedB);
    EXPECT_EQ(director()->getRunningScene(), nullptr);
    EXPECT_EQ(director()->getSceneCount(), 0u);
    EXPECT_FALSE(director()->hasPendingSceneChange());
    EXPECT_EQ(director()->getScheduler()->getTimerCount(), 0u);
    EXPECT_EQ(director()->getEventDispatcher()->getListenerCount(), 0u);
    EXPECT_TRUE(director()->getEventDispatcher()->isEnabled());
    EXPECT_FALSE(director()->isPaused());
    EXPECT_EQ(director()->getOpenGLView(), nullptr);

    // The action pass still works after a reset.
    eng::Scene* scene = eng::Scene::create();
    director()->runWithScene(scene);
    frames(1);
    eng::Node* n = eng::Node::create();
    scene->addChild(n);
    // 6 units in 0.1 s take 6 frames. If the reset had dropped the action pass from the scheduler
    // for good, the node would stay at 0.
    n->runAction(eng::MoveBy::create(0.1f, eng::Vec2(6, 0)));
    frames(6);
    EXPECT_FLOAT_EQ(n->getPositionX(), 6);
}

} // namespace
