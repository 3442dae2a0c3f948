#pragma once
// Shared pieces of the action tests: a running scene driven frame by frame through the real director,
// and a probe step (an ActionInterval subclass like the game's own steps) that logs its life cycle.
#include "platform/base/RefPtr.h"
#include "platform/engine/ActionInterval.h"
#include "platform/engine/ActionManager.h"
#include "platform/engine/Director.h"
#include "platform/engine/Node.h"
#include "platform/engine/Scene.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace actions_test {

inline constexpr float kFrame = 1.0f / 60;

using EventLog = std::vector<std::string>;

// Logs "<name>:start", "<name>:stop" and "<name>:<t>" per update, with t written as "0", "1" or "~"
// (anything between or beyond), into a log owned by the test.
class Probe : public eng::ActionInterval {
public:
    static Probe* create(const std::string& name, float duration, EventLog* log)
    {
        auto* probe = new Probe();
        probe->name_ = name;
        probe->log_ = log;
        probe->initWithDuration(duration);
        probe->autorelease();
        return probe;
    }

    void startWithTarget(eng::Node* target) override
    {
        eng::ActionInterval::startWithTarget(target);
        log_->push_back(name_ + ":start");
    }
    void update(float t) override
    {
        lastT = t;
        log_->push_back(name_ + ":" + (t == 1 ? "1" : t == 0 ? "0" : "~"));
    }
    void stop() override
    {
        log_->push_back(name_ + ":stop");
        eng::ActionInterval::stop();
    }
    Probe* clone() const override { return create(name_, getDuration(), log_); }
    Probe* reverse() const override { return clone(); }

    float lastT = -1;

private:
    std::string name_;
    EventLog* log_ = nullptr;
};

// Counts the entries of `log` equal to `event`.
inline int countOf(const EventLog& log, const std::string& event)
{
    int n = 0;
    for (const auto& e : log)
        n += e == event;
    return n;
}

// A fresh engine with one running scene; frames run through Director::mainLoop.
class ActionsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        director()->reset();
        scene_ = eng::Scene::create();
        director()->runWithScene(scene_);
        director()->mainLoop(0); // the scene enters at the end of this frame
    }
    void TearDown() override
    {
        scene_ = nullptr;
        director()->reset();
    }

    static eng::Director* director() { return eng::Director::getInstance(); }
    static eng::ActionManager* manager() { return director()->getActionManager(); }

    // Runs `count` frames of `dt` seconds.
    void frames(int count, float dt = kFrame)
    {
        for (int i = 0; i < count; ++i)
            director()->mainLoop(dt);
    }
    // A plain node added to the running scene (so its actions are not paused).
    eng::Node* addNode()
    {
        eng::Node* node = eng::Node::create();
        scene_->addChild(node);
        return node;
    }

    eng::RefPtr<eng::Scene> scene_;
    EventLog log_;
};

} // namespace actions_test
