// The two custom action steps, alone and inside sequences, spawns and repeats: SoundAction stops its
// effect at its natural end (never when removed) and AddAnimation queues after the current entry.
#include "FrameFixture.h"
#include "TestSkeleton.h"

#include "frame/AddAnimation.h"
#include "frame/SceneToolkit.h"
#include "frame/SoundAction.h"
#include "platform/engine/DelayTime.h"
#include "platform/engine/Layer.h"
#include "platform/engine/Repeat.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Sequence.h"
#include "platform/engine/Spawn.h"

using Op = eng::RecordingAudioBackend::Op;

class ActionStepsTest : public FrameTest {
protected:
    void SetUp() override
    {
        FrameTest::SetUp();
        scene_ = eng::Scene::create();
        layer_ = eng::Layer::create();
        scene_->addChild(layer_);
        node_ = eng::Node::create();
        layer_->addChild(node_);
        eng::Director::getInstance()->runWithScene(scene_);
        step();
    }

    // Ids of the effects played, and of those stopped by request, in order.
    std::vector<unsigned> ids(Op op)
    {
        std::vector<unsigned> out;
        for (const auto& e : audio()->events())
            if (e.op == op && e.accepted)
                out.push_back(e.id);
        return out;
    }
    bool playing(unsigned id) const { return eng::SimpleAudioEngine::getInstance()->isEffectPlaying(id); }

    eng::Scene* scene_ = nullptr;
    eng::Layer* layer_ = nullptr;
    eng::Node* node_ = nullptr;
};

TEST_F(ActionStepsTest, SoundStepSoundsExactlyAsLongAsItLasts)
{
    struct SoundCase {
        const char* what;
        const char* file;
        float duration;
        int loop;
        int framesPlaying;   // still sounding after this many frames
        int framesStopped;   // stopped (by the step or by its own end) after this many
        bool stoppedByStep;  // the step's stop reached the effect while it sounded
    };
    const SoundCase kCases[] = {
        {"looped effect for 0.5 s", "Loop.mp3", 0.5f, 1, 29, 30, true},
        {"one-shot longer than the step is cut", "Long.mp3", 0.5f, 0, 29, 30, true},
        {"one-shot shorter than the step plays to its end", "Short.mp3", 1.0f, 0, 11, 13, false},
        {"zero-length step stops at once", "Loop.mp3", GetAnimationDuration(nullptr, "none"), 1, 0, 1, true},
    };
    for (const SoundCase& c : kCases) {
        SCOPED_TRACE(c.what);
        audio()->clearEvents();
        SoundAction* sound = SoundAction::create(c.file, c.duration, c.loop);
        ASSERT_NE(sound, nullptr);
        EXPECT_EQ(sound->getID(), 0u) << "nothing played before the start";
        node_->runAction(sound);
        const unsigned id = sound->getID();
        ASSERT_EQ(ids(Op::PlayEffect), std::vector<unsigned>{id}) << "played at the start";
        EXPECT_EQ(audio()->events()[0].loop, c.loop != 0);
        step(c.framesPlaying);
        EXPECT_TRUE(playing(id));
        step(c.framesStopped - c.framesPlaying);
        EXPECT_FALSE(playing(id));
        step(70);
        EXPECT_EQ(ids(Op::StopEffect), std::vector<unsigned>{id}) << "stopped once, at its natural end";
        if (!c.stoppedByStep) {
            bool ended = false;
            for (const auto& e : audio()->events())
                ended = ended || (e.op == Op::EffectEnded && e.id == id);
            EXPECT_TRUE(ended) << "the file ended by itself first";
        }
    }
}

TEST_F(ActionStepsTest, SoundStepsInsideContainers)
{
    // Two steps of the same file in one sequence play it twice, one after the other.
    node_->runAction(eng::Sequence::create(SoundAction::create("Loop.mp3", 0.3f, 1),
                                           SoundAction::create("Loop.mp3", 0.3f, 1), nullptr));
    step(18);
    auto plays = ids(Op::PlayEffect);
    ASSERT_EQ(plays.size(), 2u);
    EXPECT_NE(plays[0], plays[1]);
    EXPECT_EQ(ids(Op::StopEffect), std::vector<unsigned>{plays[0]});
    EXPECT_TRUE(playing(plays[1]));
    step(18);
    EXPECT_EQ(ids(Op::StopEffect), plays);

    // The same step repeated stops its own previous effect before it plays again.
    audio()->clearEvents();
    node_->runAction(eng::Repeat::create(SoundAction::create("Loop.mp3", 0.2f, 1), 3));
    step(36);
    plays = ids(Op::PlayEffect);
    ASSERT_EQ(plays.size(), 3u);
    // Each round ends with the repeat's stop and starts again with the step's own stop of the same id.
    auto stops = ids(Op::StopEffect);
    stops.erase(std::unique(stops.begin(), stops.end()), stops.end());
    EXPECT_EQ(stops, plays);
    for (unsigned id : plays)
        EXPECT_FALSE(playing(id));
    // Every play of round n + 1 comes after the stop of round n.
    std::vector<Op> order;
    for (const auto& e : audio()->events())
        if (e.op == Op::PlayEffect || e.op == Op::StopEffect)
            order.push_back(e.op);
    EXPECT_EQ(order.front(), Op::PlayEffect);
    for (std::size_t i = 1; i < order.size(); ++i) {
        if (order[i] == Op::PlayEffect) {
            EXPECT_EQ(order[i - 1], Op::StopEffect) << i;
        }
    }

    // In a spawn the step stops at its own end, not the spawn's.
    audio()->clearEvents();
    auto* sound = SoundAction::create("Loop.mp3", 0.5f, 1);
    node_->runAction(eng::Spawn::create(sound, eng::DelayTime::create(1.0f), nullptr));
    step(30);
    EXPECT_FALSE(playing(sound->getID()));
    EXPECT_EQ(node_->getNumberOfRunningActions(), 1u) << "the spawn goes on";
}

TEST_F(ActionStepsTest, RemovingASoundStepLetsItsEffectPlayOn)
{
    struct RemoveCase {
        const char* what;
        void (*remove)(eng::Node*);
    };
    const RemoveCase kCases[] = {
        {"node's actions stopped", [](eng::Node* n) { n->stopAllActions(); }},
        {"node removed with cleanup", [](eng::Node* n) { n->removeFromParent(); }},
    };
    for (const RemoveCase& c : kCases) {
        SCOPED_TRACE(c.what);
        eng::Node* holder = eng::Node::create();
        layer_->addChild(holder);
        auto* sound = SoundAction::create("Loop.mp3", 0.5f, 1);
        holder->runAction(eng::Sequence::create(sound, eng::DelayTime::create(1), nullptr));
        step(10);
        const unsigned id = sound->getID();  // the step is freed with its removal
        c.remove(holder);
        step(60);
        EXPECT_TRUE(playing(id)) << "screens stop all effects themselves";
        eng::SimpleAudioEngine::getInstance()->stopAllEffects();
    }
}

TEST_F(ActionStepsTest, SoundStepCopiesAndEdges)
{
    SoundAction* sound = SoundAction::create("Loop.mp3", 0.75f, 2);
    EXPECT_EQ(sound->getIDD(), 2) << "the loop value as given";
    EXPECT_EQ(sound->getFileName(), "Loop.mp3");
    for (SoundAction* copy : {sound->clone(), sound->reverse()}) {
        ASSERT_NE(copy, nullptr);
        EXPECT_NE(copy, sound);
        EXPECT_EQ(copy->getFileName(), "Loop.mp3");
        EXPECT_FLOAT_EQ(copy->getDuration(), 0.75f);
        EXPECT_EQ(copy->getIDD(), 2);
        EXPECT_EQ(copy->getID(), 0u);
    }

    // A file that cannot be played: no sound and no crash, before or at the end.
    SoundAction* missing = SoundAction::create("NoSuchSound.mp3", 0.1f, 0);
    node_->runAction(missing);
    EXPECT_EQ(missing->getID(), eng::kInvalidAudioId);
    step(10);
    EXPECT_TRUE(audio()->playingEffects().empty());
}

class AddAnimationTest : public ActionStepsTest {
protected:
    void SetUp() override
    {
        ActionStepsTest::SetUp();
        skeleton_ = makeTestSkeleton({"body"}, {{"A", 1.0f}, {"B", 0.5f}, {"C", 0.25f}});
        ASSERT_NE(skeleton_, nullptr);
        layer_->addChild(skeleton_);
    }
    std::vector<std::string> track0() const
    {
        std::vector<std::string> names;
        for (eng::TrackEntry* e = skeleton_->getCurrent(0); e; e = e->getNext())
            names.push_back(e->getAnimation()->getName());
        return names;
    }
    eng::SkeletonAnimation* skeleton_ = nullptr;
};

TEST_F(AddAnimationTest, QueuesAfterTheCurrentEntryOncePerStart)
{
    struct QueueCase {
        const char* what;
        std::function<eng::FiniteTimeAction*(eng::SkeletonAnimation*)> make;
        int frames;
        std::vector<std::string> track;
    };
    const QueueCase kCases[] = {
        {"alone", [](auto* s) { return AddAnimation::create(s, "B", false); }, 1, {"A", "B"}},
        {"after a delay in a sequence",
         [](auto* s) { return eng::Sequence::create(eng::DelayTime::create(0.2f), AddAnimation::create(s, "B", false),
                                                    eng::DelayTime::create(0.1f), nullptr); },
         13, {"A", "B"}},
        {"two in one sequence keep their order",
         [](auto* s) { return eng::Sequence::create(AddAnimation::create(s, "B", false),
                                                    AddAnimation::create(s, "C", false), nullptr); },
         1, {"A", "B", "C"}},
        {"once per repetition",
         [](auto* s) { return eng::Repeat::create(eng::Sequence::create(eng::DelayTime::create(0.1f),
                                                                        AddAnimation::create(s, "C", false), nullptr), 3); },
         19, {"A", "C", "C", "C"}},
        {"an unknown name changes nothing", [](auto* s) { return AddAnimation::create(s, "Nope", false); }, 1, {"A"}},
    };
    for (const QueueCase& c : kCases) {
        SCOPED_TRACE(c.what);
        skeleton_->setAnimation(0, "A", false);
        skeleton_->runAction(c.make(skeleton_));
        step(c.frames);
        EXPECT_EQ(track0(), c.track);
        step(60);
        skeleton_->stopAllActions();
        skeleton_->clearTracks();
    }
}

TEST_F(AddAnimationTest, TheQueuedAnimationFollowsWhenTheCurrentOneCompletes)
{
    skeleton_->setAnimation(0, "A", false);
    skeleton_->runAction(AddAnimation::create(skeleton_, "B", true));
    step();
    ASSERT_EQ(track0(), (std::vector<std::string>{"A", "B"}));
    EXPECT_TRUE(skeleton_->getCurrent(0)->getNext()->getLoop());
    step(58);
    EXPECT_EQ(skeleton_->getCurrent(0)->getAnimation()->getName(), "A");
    step(3);
    EXPECT_EQ(skeleton_->getCurrent(0)->getAnimation()->getName(), "B");
}

TEST_F(AddAnimationTest, KeepsItsOwnCopyOfTheNameAndItsSkeleton)
{
    std::string name = "B";
    eng::Node* other = eng::Node::create();
    layer_->addChild(other);
    other->runAction(eng::Sequence::create(eng::DelayTime::create(0.1f), AddAnimation::create(skeleton_, name, false),
                                           nullptr));
    name = "C";
    name.shrink_to_fit();
    // The skeleton leaves the scene before the step runs: the step still reaches a live skeleton.
    eng::RefPtr<eng::SkeletonAnimation> keep(skeleton_);
    skeleton_->removeFromParent();
    step(8);
    // The track was empty, so the queued animation plays at once: the name given at creation.
    ASSERT_NE(keep->getCurrent(0), nullptr);
    EXPECT_EQ(keep->getCurrent(0)->getAnimation()->getName(), "B");

    AddAnimation* copy = AddAnimation::create(skeleton_, "C", false)->clone();
    EXPECT_EQ(copy->getAnimationName(), "C");
    EXPECT_FLOAT_EQ(copy->getDuration(), 0);

    // A step without a skeleton does nothing.
    other->runAction(AddAnimation::create(nullptr, "B", false));
    step();
}
